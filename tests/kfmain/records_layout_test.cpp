// The records are reached by the module under their own names and their
// numbered accessors never step outside the tables.
#include "host/kf_records.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

TEST(KfRecords, ExportedUnderTheirOwnNames)
{
    const std::pair<const char*, const void*> records[] = {
        {"CPILE", &CPILE},       {"CTYPEPILE", &CTYPEPILE}, {"CIDAIS", &CIDAIS},
        {"CDAIS", &CDAIS},       {"CXY_RV_FDT", &CXY_RV_FDT}, {"CRVGJ", &CRVGJ},
        {"CRVGJBZ", &CRVGJBZ},   {"CPAPERPARA", &CPAPERPARA}, {"CFULLWALL", &CFULLWALL},
        {"CDLQL", &CDLQL},       {"CIDJQL", &CIDJQL},       {"LTR_KFRVSGT_PARA", &LTR_KFRVSGT_PARA},
    };
    // dlsym with RTLD_DEFAULT searches the global symbols of the running process by exact string,
    // so a record whose name is mangled or not exported dynamically comes back null and fails
    // here, with its name in the message.
    for (const auto& [name, address] : records)
        EXPECT_EQ(dlsym(RTLD_DEFAULT, name), address) << name;
}

TEST(KfRecords, NumberedAccessorsStayInsideTheirTables)
{
    KfCapTypes& caps = CDAIS;
    EXPECT_EQ(caps.type(0), nullptr);
    // Numbers count from 1: number 1 is types[0] and kMaxCapTypes is the last element, so 0 and
    // kMaxCapTypes + 1 are the nearest numbers outside.
    EXPECT_EQ(caps.type(kf::kMaxCapTypes + 1), nullptr);
    EXPECT_EQ(caps.type(1), &caps.types[0]);
    EXPECT_EQ(caps.type(kf::kMaxCapTypes), &caps.types[kf::kMaxCapTypes - 1]);
    EXPECT_EQ(CPILE.pile(-1), nullptr);
    EXPECT_EQ(CPILE.pile(kf::kMaxPiles + 1), nullptr);
    EXPECT_EQ(CXY_RV_FDT.node(kf::kMaxNodes + 1), nullptr);
    EXPECT_EQ(CRVGJBZ.column(kf::kMaxColumns + 1), nullptr);
    EXPECT_EQ(CRVGJ.record(kf::kMaxSections + 1), nullptr);
    // Accessors that return a value have no null to give, so a number outside the table reads as
    // 0.
    EXPECT_FLOAT_EQ(CIDAIS.pile_length(0), 0.0f);
    EXPECT_FLOAT_EQ(CPILE.length(kf::kMaxPiles + 1), 0.0f);
}

TEST(KfRecords, RoundDiameterSharesTheFirstStepsXSlots)
{
    KfCapType cap{};
    cap.set_round_diameter(2, 1500.0f);
    // Diameter n lies in corner_x[0][n - 1], so number 2 lands in slot 1.
    EXPECT_FLOAT_EQ(cap.corner_x[0][1], 1500.0f);
    EXPECT_FLOAT_EQ(cap.round_diameter(2), 1500.0f);
    EXPECT_FLOAT_EQ(cap.round_diameter(4), 0.0f);
    cap.set_round_diameter(0, 9.0f);   // outside 1..3: ignored
    // The cap started zeroed and diameter 2 went to slot 1, so a 0 here shows the 9 was not stored
    // in slot 0.
    EXPECT_FLOAT_EQ(cap.corner_x[0][0], 0.0f);
}

} // namespace
