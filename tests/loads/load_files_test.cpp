// Load files that are missing, empty, short or malformed: each import ends
// cleanly with one message naming the file, and the values the file should
// have given stay zero (nothing of a file read halfway is kept).  The files
// are only read: a missing one is never created, an existing one never
// changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "import_fixture.h"
#include "load_file_writer.h"
#include "loads/import/node_forces.h"
#include "shared/model_cjan.h"

namespace {

namespace fs = std::filesystem;
using load_files::forces;

// The three ways the civil-defence values can reach the import, each with a file of its own;
// Prepare sets up the conditions that lead to each.
enum class Route { Dunra, CivilDefenceFile, Qub };

// One broken file. Empty bytes with missing false mean a file of length zero, which is a different
// case from no file at all.
struct Broken {
    const char* what;
    Route route;
    std::string bytes;
    bool missing = false;
};

std::string Cut(std::string s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }

// With 2 storeys the member header is record 3, and each column takes two records: 4 and 5, then 6
// and 7. The columns stand at 0 and 6 m, where SetUp lays nodes 1 and 2.
load_files::Wfrc TwoColumns()
{
    load_files::Wfrc w;
    w.columns = {{0, 0, 0, forces(0, 0, -10, 0, 0)}, {6, 0, 0, forces(0, 0, -20, 0, 0)}};
    return w;
}

// Six words of 4 bytes: the counts 2 and 0, then 1, 5, second and 6. Cutting at 8 leaves the
// counts, at 12 also the first node number, and at 22 the last value lacks two bytes.
load_files::Rfhzzf TwoNodes(int32_t second)
{
    load_files::Rfhzzf f;
    f.nodes = {{1, 5}, {second, 6}};
    return f;
}

// For two nodes a record has 24 * 2 = 48 bytes, and the values begin in record k + 2, so for k = 0
// at byte 48. A cut at 48 + 6 ends inside the second value.
load_files::Datw Qub(int8_t k, int32_t nnodeb = 2)
{
    load_files::Datw d;
    d.nnodeb = nnodeb, d.k = k, d.nodes = {5, 6}, d.walls = {};
    return d;
}

std::vector<Broken> Cases()
{
    load_files::Wfrc no_storeys = TwoColumns();
    no_storeys.storeys = 0;
    std::string far_storeys = TwoColumns().bytes();
    far_storeys[0] = 40;  // the member header would be record 41
    load_files::Wfrc too_many = TwoColumns();
    too_many.column_count = 500;
    load_files::Wfrc negative = TwoColumns();
    negative.wall_count = -1;
    negative.columns[0].groups = -3;
    load_files::Rfhzzf lines_over;
    lines_over.lines = {{8001, 1}};
    std::string counts_over = load_files::Rfhzzf{}.bytes();
    counts_over[0] = '\x40', counts_over[1] = '\x21';  // NA = 8512
    std::string qub_far = Qub(0).bytes();
    return {
        {"WFRC.DUN missing", Route::Dunra, "", true},
        {"WFRC.DUN empty", Route::Dunra, ""},
        {"WFRC.DUN without its member header", Route::Dunra, Cut(TwoColumns().bytes(), 120)},
        {"WFRC.DUN cut inside the second column", Route::Dunra, Cut(TwoColumns().bytes(), 5 * 120 + 40)},
        {"WFRC.DUN with 0 storeys", Route::Dunra, no_storeys.bytes()},
        {"WFRC.DUN with a header past its end", Route::Dunra, far_storeys},
        {"WFRC.DUN with more columns than records", Route::Dunra, too_many.bytes()},
        {"WFRC.DUN with a negative group count", Route::Dunra, negative.bytes()},
        {"RFHZZF.KF missing the node 1 value", Route::CivilDefenceFile, Cut(TwoNodes(2).bytes(), 12)},
        {"RFHZZF.KF empty", Route::CivilDefenceFile, ""},
        {"RFHZZF.KF with its counts only", Route::CivilDefenceFile, Cut(TwoNodes(2).bytes(), 8)},
        {"RFHZZF.KF cut inside a pair", Route::CivilDefenceFile, Cut(TwoNodes(2).bytes(), 22)},
        {"RFHZZF.KF naming node 0", Route::CivilDefenceFile, TwoNodes(0).bytes()},
        {"RFHZZF.KF naming node 8501", Route::CivilDefenceFile, TwoNodes(8501).bytes()},
        {"RFHZZF.KF naming grid line 8001", Route::CivilDefenceFile, lines_over.bytes()},
        {"RFHZZF.KF counting more nodes than the table", Route::CivilDefenceFile, counts_over},
        {"DATW.qub missing", Route::Qub, "", true},
        {"DATW.qub empty", Route::Qub, ""},
        {"DATW.qub without its value record", Route::Qub, Cut(qub_far, 48)},
        {"DATW.qub cut inside its values", Route::Qub, Cut(qub_far, 48 + 6)},
        {"DATW.qub whose record number turns negative", Route::Qub, Qub(126).bytes()},
    };
}

class LoadFiles : public LoadImportTest {
protected:
    void SetUp() override
    {
        LoadImportTest::SetUp();
        Node(1, 0, 0);
        Node(2, 6000, 0);
        CGENPARA.IHZOPT = 4;
        CGENPARA.RFCOEF = 1;
    }

