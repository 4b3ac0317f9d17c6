// File units, folders and the calls that only mark a place.
#include <array>
#include <cstring>
#include <string>

#include "host/ph.h"
#include "plothost/draw_fixture.h"
#include "support/recording_host.h"

namespace {

using UnitTest = DrawTest;

// The unit starts at 0, which is also the answer expected when no unit is left.
int32_t get_unit()
{
    int32_t unit = 0;
    PH_GETUNIT(unit);
    return unit;
}

TEST_F(UnitTest, UnitsAreHandedOutFrom100AndGivenBack)
{
    EXPECT_EQ(get_unit(), 100);
    EXPECT_EQ(get_unit(), 101);
    EXPECT_EQ(get_unit(), 102);
    PH_FREEUNIT(101);
    // The lowest free unit goes out first, so 101 comes back before 103 is used.
    EXPECT_EQ(get_unit(), 101);
    PH_FREEUNIT(5);     // never handed out: ignored
    PH_FREEUNIT(9999);
    EXPECT_EQ(get_unit(), 103);
    PH_FREEUNIT(100);
    PH_FREEUNIT(100);  // twice: no harm
    EXPECT_EQ(get_unit(), 100);
    // After the double release 100 is handed out just once; the next call gets the new unit 104.
    EXPECT_EQ(get_unit(), 104);
}

TEST_F(UnitTest, NoUnitIsHandedOutPastTheRunTimeTable)
{
    // Takes all 900 units from 100 to 999, and stops at the first one out of order.
    for (int32_t expected = 100; expected <= 999; ++expected) ASSERT_EQ(get_unit(), expected);
    EXPECT_EQ(get_unit(), 0);
    PH_FREEUNIT(512);
    // A released unit is available again even after the table ran out, and taking it leaves none
    // once more.
    EXPECT_EQ(get_unit(), 512);
    EXPECT_EQ(get_unit(), 0);
}

// A host whose folders are given, with a field of 80 bytes inside a larger
// buffer to catch writes past it.
class FolderTest : public ::testing::Test {
protected:
    static constexpr int kField = 80;

    // The fill character occurs neither in the folders nor in the blank padding, so each byte
    // written can be told from an untouched one.
    FolderTest() : host_(folders()), scoped_(&host_) { buffer_.fill('#'); }

    // The work folder already ends in a slash and the others do not; in either case exactly one
    // slash must come out.
    static PlotHostOptions folders()
    {
        PlotHostOptions o;
        o.output_dir = std::filesystem::temp_directory_path() / "nvrb-draw-unused";
        o.program_dir = "/opt/kf";
        o.work_dir = "/home/user/project/";
        o.config_dir = "/etc/kf/cfg";
        return o;
    }

    // Takes all 80 bytes by length, because the field is padded with blanks and has no terminator.
    std::string field() const { return std::string(buffer_.data(), kField); }
    bool tail_untouched() const
    {
        for (std::size_t i = kField; i < buffer_.size(); ++i)
            if (buffer_[i] != '#') return false;
        return true;
    }
    // The string must not be longer than kField, since the subtraction is unsigned and would wrap
    // round.
    static std::string padded(const std::string& s) { return s + std::string(kField - s.size(), ' '); }

    int32_t get_path(const std::string& key, int32_t key_len)
    {
        // Starting from -1 shows that the call sets the length itself, also when it reports 0 for
        // a folder not found.
        int32_t len = -1;
        PH_GETPATH(key.data(), static_cast<int>(key.size()), key_len, buffer_.data(), kField, len);
        return len;
    }

