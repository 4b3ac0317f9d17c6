// CHNAM: the soil-class and soil-property names of the geology legends.
#include <array>

#include "detail/setup/setup.h"
#include "rt/text_field.h"
#include "shared/soilnames.h"

namespace {

// The position ties a text to its slot: CHNAM copies entry i to NAME[i]. Repeated texts are
// therefore separate entries and must stay, and a list shorter than kNames would end in null
// pointers.
constexpr std::array<const char*, soilnames::kNames> kSoilNames{
    "填土",     "淤泥",     "淤泥质土", "粘性土",   "红粘土",   "粉土",     "粉砂",     "细砂",
    "中砂",     "粗砂",     "砾砂",     "角砾",     "园砾",     "碎石",     "卵石",     "风化岩",
    "中风化岩", "微风化岩", "新鲜岩",   "--退出--", "定性/-IL", "定性/-IL", "定性/-IL", "液性指数",
    "含水量",   "孔隙比 e", "标贯击数", "标贯击数", "标贯击数", "标贯击数", "标贯击数", "标贯击数",
    "标贯击数", "标贯击数", "标贯击数", "单轴抗压", "单轴抗压", "单轴抗压", "单轴抗压",
};

} // namespace

void CHNAM()
{
    for (int i = 0; i < soilnames::kNames; ++i) rt::set_field(SOILNAMES.NAME[i], kSoilNames[static_cast<std::size_t>(i)]);
}
