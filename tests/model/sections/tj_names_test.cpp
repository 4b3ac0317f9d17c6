// Kind names and component names, handed back trimmed, NUL-ended and
// blank-padded.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/kf_records.h"
#include "model/sections/poly_sec_store.h"
#include "model/sections/tj_names.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "rt/text_field.h"
#include "shared/model_cdjlayout.h"
#include "shared/model_cfbeam.h"

namespace {

// NAME as handed back: TEXT, one NUL and blanks to LEN.
std::string Handed(const std::string& text, std::size_t len = 20)
{
    // The string keeps the NUL as an ordinary character. Resizing then adds the blanks, so "TJ3"
    // becomes three letters, a NUL and sixteen blanks.
    std::string s = text + '\0';
    s.resize(len, ' ');
    return s;
}

class TjNamesTest : public ::testing::Test {
protected:
    // The name records are shared by the whole program, so names left in them would turn up in
    // later tests that expect blank ones.
    void TearDown() override
    {
        std::memset(CDJLAYOUT.tj_name, 0, sizeof CDJLAYOUT.tj_name);
        std::memset(CFBEAM.name, 0, sizeof CFBEAM.name);
        for (auto& n : CDLQL.ground_beam_names) n.fill(0);
        for (auto& n : CDLQL.ring_beam_names) n.fill(0);
    }
    PlotHost host_;
    ScopedHost scope_{&host_};
};

TEST_F(TjNamesTest, KindNames)
{
    struct Case { int32_t kind; std::string name; int32_t nch; };
    // nch counts two for each Chinese character, so the five of kind 4 give 10.
    const Case cases[] = {
        {1, "灰土", 4}, {2, "素砼", 4}, {3, "钢砼", 4}, {4, "弹性地基梁", 10},
        {5, "毛石", 4}, {6, "砖", 2},   {7, "钢砼毛石", 8},
    };
    for (const Case& c : cases) {
        std::string field(20, '*');
        int32_t nch = -1;
        TJKINDCHAR(c.kind, field.data(), 20, nch);
        std::string expected = c.name;
        // Kind names are padded with blanks alone; no NUL follows them, unlike the component names
        // built by Handed.
        expected.resize(20, ' ');
        EXPECT_EQ(field, expected) << c.kind;
        EXPECT_EQ(nch, c.nch) << c.kind;
    }
    // Outside 1 to 7 the field is not written, yet nch is still set: 14 is the length of the text
    // already there without its trailing blanks.
    for (const int32_t kind : {0, 8, -1}) {
        std::string field = "left as it was      ";
        int32_t nch = -1;
        TJKINDCHAR(kind, field.data(), 20, nch);
        EXPECT_EQ(field, "left as it was      ") << kind;
        EXPECT_EQ(nch, 14) << kind;
    }
    std::string narrow(4, '*');  // cut to the field
    int32_t nch = -1;
    TJKINDCHAR(4, narrow.data(), 4, nch);
    EXPECT_EQ(narrow, std::string("弹性地基梁").substr(0, 4));
}

TEST_F(TjNamesTest, NamesByNumber)
{
    // Ids count from 1 and the arrays from 0, so tj_name[2] is footing 3. The last element of each
    // table is filled to check its upper end.
    rt::set_field(CDJLAYOUT.tj_name[2], "TJ3");
    rt::set_field(CDJLAYOUT.tj_name[299], "last one");
    rt::set_field(CFBEAM.name[0], "DL-A 1");
    rt::set_field(CFBEAM.name[499], "DL-Z");
    rt::set_field(CDLQL.ground_beam_names[4].data(), 20, "地梁");
    rt::set_field(CDLQL.ring_beam_names[199].data(), 20, "QL top");
    using Getter = void (*)(const int32_t&, char*, int);
    struct Case { const char* what; Getter get; int32_t id; std::string name; };
    const Case cases[] = {
        {"strip footing", GETTJNAME, 3, "TJ3"},
        {"last strip footing", GETTJNAME, 300, "last one"},
        {"blank strip footing", GETTJNAME, 4, ""},
        {"strip footing beyond the table", GETTJNAME, 301, ""},
        {"strip footing 0", GETTJNAME, 0, ""},
        {"foundation beam", GETFBEAMNAME, 1, "DL-A 1"},
        {"last foundation beam", GETFBEAMNAME, 500, "DL-Z"},
        {"foundation beam beyond", GETFBEAMNAME, 501, ""},
        {"ground beam", GETLBEAMNAME, 5, "地梁"},
        {"ground beam beyond", GETLBEAMNAME, 201, ""},
        {"ring beam", GETQBEAMNAME, 200, "QL top"},
        {"blank ring beam", GETQBEAMNAME, 1, ""},
        {"ring beam -1", GETQBEAMNAME, -1, ""},
    };
    for (const Case& c : cases) {
        std::string field(20, '*');
        c.get(c.id, field.data(), 20);
        EXPECT_EQ(field, Handed(c.name)) << c.what;
    }
    std::string short_field(4, '*');  // the NUL always fits
    GETTJNAME(300, short_field.data(), 4);
    // The length is given because the literal would otherwise end at its NUL. Three letters and
    // the NUL fill the field of 4.
    EXPECT_EQ(short_field, std::string("las\0", 4));
}

TEST_F(TjNamesTest, PolygonSectionNames)
{
    // Passed in as 0 and set by the store to the number of the new section, which is then used to
    // ask for its name.
    int32_t id = 0;
    ASSERT_TRUE(thePolySecStore.SetSection(id, 0, {}, {}, {}, {}, "P-section wide 16"));
    std::string field(20, '*');
    GETTJNAME(id, field.data(), 20);
    // The name given has 17 characters and comes back with 16, followed by the NUL and three
    // blanks.
    EXPECT_EQ(field, Handed("P-section wide 1"));
    // An id that names nothing gives the empty name.
    for (const int32_t none : {10000, id + 5000}) {
        std::string other(20, '*');
        GETTJNAME(none, other.data(), 20);
        EXPECT_EQ(other, Handed("")) << none;
    }
}

}  // namespace
