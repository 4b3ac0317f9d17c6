// Saving, clearing and restoring the drawing switches.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "draw/layer_switches.h"
#include "shared/cdrawstate.h"

namespace {

using Switches = std::array<int32_t, 50>;

Switches current()
{
    Switches s{};
    for (int i = 1; i <= 50; ++i) s[static_cast<std::size_t>(i - 1)] = CDRAWSTATE.LS.get(i);
    return s;
}

void set_all(const Switches& s)
{
    for (int i = 1; i <= 50; ++i) CDRAWSTATE.LS.set(i, s[static_cast<std::size_t>(i - 1)]);
}

Switches numbered()  // LS(i) = 100 + i
{
    Switches s{};
    for (int i = 1; i <= 50; ++i) s[static_cast<std::size_t>(i - 1)] = 100 + i;
    return s;
}

class LayerSwitches : public ::testing::Test {
protected:
    void SetUp() override { before_ = current(); }
    void TearDown() override { set_all(before_); }

private:
    Switches before_{};
};

// The save area is zero at load: checked in a fresh child process, where no
// save has happened yet.
TEST(LayerSwitchesAtLoad, RestoreWithoutSaveClearsTheSavedSwitches)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto restore_without_save = [] {
        set_all(numbered());
        KEPLAYSWICH(9999);
        Switches expected = numbered();
        for (int i = 1; i <= 40; ++i) expected[static_cast<std::size_t>(i - 1)] = 0;
        expected[48] = 0;  // LS(49); LS(41) to LS(48) and LS(50) keep their values
        return current() == expected;
    };
    EXPECT_EXIT(std::exit(restore_without_save() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(LayerSwitches, SaveClearRestore)
{
    set_all(numbered());
    KEPLAYSWICH(1);
    KEPLAYSWICH(0);
    Switches s = current();
    for (int i = 1; i <= 40; ++i) EXPECT_EQ(s[i - 1], 0) << i;
    EXPECT_EQ(s[48], 1);  // LS(49) on
    for (int i = 41; i <= 48; ++i) EXPECT_EQ(s[i - 1], 100 + i) << i;
    EXPECT_EQ(s[49], 150);

    // Changes while cleared to the untouched switches stay after the restore.
    CDRAWSTATE.LS.set(45, 7);
    CDRAWSTATE.LS.set(50, 8);
    KEPLAYSWICH(9999);
    s = current();
    Switches expected = numbered();
    expected[44] = 7;
    expected[49] = 8;
    EXPECT_EQ(s, expected);
}

TEST_F(LayerSwitches, OtherModesDoNothing)
{
    set_all(numbered());
    for (int32_t mode : {2, -1, 9998, 10000}) KEPLAYSWICH(mode);
    EXPECT_EQ(current(), numbered());
}

}  // namespace
