#include "geology/screens/jsxx.h"

#include <array>
#include <string_view>

#include "geology/screens/param_screen.h"
#include "host/ph.h"
#include "rt/truth.h"
#include "shared/cdzdata.h"
#include "shared/cjsmethod.h"
#include "shared/model_cjspara.h"

namespace {

using namespace line_type;

constexpr int kSettlementScreen = 1, kOtherScreen = 20;  // second position code of the screens
constexpr int32_t kFootingsOnly = 2;

// The pile-cap methods, item by item: the first item shows method 6.
constexpr std::array<std::string_view, 6> kMethods = {
    " 1、新桩基规范(JGJ94-2008)-Mindlin 法", " 2、新桩基规范(JGJ94-2008)-等效作用法",
    " 3、规范GB50007-2002 Mindlin 法",       " 4、规范GB50007-2002 实体深基法",
    " 5、上海规范DBJ08-11-1999",             " 6、建筑桩基技术规范 JGJ94-94",
};
constexpr int kMethodCount = 6;

bool geology_read() { return CDZFILE.LOADED == 1; }

// The method group: its title and six items, the current method set; the
// line of the title comes back.
int add_methods(ParamScreen& s)
{
    // Items run opposite to method numbers: item 1 is method 6 and item 6 is method 1. The last
    // two items, methods 2 and 1, are thus the ones that select the older strength tables.
    const int group = s.add("桩承台计算方法", line_type::group, static_cast<float>(CJSMETHOD.PCMETHOD));
    for (int item = 1; item <= kMethodCount; ++item)
        s.add_radio(kMethods[static_cast<std::size_t>(item - 1)], CJSMETHOD.PCMETHOD == kMethodCount + 1 - item);
    return group;
}

// The method whose item is set (the highest when several are), or the method
// as it was when none is.
void take_method(const ParamScreen& s, int group)
{
    for (int method = 1; method <= kMethodCount; ++method)
        if (s.set(group + kMethodCount + 1 - method)) CJSMETHOD.PCMETHOD = method;
}

int add_footing_methods(ParamScreen& s)
{
    const int group = s.add("独基沉降计算方法", line_type::group, static_cast<float>(CJSMETHOD.DJMETHOD));
    s.add_radio(" 1、建筑地基规范 GB50007-2002", CJSMETHOD.DJMETHOD == 0);
    s.add_radio(" 2、上海规范DBJ08-11-1999", CJSMETHOD.DJMETHOD != 0);
    s.add("", empty);
    return group;
}

// False when the screen was cancelled.
bool settlement_screen()
{
    const int32_t k = CJSMETHOD.JSKIND;
    // Without a known kind there is nothing to ask; true lets JSXX go on to the pile-cap form.
    if (k < 1 || k > 3) return true;
    CJSPARA_t& p = CJSPARA;
    ParamScreen s(40);
    s.add("  沉降计算信息", title);
    s.add("考虑相互影响的距离 (m)", field, CJSMETHOD.DISTINF);
    s.add("覆土重没输时，计算覆土重的回填土标高(m)", field, CJSMETHOD.BACKFILL);
    s.add("沉降计算调整系数", field, CJSMETHOD.SETTLEK);
    if (p.RAFTCNT > 0)
        s.add("沉降计算是否考虑筏板影响", check, static_cast<float>(p.RAFTSET));
    else
        s.add("", title, static_cast<float>(p.RAFTSET));
    int footings = 0, methods = 0;
    if (k != 1) footings = add_footing_methods(s);
    if (k != 2) {
        methods = add_methods(s);
        s.add("", empty);
    }
    if (!s.show(kSettlementScreen)) return false;
    // Any nonzero method is shown as the second item and comes back as 4, whatever its value was.
    if (footings != 0) CJSMETHOD.DJMETHOD = s.set(footings + 1) ? 0 : 4;
    if (methods != 0) take_method(s, methods);
    CJSMETHOD.DISTINF = s.value(2);
    CJSMETHOD.BACKFILL = s.value(3);
    CJSMETHOD.SETTLEK = s.value(4);
    p.RAFTSET = s.integer(5);
    return true;
}

void single_pile_screen()
{
    CJSPARA_t& p = CJSPARA;
    // Unset grades get starting values before the form opens, and these stay even when it is
    // cancelled, so the caller still has grades to work with.
    if (p.GRADE_S == 0.0f) p.GRADE_S = 2.0f;
    if (p.GRADE_C == 0.0f) p.GRADE_C = 20.0f;
    ParamScreen s(34);
    s.add("计  算  信  息", title);
    s.add("桩钢筋级别", field, p.GRADE_S);
    s.add("桩混凝土级别", field, p.GRADE_C);
    s.add("桩周土水平 m(MN/m4)", field, p.SOILM_H);
    s.add("桩底土竖向 m(MN/m4)", field, p.SOILM_V);
    if (!s.show(kOtherScreen)) return;
    p.GRADE_S = s.value(2);
    p.GRADE_C = s.value(3);
    p.SOILM_H = s.value(4);
    p.SOILM_V = s.value(5);
}

bool pile_cap_screen()
{
    CJSPARA_t& p = CJSPARA;
    const bool geology = geology_read();
    ParamScreen s(43);
    s.add("计  算  信  息", title);
    s.add("桩钢筋级别", field, p.GRADE_S);
    s.add("承台(梁)钢筋级别", field, p.CGRADE_S);
    s.add("桩混凝土级别", field, p.GRADE_C);
    s.add("承台混凝土级别", field, p.CGRADE_C);
    s.add("承台混凝土保护层厚(mm)", field, p.CAPCOVER);
    s.add("承台钢筋最小配筋率(%)(0为不控制)", field, p.CAPRHOMIN);
    s.add("承台底(B/2深)土极限阻力标准值 kPa", field, p.CAPQU);
    s.add("桩承载力按共同作用调整", check, static_cast<float>(p.JOINTADJ));
    s.add("计算出的承台高度不同时各自归并", check, static_cast<float>(p.MERGESEP));
    if (geology) {
        s.add("桩与承台连接", group);
        s.add_radio("铰接", p.PCLINK == 0);
        s.add_radio("刚接", p.PCLINK == 1);
        s.add("", empty);
        s.add("自动计算桩端阻力比=端阻/(端阻+侧阻)", check, static_cast<float>(p.AUTOENDR));
        s.add("桩端阻力比", "08(F7.4)", p.ENDRATIO);
    } else {
        s.add("桩与承台连接为铰接", title);
    }
    if (!s.show(kOtherScreen)) return false;
    p.GRADE_S = s.value(2);
    p.CGRADE_S = s.value(3);
    p.GRADE_C = s.value(4);
    p.CGRADE_C = s.value(5);
    p.CAPCOVER = s.value(6);
    p.CAPRHOMIN = s.value(7);
    p.CAPQU = s.value(8);
    p.JOINTADJ = s.integer(9);
    p.MERGESEP = s.integer(10);
    if (geology) {
        // If neither item is set, the connection stays as it was.
        if (s.set(12)) p.PCLINK = 0;
        if (s.set(13)) p.PCLINK = 1;
        p.AUTOENDR = s.integer(15);
        p.ENDRATIO = s.value(16);
    } else {
        // Without geology the form offers no choice and states a hinged connection, so a fixed one
        // left from earlier is reset on confirmation.
        p.PCLINK = 0;
    }
    return true;
}

void cap_and_soil_screen()
{
    CJSPARA_t& p = CJSPARA;
    // Written as a negated range so that a NaN also falls back to 1. The reset stays even if the
    // form is cancelled.
    if (!(p.TIPCOND >= 1.0f && p.TIPCOND <= 3.0f)) p.TIPCOND = 1.0f;
    // TIPCOND is a float, so it is rounded to choose the item: 1.4 shows item 1.
    const int tip = rt::NINT(p.TIPCOND);
    ParamScreen s(34);
    s.add("计  算  信  息", title);
    s.add("承台及土自重 (kN):", field, p.CAPWT);
    s.add("地面标高 (m):", field, p.GROUNDLV);
    s.add("桩周土内摩擦角(度):", field, p.PHISOIL);
    s.add("承台侧土 m(MN/m4):", field, p.SOILM_CAPS);
    s.add("承台底土 m(MN/m4):", field, p.SOILM_CAPB);
    s.add("桩周土   m(MN/m4):", field, p.SOILM_H);
    s.add("桩底土   m(MN/m4):", field, p.SOILM_V);
    s.add("承台底与土的摩擦系数:", field, p.CAPMU);
    s.add("桩底支承条件", group);
    s.add_radio("1:桩底支承在非岩石类土", tip == 1);
    s.add_radio("2:桩底支承在基岩表面", tip == 2);
    s.add_radio("3:桩底嵌固于基岩中", tip == 3);
    s.add("", empty);
    if (!s.show(kOtherScreen)) return;
    for (int item = 1; item <= 3; ++item)
        if (s.set(10 + item)) p.TIPCOND = static_cast<float>(item);
    p.CAPWT = s.value(2);
    p.GROUNDLV = s.value(3);
    p.PHISOIL = s.value(4);
    p.SOILM_CAPS = s.value(5);
    p.SOILM_CAPB = s.value(6);
    p.SOILM_H = s.value(7);
    p.SOILM_V = s.value(8);
    p.CAPMU = s.value(9);
}

} // namespace

void JSXX(const int32_t& kind, const int32_t& /*spare*/)
{
    PH_SCREENSINIT(0, 0);
    if (kind == jsxx_kind::single_pile) {
        single_pile_screen();
        return;
    }
    // Footings alone need no pile-cap data, so the cap form is skipped for them.
    const bool caps = CJSMETHOD.JSKIND != kFootingsOnly;
    if (kind == jsxx_kind::settlement) {
        if (settlement_screen() && caps) pile_cap_screen();
        return;
    }
    // The soil form follows a confirmed cap form when no geology file is loaded, since the soil
    // values must then be typed in. The settlement branch above never reaches it.
    if (caps && pile_cap_screen() && !geology_read()) cap_and_soil_screen();
}
