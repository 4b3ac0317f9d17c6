/*
 * Builds the default formula list as text from the coefficients. DefaultFormulas drives one Writer
 * over the sources: Part1 writes four formulas, while Part2 prepares the factor texts of two
 * passes and lets Passes join them with load names, signs and directions. Add may drop a text and
 * otherwise appends it, unselected, with its star. The order of the calls and loops is the order
 * of the list, so moving a loop changes the formulas' positions.
 */
#include "loads/default_formulas.h"

#include <array>
#include <cstdio>
#include <string>

namespace {

// A value written with exactly two decimals.
std::string Two(float x)
{
    // 64 bytes hold any finite float: at most 39 digits before the point, which with sign, point,
    // two decimals and NUL makes 44.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(x));
    return text;
}

struct SignDir {
    const char* sign;
    const char* dir;
};

// The two orders in which the wind and seismic directions are enumerated.
constexpr std::array<SignDir, 4> kBySign{{{"+", "x"}, {"-", "x"}, {"+", "y"}, {"-", "y"}}};
constexpr std::array<SignDir, 4> kByDir{{{"+", "x"}, {"+", "y"}, {"-", "x"}, {"-", "y"}}};
constexpr std::array<const char*, 4> kCranes{"1", "2", "3", "4"};
constexpr std::array<const char*, 8> kSecondLoads{"+风x", "+风y", "-风x", "-风y", "+吊1", "+吊2", "+吊3", "+吊4"};

// One pass of a source: the kind word and the factor texts.
struct Pass {
    std::string source;
    std::string lead;  // source word, kind word and colon
    // d multiplies 恒 or the gravity bracket, q the loads 活, 风 and 吊, h the horizontal 地 and v the
    // 竖地.
    std::string d, q, h, v;
    bool basic;
};

class Writer {
public:
    Writer(const CComCoef& coef, std::vector<CComFormula>& out) : coef_(coef), out_(out) {}

    std::string c(int w) const { return Two(coef_.Real(w)); }

    void Part1(const std::string& s, int32_t star)
    {
        Add(s + "标准组合:1.00*恒+1.00*活", star);
        Add(s + "准永久组合:1.00*恒+" + c(5) + "*活", star);
        Add(s + "基本组合:" + c(1) + "*恒+" + c(3) + "*活", star);
        Add(s + "基本组合:" + c(0) + "*恒+" + c(4) + "*" + c(3) + "*活", star);
    }

