// Combination formulas as text.  A formula is a source word, a kind word
// (标准组合, 准永久组合, 基本组合), ":" and the expression: terms of one or two
// factors and a load name joined by "+" and "-", as in
//   HOV基本组合:1.20*(恒+0.50*活)+1.30*地x+0.50*竖地
// where an opening factor and bracket apply to each bracketed term.  Texts are
// GBK bytes of any length.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A formula entry: its text, whether it applies to the present loads, and
// whether it is marked (a leading "*" in a formula file).
struct CComFormula {
    std::string text;
    int32_t selected = 0;
    int32_t star = 0;

    bool operator==(const CComFormula&) const = default;
};

// The source of a formula: the first of the words HOV, YK, DUNRA, LOBIS, RV,
// 附加, 砖混 found in the text, 0 when none is.
int32_t FormulaSource(std::string_view text);

// The kinds of a formula, as bits: just 附加 when the text holds 附加, else 恒
// with those of 活, 风, 吊, 地 it holds, else none.
enum FormulaKind : unsigned {
    kKindAdditional = 1u << 0,
    kKindDead = 1u << 1,
    kKindLive = 1u << 2,
    kKindWind = 1u << 3,
    kKindCrane = 1u << 4,
    kKindSeismic = 1u << 5,
};
unsigned GetFormulaKinds(std::string_view text);

// The expression with its opening factor applied to each bracketed term:
// 1.20*(恒+0.50*活)+1.30*地x becomes 1.20*恒+1.20*0.50*活+1.30*地x.
std::string ExpandBracket(std::string_view expr);

// The number of terms: the "+" and "-" of the expression, plus one.
int32_t CountTerms(std::string_view expr);

// The number of "*" of a text.
int32_t CountFactors(std::string_view text);

// The brief text: the word 组合 and every factor with its "*" left out, as
// HOV基本组合:1.35*恒+0.70*1.40*活 gives HOV基本:恒+活.
std::string GetBriefFormula(std::string_view text);

// One term of an evaluated formula: its signed factor and the case its load
// name stands for (0 for a name outside the list).
struct FormulaTerm {
    float factor = 0.0f;
    int32_t lcase = 0;

    bool operator==(const FormulaTerm&) const = default;
};

struct ParsedFormula {
    int32_t source = 0;  // 0: the formula evaluates to zeros
    std::vector<FormulaTerm> terms;
    // A load name outside the list in a formula of a source other than 1.
    bool bad_name = false;
};

// The formula read into its source and terms, as the evaluation reads it.
ParsedFormula ParseFormula(std::string_view text);
