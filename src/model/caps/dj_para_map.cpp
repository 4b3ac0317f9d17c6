/*
 * Looks a node up without inserting, so reads add no entries.
 */
#include "model/caps/dj_para_map.h"

DjPara CDjParaMap::Get(int32_t node) const
{
    const auto found = values_.find(node);
    return found != values_.end() ? found->second : DjPara{};
}
