#include "geology/pile/strengths.h"

#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <string>

#include "geology/data/message.h"
#include "shared/cjsmethod.h"

namespace {

struct ConcretePoint {
    float grade, fc, fcm, ft, ec;  // ec: Ec / 10000
};

constexpr std::array<ConcretePoint, 12> kOlderConcrete{{
    {7.5f, 3.7f, 4.1f, 0.55f, 1.45f},   {10.0f, 5.0f, 5.5f, 0.65f, 1.75f},  {15.0f, 7.5f, 8.5f, 0.9f, 2.2f},
    {20.0f, 10.0f, 11.0f, 1.1f, 2.55f}, {25.0f, 12.5f, 13.5f, 1.3f, 2.8f},  {30.0f, 15.0f, 16.5f, 1.5f, 3.0f},
    {35.0f, 17.5f, 19.0f, 1.65f, 3.15f}, {40.0f, 19.5f, 21.5f, 1.8f, 3.25f}, {45.0f, 21.5f, 23.5f, 1.9f, 3.35f},
    {50.0f, 23.5f, 26.0f, 2.0f, 3.45f}, {55.0f, 25.0f, 27.5f, 2.1f, 3.55f}, {60.0f, 26.5f, 29.0f, 2.2f, 3.6f},
}};

// Above C60 the flexural strength goes on rising by 1.5 every five grades, as
// it does below.
constexpr std::array<ConcretePoint, 14> kNewerConcrete{{
    {15.0f, 7.2f, 8.5f, 0.91f, 2.2f},   {20.0f, 9.6f, 11.0f, 1.10f, 2.55f}, {25.0f, 11.9f, 13.5f, 1.27f, 2.8f},
    {30.0f, 14.3f, 16.5f, 1.43f, 3.0f}, {35.0f, 16.7f, 19.0f, 1.57f, 3.15f}, {40.0f, 19.1f, 21.5f, 1.71f, 3.25f},
    {45.0f, 21.1f, 23.5f, 1.80f, 3.35f}, {50.0f, 23.1f, 26.0f, 1.89f, 3.45f}, {55.0f, 25.3f, 27.5f, 1.96f, 3.55f},
    {60.0f, 27.5f, 29.0f, 2.04f, 3.6f}, {65.0f, 29.7f, 30.5f, 2.09f, 3.65f}, {70.0f, 31.8f, 32.0f, 2.14f, 3.7f},
    {75.0f, 33.8f, 33.5f, 2.18f, 3.75f}, {80.0f, 35.9f, 35.0f, 2.22f, 3.8f},
}};

struct SteelRow {
    float code, alias;  // alias 0: none
    float fy, fyc, es;
};

constexpr std::array<SteelRow, 4> kOlderSteel{{
    {1.0f, 0.0f, 210.0f, 210.0f, 210000.0f},
    {2.0f, 0.0f, 310.0f, 310.0f, 200000.0f},
    {3.0f, 0.0f, 340.0f, 340.0f, 200000.0f},
    {4.0f, 0.0f, 500.0f, 400.0f, 200000.0f},
}};

constexpr std::array<SteelRow, 4> kNewerSteel{{
    {1.0f, 235.0f, 210.0f, 210.0f, 210000.0f},
    {2.0f, 335.0f, 300.0f, 300.0f, 200000.0f},
    {3.0f, 400.0f, 360.0f, 360.0f, 200000.0f},
    {4.0f, 0.0f, 500.0f, 400.0f, 200000.0f},
}};

std::string number_text(float v)
{
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), v);
    return std::string(text.data(), result.ptr);
}

// The interval of consecutive grade points that holds GRADE: each is closed
// below and open above, except the one ending at C60, which is closed at both
// ends, and those above C60, which are open below and closed above.  So a
// grade on a point takes that point's values.
std::optional<std::size_t> interval_of(std::span<const ConcretePoint> table, float grade)
{
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        const float a = table[i].grade, b = table[i + 1].grade;
        const bool inside = b <= 60.0f ? (grade >= a && (grade < b || (b == 60.0f && grade == b)))
                                       : (grade > a && grade <= b);
        if (inside) return i;
    }
    return std::nullopt;
}

// Linear interpolation in single precision between the interval's two points.
float between(float grade, float a, float b, float va, float vb) { return va + (grade - a) * (vb - va) / (b - a); }

std::optional<ConcretePoint> concrete(std::span<const ConcretePoint> table, float grade)
{
    const std::optional<std::size_t> i = interval_of(table, grade);
    if (!i) {
        show_problem("混凝土强度等级 C" + number_text(grade) + " 超出强度表范围 \\");
        return std::nullopt;
    }
    const ConcretePoint& p = table[*i];
    const ConcretePoint& q = table[*i + 1];
    const auto at = [&](float ConcretePoint::*v) { return between(grade, p.grade, q.grade, p.*v, q.*v); };
    return ConcretePoint{grade, at(&ConcretePoint::fc), at(&ConcretePoint::fcm), at(&ConcretePoint::ft),
                         at(&ConcretePoint::ec) * 10000.0f};
}

// The first row whose code (or, with ALIASES, whose alias) equals GRADE.
const SteelRow* steel(std::span<const SteelRow> table, float grade, bool aliases)
{
    for (const SteelRow& row : table)
        if (grade == row.code || (aliases && row.alias != 0.0f && grade == row.alias)) return &row;
    show_problem("钢筋级别 " + number_text(grade) + " 不在强度表内 \\");
    return nullptr;
}

bool give_steel(const SteelRow* row, float& fy, float& fyc, float& Es)
{
    if (row == nullptr) return false;
    fy = row->fy;
    fyc = row->fyc;
    Es = row->es;
    return true;
}

} // namespace

bool newer_edition() { return CJSMETHOD.PCMETHOD >= 3; }

bool SRG(const float& grade, float& fc, float& fcm, float& ft, float& Ec)
{
    const std::optional<ConcretePoint> v =
        newer_edition() ? concrete(kNewerConcrete, grade) : concrete(kOlderConcrete, grade);
    if (!v) return false;
    fc = v->fc;
    fcm = v->fcm;
    ft = v->ft;
    Ec = v->ec;
    return true;
}

bool SRG_N(const float& grade, float& fc, float& ft, float& Ec)
{
    const std::optional<ConcretePoint> v = concrete(kNewerConcrete, grade);
    if (!v) return false;
    fc = v->fc;
    ft = v->ft;
    Ec = v->ec;
    return true;
}

bool SRG1(const float& grade, float& fy, float& fyc, float& Es)
{
    // Only SRG1_N knows the grades by their strengths (235, 335, 400).
    return give_steel(steel(newer_edition() ? kNewerSteel : kOlderSteel, grade, false), fy, fyc, Es);
}

bool SRG1_N(const float& grade, float& fy, float& fyc, float& Es) { return give_steel(steel(kNewerSteel, grade, true), fy, fyc, Es); }
