/*
 * Keeps line loads in one list, keyed by grid line and a code combining source and load case.
 * Setting, deleting and filtering work on that key, while the node query looks up line ends in
 * theNetList. The free functions pass results from theLineLoads to callers through output
 * arguments.
 */
#include "loads/line_loads.h"

#include <algorithm>

#include "model/grid/net_list.h"

void CLineLoadData::SetLineLoad(int32_t source, int32_t lcase, float v1, float v2, float v3, int32_t line)
{
    const int32_t code = LoadCode(source, lcase);
    // Erasing comes before the zero test, so setting three zeros removes the old load and stores
    // nothing.
    loads_.EraseFirst(line, code);
    const CLoadVec3 values{{v1, v2, v3}};
    if (values.AllEqual(0.0f)) return;
    loads_.Append(CLineLoad{values, CLoadKey{line, code}});
}

void CLineLoadData::DeleteLineLoad(int32_t source, int32_t lcase, int32_t line)
{
    loads_.EraseFirst(line, LoadCode(source, lcase));
}

void CLineLoadData::DeleteAll(int32_t mode)
{
    // Mode 1 keeps loads of the additional source; other modes empty the list.
    if (mode == 1)
        loads_.EraseIf([](const CLineLoad& e) { return LoadSource(e.key.code) != kSourceAdditional; });
    else
        loads_.Clear();
}

bool CLineLoadData::AroundNode(int32_t node) const
{
    return std::any_of(loads_.All().begin(), loads_.All().end(), [node](const CLineLoad& e) {
        const int32_t k = e.key.line;
        // Loads whose line number is outside the current grid are skipped.
        if (k < 1 || k > theNetList.Count()) return false;
        const NetLine rec = theNetList.Get(k);
        return rec.node_i == node || rec.node_j == node;
    });
}

void GETLINELOADBYSRC(const int32_t& line, const int32_t& source, const int32_t& lcase, float* values)
{
    PutValues(theLineLoads.BySource(line, source, lcase), values);
}

void GETLINELOADLIST(const int32_t& line, int32_t& count, int32_t* codes, char* names, int NAMES_len)
{
    PutCodeNames(theLineLoads.CodesOf(line), count, codes, names, NAMES_len);
}
