// CLineLoadData: the characteristic loads along the grid lines, one vector of
// three values per grid line and load code, the global theLineLoads.  Setting
// a load deletes the old element and appends the new one (a changed load moves
// to the end); values 1 and 2 both zero removes it.  Grid lines count from 1
// and name records of the grid-line list; any number is accepted.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "loads/load_list.h"
#include "loads/load_vec.h"

struct CLineLoad {
    CLoadVec3 values;
    CLoadKey key;

    int32_t Number() const { return key.line; }
    int32_t Code() const { return key.code; }
    void SetNumber(int32_t n) { key.line = n; }
};

class CLineLoadData {
public:
    CLineLoadData() = default;
    virtual ~CLineLoadData() = default;
    CLineLoadData(const CLineLoadData&) = delete;
    CLineLoadData& operator=(const CLineLoadData&) = delete;

    // The load of (line, source x 100 + case) becomes (v1, v2, v3), appended
    // at the end; v1 = v2 = 0 removes it.
    void SetLineLoad(int32_t source, int32_t lcase, float v1, float v2, float v3, int32_t line);
    // Values of the first element of (line, code), zeros when there is none.
    CLoadVec3 Values(int32_t line, int32_t code) const { return loads_.ValuesOf(line, code); }
    const CLineLoad* At(int32_t pos) const { return loads_.At(pos); }
    std::pair<int32_t, int32_t> LineRun(int32_t line) const { return loads_.Run(line); }
    void DeleteLineLoad(int32_t source, int32_t lcase, int32_t line);
    // Mode 1 keeps every load of source 1; any other mode deletes every element.
    void DeleteAll(int32_t mode);
    void Sort() { loads_.Sort(); }
    void ExchangeAdditional(const int32_t* map, int32_t n) { loads_.RenumberAdditional(map, n); }
    bool HasAdditional() const { return loads_.HasSource(kSourceAdditional); }
    int32_t Count() const { return loads_.Count(); }
    // Whether a load lies on a grid line of the grid-line list that ends at NODE.
    bool AroundNode(int32_t node) const;
    CLoadVec3 BySource(int32_t line, int32_t source, int32_t lcase) const
    {
        return loads_.BySource(line, source, lcase);
    }
    std::vector<int32_t> CodesOf(int32_t line) const { return loads_.CodesOf(line); }

    const LoadList<CLineLoad>& Loads() const { return loads_; }

private:
    LoadList<CLineLoad> loads_;
};

void GETLINELOADBYSRC(const int32_t& line, const int32_t& source, const int32_t& lcase, float* values);
void GETLINELOADLIST(const int32_t& line, int32_t& count, int32_t* codes, char* names, int NAMES_len);

// The line-load store, one of the global stores built in order when the module is loaded
// (stores/stores.cpp).
extern CLineLoadData& theLineLoads;
