// READ_FDMODEL as a host calls it: the file found in the working or the
// project folder, the old-format and project questions answered OK and
// Cancel by the stand-in host's script, the silent and the open-only modes,
// the OK answers of a refused or broken file, and the geology after loading.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "kfsr_expect.h"
#include "kfsr_writer.h"
#include "loader/read_fdmodel.h"
#include "plothost/gbk.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"
#include "plothost/script.h"
#include "shared/cdzdata.h"
#include "shared/cproject.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"
#include "system/system.h"

namespace kfsr_test {
namespace {

namespace fs = std::filesystem;

class ReadFdModel : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        previous_ = fs::current_path();
        fs::current_path(dir_);
        clear_model_records();
        std::memset(&CPROJECT, 0, sizeof CPROJECT);
        set_project("SAMPLE");
        sys::set_message_box_handler([this](const std::string& text, bool ok_cancel) {
            boxes.push_back(gbk_to_utf8(text.data(), text.size()));
            return plot_.answer_message_box(text, ok_cancel);
        });
        CXY_RV_FDT.count = 77;  // a mark that a load replaces
    }
    void TearDown() override
    {
        sys::set_message_box_handler({});
        fs::current_path(previous_);
        TempFolderTest::TearDown();
    }
    static void set_project(const std::string& name)
    {
        std::memset(CPROJECT.PRJNAME, ' ', sizeof CPROJECT.PRJNAME);
        std::memcpy(CPROJECT.PRJNAME, name.data(), std::min(name.size(), sizeof CPROJECT.PRJNAME));
    }
    static KfsrSpec spec(int32_t date = 20080306)
    {
        KfsrSpec m = sample_spec(date);
        m.geology.LOADED = 0;
        return m;
    }
    int32_t load(int32_t mode)
    {
        int32_t ok = 99;
        READ_FDMODEL(mode, ok, 0, 0);
        return ok;
    }
    void answer(const char* a) { plot_.script().push(a); }

    std::vector<std::string> boxes;
    PlotHost plot_;
    RecordingHost host_{&plot_};
    ScopedHost installed_{&host_};
    fs::path previous_;
};

TEST_F(ReadFdModel, LoadsTheWorkingFoldersFileAndMakesItTheProjectFolder)
{
    put_file("kfsr.kf", write_kfsr(spec()));
    const std::string folder = "/somewhere/else/";
    std::memcpy(CPROJECT.PRJPATH, folder.data(), folder.size());
    CPROJECT.NPRJPATH = static_cast<int32_t>(folder.size());
    EXPECT_EQ(load(1), 0);
    EXPECT_EQ(CXY_RV_FDT.count, 4);
    EXPECT_EQ(CPROJECT.NPRJPATH, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(host_.of("GETUNIT").size(), 1u);
    EXPECT_EQ(host_.of("FREEUNIT").size(), 1u);
}

TEST_F(ReadFdModel, FileOfUnder100BytesGivesWayToTheProjectFolders)
{
    put_file("kfsr.kf", std::string(99, '\0'));
    fs::create_directory(dir_ / "prj");
    put_file("prj/kfsr.kf", write_kfsr(spec()));
    const std::string folder = (dir_ / "prj").string() + "/";
    std::memcpy(CPROJECT.PRJPATH, folder.data(), folder.size());
    CPROJECT.NPRJPATH = static_cast<int32_t>(folder.size());
    EXPECT_EQ(load(1), 0);
    EXPECT_EQ(CXY_RV_FDT.count, 4);
    // Without a project folder nothing is usable: nothing read, no unit taken.
    CPROJECT.NPRJPATH = 0;
    host_.clear();
    EXPECT_EQ(load(1), 1);
    EXPECT_TRUE(host_.of("GETUNIT").empty());
}

TEST_F(ReadFdModel, ProjectQuestionAnsweredOkAndCancel)
{
    KfsrSpec m = spec();
    m.project = "AB";
    put_file("kfsr.kf", write_kfsr(m));
    set_project("ABC");
    answer("cancel");
    EXPECT_EQ(load(1), 2);
    EXPECT_EQ(CXY_RV_FDT.count, 77);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], utf8(u8"RV工程数据文件名:ABC\n\nKF工程数据文件名:AB\n\n    读取该数据文件 ?"));
    answer("ok");
    EXPECT_EQ(load(1), 0);
    EXPECT_EQ(CXY_RV_FDT.count, 4);
    // The silent load asks nothing.
    CXY_RV_FDT.count = 77;
    EXPECT_EQ(load(0), 0);
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(CXY_RV_FDT.count, 4);
}

