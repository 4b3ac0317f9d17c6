#include "loads/import/load_source_menu.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "host/ph.h"
#include "loads/forcallc_loads.h"
#include "loads/import/formula_class.h"
#include "loads/import/load_case_records.h"
#include "loads/import/node_forces.h"
#include "rt/edit_descriptors.h"
#include "rt/text_field.h"
#include "shared/model_cjspara.h"

namespace {

constexpr int kItemLen = 9;
constexpr int kItems = 8;
constexpr int kLabelLen = 10;

// The menu's items after "回前菜单 ", by choice 1 to 7: the item, the load
// source it is shown for and chooses, and the label handed back.
struct SourceItem {
    std::string_view item;
    int32_t source;
    std::string_view label;
};
constexpr std::array<SourceItem, 7> kSourceItems{{
    {"直接计算 ", 1, "     LOAD:"},
    {"HOV 荷载 ", 4, " HOV LOAD:"},
    {"DUNR荷载 ", 6, "DUNR LOAD:"},
    {"LOBIS 荷 ", 8, "LOBISLOAD:"},
    {"砖混荷载 ", 3, " RV  LOAD:"},
    {"RV恒加活 ", 2, " RV  LOAD:"},
    {"YK  荷载 ", 5, " YK  LOAD:"},
}};
constexpr std::string_view kBackItem = "回前菜单 ";
constexpr int32_t kChoiceDirect = 1;
constexpr int32_t kMenuKey = 5;
constexpr int32_t kEscKey = 1;

// The menu item chosen last, less one (1 direct to 7 YK); 0 at load.
int32_t ISRCITEM = 0;

enum class Outcome { Chosen, Unchanged, Left };

using Item = std::array<char, kItemLen>;

Item ItemOf(std::string_view text)
{
    Item item;
    item.fill(' ');
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), kItemLen), item.begin());
    return item;
}

// The items shown, in table order, with the table position (1 to 8) of each.
struct Menu {
    std::vector<Item> items;
    std::vector<int32_t> positions;
};

Menu BuildMenu()
{
    std::array<Item, kItems> table;
    table[0] = ItemOf(kBackItem);
    for (int k = 1; k < kItems; ++k) table[static_cast<std::size_t>(k)] = ItemOf("");
    const int32_t n = NLOAD();
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t source = ITYPELOAD(i, kAskSource);
        for (std::size_t c = 0; c < kSourceItems.size(); ++c)
            if (kSourceItems[c].source == source) table[c + 1] = ItemOf(kSourceItems[c].item);
    }
    if (ISRCITEM >= 1 && ISRCITEM <= 6) table[static_cast<std::size_t>(ISRCITEM)][kItemLen - 1] = '<';
    Menu menu;
    for (int k = 0; k < kItems; ++k) {
        const Item& item = table[static_cast<std::size_t>(k)];
        if (item[0] == ' ' && item[1] == ' ') continue;
        menu.items.push_back(item);
        menu.positions.push_back(k + 1);
    }
    return menu;
}

// The menu shown until a source is chosen or the user confirms leaving.
Outcome ChooseOnMenu(int32_t& choice, int32_t& IRET)
{
    for (;;) {
        const Menu menu = BuildMenu();
        const std::string prompt = "请选择菜单项 \\";
        PH_PROMPT(prompt.data(), static_cast<int>(prompt.size()));
        int32_t chosen = 0;
        int32_t key = kMenuKey;
        const auto count = static_cast<int32_t>(menu.items.size());
        PH_MENU(count, menu.items.front().data(), kItemLen, chosen, key);
        if (key != kEscKey && chosen >= 2 && chosen <= count) {
            const int32_t c = menu.positions[static_cast<std::size_t>(chosen - 1)] - 1;
            if (CGENPARA.IHZOPT == 0 && c == ISRCITEM) return Outcome::Unchanged;
            ISRCITEM = c;
            choice = c;
            return Outcome::Chosen;
        }
        // Back: with a source chosen before, the list stays as it was.
        if (ISRCITEM >= 1 && ISRCITEM <= 6) return Outcome::Unchanged;
        const std::string question = "***没有选取荷载，是否退出! Y/N[Esc]*** \\";
        std::array<char, 80> answer;
        answer.fill(' ');
        int32_t n = 0;
        int32_t ask_key = 0;
        PH_ASKYN(question.data(), static_cast<int>(question.size()), answer.data(), static_cast<int>(answer.size()), n,
                 ask_key);
        // Esc leaves as well (the question offers it), so that the menu can
        // always be left.
        if (answer[0] == 'Y' || answer[0] == 'y' || ask_key == kEscKey) {
            IRET = 0;
            return Outcome::Left;
        }
    }
}

// A text of Part-layout width: S cut or padded with blanks to 80 columns.
void PutLabel(char* field, std::string_view s) { rt::set_field(field, hz::kLabelLen, s); }

// The text of selected formula i as the routine of the load interface
// copies it into an 80-character field of blanks.
std::string FormulaField(void (*get)(const int32_t&, char*, int), int32_t i)
{
    std::array<char, hz::kLabelLen> field;
    field.fill(' ');
    get(i, field.data(), static_cast<int>(field.size()));
    return std::string(field.data(), field.size());
}