    PlotHost host_;
    ScopedHost scoped_;
    // The 8 bytes after the field are the guard that tail_untouched checks.
    std::array<char, kField + 8> buffer_{};
};

TEST_F(FolderTest, GetPathWritesTheFolderEndingInASlash)
{
    struct Case {
        std::string key;
        int32_t key_len;
        std::string folder;  // empty: not found
    };
    // Keys match by exact case, after cutting to key_len and dropping trailing blanks. An unknown
    // or empty key gives length 0 and leaves the field as it was.
    const Case cases[] = {
        {"KF", 2, "/opt/kf/"},
        {"WORK", 4, "/home/user/project/"},
        {"KF        ", 10, "/opt/kf/"},  // trailing blanks of the key field
        {"KFX", 2, "/opt/kf/"},          // only key_len characters count
        {"kf", 2, ""},
        {"RV", 2, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        buffer_.fill('#');
        const int32_t len = get_path(c.key, c.key_len);
        if (c.folder.empty()) {
            EXPECT_EQ(len, 0);
            EXPECT_EQ(field(), std::string(kField, '#'));
        } else {
            EXPECT_EQ(len, static_cast<int32_t>(c.folder.size()));
            EXPECT_EQ(field(), padded(c.folder));
        }
        EXPECT_TRUE(tail_untouched());
    }
}

TEST_F(FolderTest, GetCfgDirWritesTheConfigurationFolder)
{
    int32_t len = -1;
    PH_GETCFGDIR(len, "CFG       ", 10, buffer_.data(), kField);
    // The folder has 11 characters, and the added slash makes 12; the blank padding is not
    // counted.
    EXPECT_EQ(len, 12);
    EXPECT_EQ(field(), padded("/etc/kf/cfg/"));
    EXPECT_TRUE(tail_untouched());
}

TEST(Folders, AFolderTooLongForTheFieldGivesLengthZero)
{
    PlotHostOptions o;
    o.output_dir = std::filesystem::temp_directory_path() / "nvrb-draw-unused";
    o.config_dir = "/" + std::string(79, 'c');  // 81 bytes with the slash
    o.program_dir = "/" + std::string(78, 'p');  // exactly 80
    PlotHost host(o);
    ScopedHost scoped(&host);

    std::array<char, 88> buffer{};
    buffer.fill('#');
    int32_t len = -1;
    PH_GETCFGDIR(len, "CFG", 3, buffer.data(), 80);
    EXPECT_EQ(len, 0);
    // A folder that does not fit is not cut short: nothing is written at all.
    EXPECT_EQ(std::string(buffer.data(), buffer.size()), std::string(88, '#'));

    PH_GETPATH("KF", 2, 2, buffer.data(), 80, len);
    // 79 characters and the slash fill the field to its last byte, so there is no room for a
    // terminator and none may be written behind it.
    EXPECT_EQ(len, 80);
    EXPECT_EQ(std::string(buffer.data(), 80), o.program_dir.string() + "/");
    EXPECT_EQ(std::string(buffer.data() + 80, 8), std::string(8, '#'));

    // Reset so that the 0 below must come from this call. The folder that just fitted 80 bytes is
    // too long for 40.
    len = -1;
    PH_GETPATH("KF", 2, 2, buffer.data(), 40, len);  // a shorter field
    EXPECT_EQ(len, 0);
}

TEST(Folders, ChineseFolderNamesReachTheModuleAsGbk)
{
    PlotHostOptions o;
    o.output_dir = std::filesystem::temp_directory_path() / "nvrb-draw-unused";
    // The options take the folder in UTF-8, while the module's field receives GBK.
    o.work_dir = utf8(u8"/工程");
    PlotHost host(o);
    ScopedHost scoped(&host);
    std::array<char, 80> field{};
    int32_t len = 0;
    PH_GETPATH("WORK", 4, 4, field.data(), 80, len);
    // Two characters of two bytes each and the two slashes make 6 bytes; in UTF-8 it would be 8.
    const std::string expected = "/工程/";  // GBK in this file
    EXPECT_EQ(len, static_cast<int32_t>(expected.size()));
    EXPECT_EQ(std::string(field.data(), expected.size()), expected);
}

TEST_F(UnitTest, LoadBlockFailsAndLeavesTheExtentAlone)
{
    std::array<float, 4> ext{1.0f, 2.0f, 3.0f, 4.0f};
    // Starts at 0, so the 1 expected below can only come from the call.
    int32_t err = 0;
    PH_LOADBLOCK("blocks.lib", 10, 3, ext.data(), err);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(ext, (std::array<float, 4>{1.0f, 2.0f, 3.0f, 4.0f}));
}

TEST_F(UnitTest, PlaceMarkingCallsAreNotedInOrder)
{
    PH_OPEN();
    PH_SETUPFLAG(0);
    PH_SETMODULE(1);
    PH_SETCMDID(10108);
    PH_KINDTEXTBEGIN(2);
    PH_PANELMODE(1);
    PH_XORMODE(1);
    PH_PROGRESS(50);
    PH_DELLAYER(120);
    PH_SCRTEXT(4, "50 %", 4, 11, 33, 15);
    int32_t flag = 0;
    PH_SCRSAVE(34, 42, 7, 40, flag);
    PH_ENDCHART();
    PH_CLOSE();
    PH_SHUTDOWN();
    // Each note is the name of the call followed by its arguments. SCRTEXT puts its three numbers
    // before the text and leaves out the text's length.
    const std::vector<std::string> expected{
        "OPEN",         "SETUPFLAG 0", "SETMODULE 1",  "SETCMDID 10108",      "KINDTEXTBEGIN 2",
        "PANELMODE 1",  "XORMODE 1",   "PROGRESS 50",  "DELLAYER 120",        "SCRTEXT 11 33 15 50 %",
        "SCRSAVE 34 42 7 40 0", "ENDCHART", "CLOSE", "SHUTDOWN"};
    EXPECT_EQ(host_.events(), expected);
    EXPECT_EQ(flag, 0);
    // None of these calls opens a drawing, so no file may appear.
    EXPECT_TRUE(host_.canvas().files_written().empty());
}

TEST_F(UnitTest, FacesDrawTheirOutlineInTheSolidView)
{
    PH_OPENDRAW("SOLIDS", 6, 6);
    const std::array<float, 4> x{0, 1, 1, 0}, y{0, 0, 1, 1}, z{0, 0, 0, 0};
    // The four corners count as one primitive, not as four separate edges, and the call leaves no
    // note among the events.
    PH_FACE3D(4, x.data(), y.data(), z.data(), 2);  // one closed outline
    EXPECT_EQ(host_.canvas().primitive_count(), 1u);
    EXPECT_TRUE(host_.events().empty());
}

}  // namespace
