// CNodeLoadData: the characteristic loads of the foundation nodes, one vector
// of five values per node and load code, the global theNodeLoads.  Setting a
// load to zero removes it; the set and add operations keep at most one
// element per node and code.  Lookups of a node's loads for design loads
// expect the list sorted (Sort).
//
// The same object holds the combination formulas: the formula list, the
// selected list (positions in the formula list of the formulas that fit the
// present loads, numbered from 1) and the load codes present; the design line
// loads use them too.
//
// Five separate values handed to the set and add operations arrive in the
// order value 2, value 3, value 1, value 4, value 5 of the vector, the order in
// which the model loader passes a file's values.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "loads/com_formula.h"
#include "loads/load_list.h"
#include "loads/load_vec.h"

class CLineLoadData;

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
    // deletes every element.  The selected flags of the formulas are cleared,
    // but in mode 1 the first formula's.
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

    // ---- The formula list and its files ----
    static constexpr int32_t kWriteDefaultFile = 1;  // WriteFormulaFile target; any other: the project file

    const std::vector<CComFormula>& Formulas() const { return formulas_; }
    void ClearFormulas() { SetFormulas({}); }
    // Replaces the whole list.
    void SetFormulas(std::vector<CComFormula> formulas);
    // The project file ComFml.kf of the working folder, else the default file
    // ComFml.txt of the host program folder, else the default formulas
    // (which are then written to the default file).
    void ReadFormulaFile();
    // Writes the list to the default file (target 1) or the project file.
    void WriteFormulaFile(int32_t target);
    // The default formulas from theComCoef, then written to TARGET.
    void CreateDefaultFormulas(int32_t target);

    // ---- Selection and design loads ----
    static constexpr int32_t kMaxSelected = 1000;

    // Selects the formulas that the present node and line loads can fill.
    void ChooseFormulas(const CLineLoadData& lines);
    const std::vector<int32_t>& CodesPresent() const { return codes_present_; }
    int32_t SelectedCount() const { return selected_count_; }
    // List position of selected formula i (from 1), 0 outside 1..count.
    int32_t SelectedPosition(int32_t i) const;
    // Selected formula i, nullptr outside 1..count or when its position names
    // no formula of the list any more.
    const CComFormula* Selected(int32_t i) const;
    // The numbers i of the selected formulas that are starred, ascending.
    std::vector<int32_t> StarredSelected() const;

    // Formula at position p evaluated for the node (zeros for no formula).
    CLoadVec5 CalcDesignLoad(int32_t p, int32_t node) const;
    CLoadVec3 CalcDesignLineLoad(int32_t p, int32_t line, const CLineLoadData& lines) const;
    // Selected formula i for the node: zeros unless i is in 1..count and the
    // node is not below the first load's node.
    CLoadVec5 DesignLoad(int32_t node, int32_t i) const;
    CLoadVec3 DesignLineLoad(int32_t line, int32_t i, const CLineLoadData& lines) const;
    // A load name outside the list is reported once per formula: from now on
    // each such formula is reported again the next time it is evaluated (at
    // the start of every load import).
    void RearmNameWarnings();

private:
    // Formula at position p read for evaluation, once per formula; a load
    // name outside the list is reported when it is first evaluated after the
    // formula was read or the warnings were rearmed.
    const ParsedFormula* Parsed(int32_t p) const;

    struct ReadFormula {
        ParsedFormula parsed;
        bool warned = false;
    };

    LoadList<CNodeLoad> loads_;
    std::vector<CComFormula> formulas_;
    std::array<int32_t, kMaxSelected> selected_{};
    int32_t selected_count_ = 0;
    std::vector<int32_t> codes_present_;
    mutable std::vector<std::optional<ReadFormula>> parsed_;  // by formula position
};

// The values of the node's first load of that source and case, zeros when none.
void GETNODELOADBYSRC(const int32_t& node, const int32_t& source, const int32_t& lcase, float* values);
// count = the number of the node's loads; codes(k) and names(k), a text field
// of NAMES_len bytes each, receive each one's code and display name with a NUL.
void GETNODELOADLIST(const int32_t& node, int32_t& count, int32_t* codes, char* names, int NAMES_len);

// The node-load store, one of the global stores built in order when the module is loaded
// (stores/stores.cpp).
extern CNodeLoadData& theNodeLoads;