// Case c made from selected formula i, taken in pass KIND.
void AddFormulaCase(int32_t c, int32_t i, int32_t kind)
{
    const int32_t seismic = ITYPELOAD(i, kAskSeismic);
    const int32_t source = ITYPELOAD(i, kAskSource);
    char* code = CHZCASE.CASETXT[c - 1];
    PutLabel(code, "    " + FormulaField(GETBRIEFCOMFORMULA, i).substr(0, 76));
    code[0] = static_cast<char>('0' + source % 10);
    code[1] = static_cast<char>('0' + kind);
    code[2] = static_cast<char>('0' + seismic);
    char* formula = CHZCASE.FMLTXT[c - 1];
    PutLabel(formula, "    " + FormulaField(GETSELECTEDCOMFORMULA, i).substr(0, 76));
    std::memcpy(formula, rt::format_I(i, 3).data(), 3);
    CHZCASE.IFML[c - 1] = seismic != 0 ? -i : i;
}

// Pass 0 takes the formulas of no kind or quasi-permanent ones, pass 1 the
// standard and pass 2 the basic combinations.
bool InPass(int32_t formula_kind, int32_t pass)
{
    if (pass == 0) return formula_kind == 0 || formula_kind == kKindQuasi;
    return formula_kind == pass;
}

void ListFormulaCases()
{
    const int32_t n = NLOAD();
    for (int32_t pass = 0; pass <= 2; ++pass) {
        for (int32_t i = 1; i <= n; ++i) {
            if (ITYPELOAD(i, kAskSource) != CJSPARA.ILOADSRC || !InPass(ITYPELOAD(i, kAskKind), pass)) continue;
            if (CHZCASE.NCASE >= hz::kMaxFormulaCases) break;
            AddFormulaCase(++CHZCASE.NCASE, i, pass);
        }
    }
}

// The four cases of the slab mode when no formula gives one.
void ListSlabCases()
{
    constexpr std::array<std::array<std::string_view, 2>, 4> kCases{{
        {"110 附加标准:恒+活", "  2 附加永久组合:1.00*恒+0.50*活"},
        {"110 附加标准:恒+活", "  1 附加标准组合:1.00*恒+1.00*活"},
        {"120 附加基本:恒+活", "  3 附加基本组合:1.20*恒+1.40*活"},
        {"120 附加基本:恒+活", "  4 附加基本组合:1.35*恒+0.70*1.40*活"},
    }};
    for (std::size_t k = 0; k < kCases.size(); ++k) {
        PutLabel(CHZCASE.CASETXT[k], kCases[k][0]);
        PutLabel(CHZCASE.FMLTXT[k], kCases[k][1]);
        CHZCASE.IFML[k] = 0;
    }
    CHZCASE.NCASE = static_cast<int32_t>(kCases.size());
}

// The labels of the cases added after the formula cases, in the order they
// were added; their first column is that of the last formula case.
void LabelExtraCases(int32_t formula_cases, const std::vector<ExtraCase>& extras)
{
    const char c1 = formula_cases > 0 ? CHZCASE.CASETXT[formula_cases - 1][0] : ' ';
    int32_t c = formula_cases;
    for (const ExtraCase extra : extras) {
        ++c;
        const std::string_view text = extra == ExtraCase::CivilDefence            ? "32 人防荷载(1.2恒+人防)"
                                      : extra == ExtraCase::StandardAntiFlotation ? "13 标准抗浮(1.0恒-水)"
                                                                                  : "23 基本抗浮(1.0恒-1.4水)";
        PutLabel(CHZCASE.CASETXT[c - 1], std::string(1, c1) + std::string(text));
        std::memcpy(CHZCASE.FMLTXT[c - 1], CHZCASE.CASETXT[c - 1], hz::kLabelLen);
        CHZCASE.IFML[c - 1] = 0;
    }
}

void SetSource(int32_t choice, char* LDLABEL, int LDLABEL_len)
{
    const SourceItem& s = kSourceItems[static_cast<std::size_t>(choice - 1)];
    if (LDLABEL != nullptr && LDLABEL_len > 0) rt::set_field(LDLABEL, static_cast<std::size_t>(LDLABEL_len), s.label);
    CJSPARA.ILOADSRC = s.source;
}

}  // namespace

void SELOAD_KF(const int32_t& /*IFLAG*/, const int32_t& ISEL, char* LDLABEL, int LDLABEL_len, int32_t& IRET)
{
    if (CGENPARA.ISLAB == 1) {
        SetSource(kChoiceDirect, LDLABEL, LDLABEL_len);
    } else {
        int32_t choice = ISEL;
        if (ISEL < 1 || ISEL > 5) {
            const Outcome outcome = ChooseOnMenu(choice, IRET);
            if (outcome != Outcome::Chosen) return;
        }
        SetSource(choice, LDLABEL, LDLABEL_len);
    }
    CHZCASE.NCASE = 0;
    ListFormulaCases();
    if (CGENPARA.ISLAB == 1 && CHZCASE.NCASE == 0) ListSlabCases();
    const int32_t formula_cases = CHZCASE.NCASE;
    LabelExtraCases(formula_cases, SaveNodeForces());
}