TEST_F(ReadFdModel, ProjectQuestionHoldsTwoWholeNames)
{
    // 17 + 20 + 2 + 17 + 20 + 2 + 1 + 19 bytes of GBK.
    KfsrSpec m = spec();
    m.project = std::string(20, 'F');
    put_file("kfsr.kf", write_kfsr(m));
    set_project(std::string(20, 'P'));
    std::string shown;
    sys::set_message_box_handler([&](const std::string& text, bool) { return shown = text, 1; });
    EXPECT_EQ(load(1), 0);
    EXPECT_EQ(shown.size(), 98u);
    // Both names blank: no question.
    m.project = "";
    put_file("kfsr.kf", write_kfsr(m));
    set_project("");
    shown.clear();
    EXPECT_EQ(load(1), 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(ReadFdModel, OldFormatQuestionAnsweredOkAndCancel)
{
    put_file("kfsr.kf", write_kfsr(spec(19990118)));
    answer("cancel");
    EXPECT_EQ(load(1), 2);
    EXPECT_EQ(CXY_RV_FDT.count, 77);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind(utf8(u8"KF基础数据是旧格式。\n\n读取KF数据有可能造成数据混乱。\n\n   读取该数据文件 ?"), 0), 0u);
    answer("ok");
    EXPECT_EQ(load(1), 0);
    EXPECT_EQ(CXY_RV_FDT.count, 4);
    // A file of the next day is not asked about.
    put_file("kfsr.kf", write_kfsr(spec(19990119)));
    EXPECT_EQ(load(1), 0);
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(ReadFdModel, OtherModesOpenAndCloseOnly)
{
    KfsrSpec m = spec();
    m.geology.LOADED = 1;
    put_file("kfsr.kf", write_kfsr(m));
    EXPECT_EQ(load(2), 0);
    EXPECT_EQ(CXY_RV_FDT.count, 77);
    EXPECT_EQ(CDZFILE.LOADED, 0);
    EXPECT_EQ(host_.of("FREEUNIT").size(), 1u);
}

TEST_F(ReadFdModel, RefusedAndBrokenFilesAnswerTheirCodes)
{
    KfsrSpec m = spec();
    m.counts[7] = 8001;
    put_file("kfsr.kf", write_kfsr(m));
    EXPECT_EQ(load(0), -9);
    const std::string whole = write_kfsr(spec());
    put_file("kfsr.kf", whole.substr(0, whole.size() / 2));
    EXPECT_EQ(load(0), -1);
    EXPECT_EQ(CXY_RV_FDT.count, 77);
    EXPECT_EQ(host_.of("GETUNIT").size(), host_.of("FREEUNIT").size());
}

TEST_F(ReadFdModel, GeologyIsReadWhenTheModelNamesOne)
{
    // The sample names site.dz, which is not there: the geology reader ran
    // and clears LOADED.
    KfsrSpec m = spec();
    m.geology.LOADED = 1;
    put_file("kfsr.kf", write_kfsr(m));
    EXPECT_EQ(load(0), 0);
    EXPECT_EQ(CDZFILE.LOADED, 0);
    // A model without geology leaves the geology records alone.
    m.geology.LOADED = 0;
    put_file("kfsr.kf", write_kfsr(m));
    CDZDATA.NP = 5;
    EXPECT_EQ(load(0), 0);
    EXPECT_EQ(CDZDATA.NP, 5);
}

} // namespace
} // namespace kfsr_test
