// CNodeLoadData: the characteristic loads of the foundation nodes, one vector
// of five values per node and load code, the global theNodeLoads.  Setting a
// load to zero removes it; the set and add operations keep at most one
// element per node and code.  Lookups of a node's loads for design loads
// expect the list sorted (Sort).
//
// Five separate values handed to the set and add operations arrive in the
// order value 2, value 3, value 1, value 4, value 5 of the vector, the order in
// which the model loader passes a file's values.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "loads/load_list.h"
#include "loads/load_vec.h"

struct CNodeLoad {
    CLoadVec5 values;
    int32_t node = 0;
    int32_t code = 0;

    int32_t Number() const { return node; }
    int32_t Code() const { return code; }
    void SetNumber(int32_t n) { node = n; }
};

class CNodeLoadData {
public:
    CNodeLoadData() = default;
    virtual ~CNodeLoadData() = default;
    CNodeLoadData(const CNodeLoadData&) = delete;
    CNodeLoadData& operator=(const CNodeLoadData&) = delete;

    // The load of (node, source x 100 + case) becomes (c, a, b, d, e); all
    // zeros removes it.
    void SetNodeLoad(int32_t source, int32_t lcase, float a, float b, float c, float d, float e, int32_t node);
    // (c, a, b, d, e) is added to the load of (node, code); all zeros does nothing.
    void AddNodeLoad(int32_t source, int32_t lcase, float a, float b, float c, float d, float e, int32_t node);
    // Position of the first element of (node, code) and its values, or -1.
    int32_t FindNodeLoad(int32_t code, int32_t node, CLoadVec5* values = nullptr) const;
    // Values of the first element of (node, code), zeros when there is none.
    CLoadVec5 Values(int32_t node, int32_t code) const { return loads_.ValuesOf(node, code); }
    // Element at 0-based position pos, nullptr outside the list.
    const CNodeLoad* At(int32_t pos) const { return loads_.At(pos); }
    // First position of the node's first run and the run's length; (0, 0) when none.
    std::pair<int32_t, int32_t> NodeRun(int32_t node) const { return loads_.Run(node); }
    // Deletes the first element of (node, source x 100 + case).
    void DeleteNodeLoad(int32_t source, int32_t lcase, int32_t node);
    void DeleteNode(int32_t node);
    // Mode 1 keeps the additional loads (codes 101 and 102); any other mode
    // deletes every element.
    void DeleteAll(int32_t mode);
    void Sort() { loads_.Sort(); }
    // Renumbers the additional loads by map(1..n); every other load goes.
    void ExchangeAdditional(const int32_t* map, int32_t n) { loads_.RenumberAdditional(map, n); }
    bool HasAdditional() const { return loads_.HasSource(kSourceAdditional); }
    int32_t Count() const { return loads_.Count(); }
    // Values of the node's first element of that source and case, zeros when none.
    CLoadVec5 BySource(int32_t node, int32_t source, int32_t lcase) const
    {
        return loads_.BySource(node, source, lcase);
    }
    // Codes of the node's elements in list order.
    std::vector<int32_t> CodesOf(int32_t node) const { return loads_.CodesOf(node); }

    const LoadList<CNodeLoad>& Loads() const { return loads_; }

    // The distinct load codes of the node and line loads, ascending, as the
    // last formula selection found them.
    const std::vector<int32_t>& CodesPresent() const { return codes_present_; }

private:
    LoadList<CNodeLoad> loads_;
    std::vector<int32_t> codes_present_;
};

// The values of the node's first load of that source and case, zeros when none.
void GETNODELOADBYSRC(const int32_t& node, const int32_t& source, const int32_t& lcase, float* values);
// count = the number of the node's loads; codes(k) and names(k), a text field
// of NAMES_len bytes each, receive each one's code and display name with a NUL.
void GETNODELOADLIST(const int32_t& node, int32_t& count, int32_t* codes, char* names, int NAMES_len);