    static const char* FileOf(Route r)
    {
        return r == Route::Dunra ? "WFRC.DUN" : r == Route::CivilDefenceFile ? "RFHZZF.KF" : "DATW.qub";
    }

    void Prepare(const Broken& b)
    {
        if (b.route == Route::Dunra) CGENPARA.IRFSRC = 1;
        if (b.route == Route::Qub) {
            put_file("HOVDA1.RV", "");
            PutQub(0);
        }
        if (!b.missing) put_file(FileOf(b.route), b.bytes);
    }
};

TEST_F(LoadFiles, EveryBrokenFileFailsCleanlyWithItsMessage)
{
    for (const Broken& b : Cases()) {
        SCOPED_TRACE(b.what);
        // The framework has already called SetUp, so each round first ends the previous state and
        // then builds a new one. This gives every entry an empty folder, cleared records and no
        // earlier messages, and leaves the last SetUp to the framework's TearDown.
        TearDown();
        SetUp();
        Prepare(b);
        const std::vector<ExtraCase> extras = SaveNodeForces();
        // The missing civil-defence load file adds no case; every other
        // route adds its case, which stays zero.
        ASSERT_EQ(extras, std::vector<ExtraCase>{ExtraCase::CivilDefence});
        for (int n = 1; n <= 2; ++n)
            for (int v = 1; v <= 5; ++v) EXPECT_EQ(Value(v, n, 1), 0.0f) << "node " << n << " value " << v;
        const std::vector<std::string> messages = Messages();
        // Exactly one message is allowed, so a failure reported both where the file is read and by
        // its caller would be caught.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(FileOf(b.route)), std::string::npos) << messages[0];
        if (b.missing) {
            EXPECT_FALSE(fs::exists(path(FileOf(b.route))));
        } else {
            EXPECT_EQ(file_bytes(FileOf(b.route)), b.bytes);
        }
    }
}

// With neither IRFSRC nor HOVDA1.RV set up, the import looks for RFHZZF.KF; its absence is no
// error here, so no message is expected.
TEST_F(LoadFiles, AMissingCivilDefenceFileAddsNoCaseAndCreatesNone)
{
    const std::vector<ExtraCase> extras = SaveNodeForces();
    EXPECT_TRUE(extras.empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(fs::exists(path("RFHZZF.KF")));
    EXPECT_FALSE(fs::exists(path("DATW.qub")));
}

TEST_F(LoadFiles, WholeFilesGiveTheirValues)
{
    // The same files whole, for contrast with the broken ones.
    put_file("RFHZZF.KF", TwoNodes(2).bytes());
    SaveNodeForces();
    EXPECT_EQ(Value(1, 1, 1), 5.0f);
    EXPECT_EQ(Value(1, 2, 1), 6.0f);
    EXPECT_TRUE(Messages().empty());
    fs::remove(path("RFHZZF.KF"));
    put_file("HOVDA1.RV", "");
    PutQub(0);
    put_file("DATW.qub", Qub(0).bytes());
    CHZCASE.NCASE = 0;  // no formula cases before the civil-defence one
    SaveNodeForces();
    EXPECT_EQ(Value(1, 2, 1), 6.0f);
    // HOVDA1.RV and DATW.qub are still in the folder, so this also shows that IRFSRC = 1 goes
    // before them. The axial forces -10 and -20 arrive as 10 and 20, with their sign turned.
    CGENPARA.IRFSRC = 1;
    put_file("WFRC.DUN", TwoColumns().bytes());
    // The count goes back to 0 so that the new case is case 1 again, the one the checks read.
    CHZCASE.NCASE = 0;
    SaveNodeForces();
    EXPECT_EQ(Value(1, 1, 1), 10.0f);
    EXPECT_EQ(Value(1, 2, 1), 20.0f);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
