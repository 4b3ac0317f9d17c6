/*
 * Edits and reads the node loads through a keyed list. Setting and adding first look up the
 * element of the node and code, then change it in place, append one or, when zeros are set, erase
 * it. The GET functions at the end serve callers that pass plain arrays and read the global
 * theNodeLoads.
 */
#include "loads/node_loads.h"


namespace {

// The vector of five values handed over in the order value 2, 3, 1, 4, 5.
CLoadVec5 Handed(float a, float b, float c, float d, float e) { return CLoadVec5{{c, a, b, d, e}}; }

}  // namespace

void CNodeLoadData::SetNodeLoad(int32_t source, int32_t lcase, float a, float b, float c, float d, float e,
                                int32_t node)
{
    const int32_t code = LoadCode(source, lcase);
    // Handed values 1, 2, 3, 4, 5 are stored as 3, 1, 2, 4, 5. The zero test below is exact, so a
    // load of 0.0001 is kept.
    const CLoadVec5 values = Handed(a, b, c, d, e);
    const int32_t pos = FindNodeLoad(code, node);
    if (values.AllEqual(0.0f)) {
        if (pos >= 0) loads_.Erase(pos);
    } else if (pos >= 0) {
        // Only the values may change through Mutable: it leaves the hash index and the sorted flag
        // alone, and a changed key would make both wrong.
        loads_.Mutable(pos).values = values;
    } else {
        loads_.Append(CNodeLoad{values, node, code});
    }
}

void CNodeLoadData::AddNodeLoad(int32_t source, int32_t lcase, float a, float b, float c, float d, float e,
                                int32_t node)
{
    const CLoadVec5 values = Handed(a, b, c, d, e);
    if (values.AllEqual(0.0f)) return;
    const int32_t pos = FindNodeLoad(LoadCode(source, lcase), node);
    // SetNodeLoad gets the raw arguments because it reorders them itself; passing the reordered
    // vector would permute it twice.
    if (pos < 0)
        SetNodeLoad(source, lcase, a, b, c, d, e, node);
    else
        loads_.Mutable(pos).values.Add(values);
}

int32_t CNodeLoadData::FindNodeLoad(int32_t code, int32_t node, CLoadVec5* values) const
{
    // Find takes the number first and the code second, the reverse of this method; both are
    // int32_t, so a swap would compile.
    const int32_t pos = loads_.Find(node, code);
    if (pos >= 0 && values != nullptr) *values = loads_.At(pos)->values;
    return pos;
}

void CNodeLoadData::DeleteNodeLoad(int32_t source, int32_t lcase, int32_t node)
{
    loads_.EraseFirst(node, LoadCode(source, lcase));
}

void CNodeLoadData::DeleteNode(int32_t node)
{
    loads_.EraseIf([node](const CNodeLoad& e) { return e.node == node; });
}

void CNodeLoadData::DeleteAll(int32_t mode)
{
    // Mode 1 compares whole codes, so 103 is deleted although its source is 1.
    if (mode == 1)
        loads_.EraseIf([](const CNodeLoad& e) { return e.code != kCodeAdditionalDead && e.code != kCodeAdditionalLive; });
    else
        loads_.Clear();
    for (std::size_t p = mode == 1 ? 1 : 0; p < formulas_.size(); ++p) formulas_[p].selected = 0;
}

void GETNODELOADBYSRC(const int32_t& node, const int32_t& source, const int32_t& lcase, float* values)
{
    // A case that spills into the source finds nothing: source 1 with case 101 gives code 201,
    // which splits into 2 and 1, so zeros are written.
    PutValues(theNodeLoads.BySource(node, source, lcase), values);
}

void GETNODELOADLIST(const int32_t& node, int32_t& count, int32_t* codes, char* names, int NAMES_len)
{
    PutCodeNames(theNodeLoads.CodesOf(node), count, codes, names, NAMES_len);
}