    void Part2(const std::string& s, bool yk)
    {
        skip_minus_ = yk;
        // The first pass takes horizontal seismic at 1.00, so the vertical factor is the ratio of
        // the two: 0.50 over 1.30 is 0.3846, written 0.38. The unrounded coefficients are divided
        // and just the quotient is rounded.
        const std::string v = Two(coef_.Real(CComCoef::kSeismicV) / coef_.Real(CComCoef::kSeismicH));
        Passes(Pass{s, s + "标准组合:", "1.00", "1.00", "1.00", v, false});
        Passes(Pass{s, s + "基本组合:", c(1), c(3), c(10), c(11), true});
        skip_minus_ = false;
    }

private:
    void Passes(const Pass& p)
    {
        const std::string& d = p.d;
        const std::string& q = p.q;
        const std::string& h = p.h;
        const std::string& v = p.v;
        const std::string live = c(4) + "*" + q + "*活";          // accompanying live load
        const std::string gravity = d + "*(恒+" + c(9) + "*活";    // gravity load under earthquake
        const std::string quake = "*地";
        const std::string vertical = "+" + v + "*竖地";
        auto wind = [&](const SignDir& sd) { return sd.sign + c(6) + "*" + q + "*风" + sd.dir; };
        auto crane = [&](const char* k) { return "+" + c(7) + "*" + q + "*吊" + k; };

        Add(p.lead + d + "*恒+" + q + "*活", 1);                                      // A
        if (p.basic) Add(p.lead + c(0) + "*恒+" + live, 1);                            // B
        // The sign leads each entry because it has to precede the factor: "-风x" with q 1.40 gives
        // -1.40*风x.
        for (const char* sl : kSecondLoads)                                            // C
            Add(p.lead + d + "*恒" + sl[0] + q + "*" + (sl + 1), 0);
        for (const SignDir& sd : kBySign) Add(p.lead + d + "*恒+" + q + "*活" + wind(sd), 1);            // D1
        // Wind carries q alone here and live load the extra factor c(4); in D1 live load carries q
        // alone and wind the extra c(6).
        for (const SignDir& sd : kBySign) Add(p.lead + d + "*恒" + sd.sign + q + "*风" + sd.dir + "+" + live, 0);  // D2
        for (const char* k : kCranes) Add(p.lead + d + "*恒+" + q + "*活" + crane(k), 0);                // E1
        for (const char* k : kCranes) Add(p.lead + d + "*恒+" + q + "*吊" + k + "+" + live, 0);          // E2
        for (const SignDir& sd : kByDir)                                                                 // F1
            for (const char* k : kCranes) Add(p.lead + d + "*恒+" + q + "*活" + wind(sd) + crane(k), 0);
        for (const SignDir& sd : kByDir)                                                                 // F2
            for (const char* k : kCranes)
                Add(p.lead + d + "*恒" + sd.sign + q + "*风" + sd.dir + "+" + live + crane(k), 0);
        for (const SignDir& sd : kByDir)                                                                 // F3
            for (const char* k : kCranes) Add(p.lead + d + "*恒+" + q + "*吊" + k + "+" + live + wind(sd), 0);
        for (const SignDir& sd : kBySign)                                                                // G
            Add(p.lead + gravity + ")" + sd.sign + h + quake + sd.dir + vertical, 1);
        for (const SignDir& sd : kByDir)                                                                 // H
            Add(p.lead + gravity + ")" + WindUnderQuake(sd, q) + sd.sign + h + quake + sd.dir + vertical, 0);
        for (const SignDir& sd : kByDir)                                                                 // I
            for (const char* k : kCranes)
                Add(p.lead + gravity + "+" + c(9) + "*吊" + k + ")" + sd.sign + h + quake + sd.dir + vertical, 0);
        for (const SignDir& sd : kByDir)                                                                 // J
            for (const char* k : kCranes)
                Add(p.lead + gravity + "+" + c(9) + "*吊" + k + ")" + WindUnderQuake(sd, q) + sd.sign + h + quake +
                        sd.dir + vertical,
                    0);
        // Built on p.source because p.lead already holds 标准组合. Tied to the pass that is not basic,
        // it is written once per source, between the two passes.
        if (!p.basic) Add(p.source + "准永久组合:1.00*恒+" + c(5) + "*活", 1);        // K
    }

    std::string WindUnderQuake(const SignDir& sd, const std::string& q) const
    {
        return sd.sign + c(12) + "*" + q + "*风" + sd.dir;
    }

    void Add(std::string text, int32_t star)
    {
        // A byte search is enough: the second byte of a GBK character is 0x40 or above, so "-"
        // (0x2D) cannot match inside one.
        if (skip_minus_ && text.find('-') != std::string::npos) return;
        out_.push_back(CComFormula{std::move(text), 0, star});
    }

    const CComCoef& coef_;
    std::vector<CComFormula>& out_;
    bool skip_minus_ = false;
};

}  // namespace

std::vector<CComFormula> DefaultFormulas(const CComCoef& coef)
{
    std::vector<CComFormula> out;
    Writer w(coef, out);
    w.Part1("附加", 0);
    w.Part1("RV", 1);
    w.Part1("砖混", 0);
    for (const char* source : {"HOV", "YK", "DUNRA", "LOBIS"}) w.Part2(source, std::string(source) == "YK");
    return out;
}
