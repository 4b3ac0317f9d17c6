// The sample's sheets as kfhost draws them: the README's pictures are two of
// them as they stand, and on every sheet no dimension text touches another
// text (the module's texts as traced, its dimensions laid out by the
// stand-in host from the traced calls, each text's ink box from the shared
// text layout).
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "plothost/canvas.h"
#include "plothost/gbk.h"
#include "plothost/plothost.h"
#include "plothost/text_layout.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Quad = std::array<Point, 4>;

// The GBK bytes of a traced text: the trace writes a steel-grade glyph as
// U+FFFD or as "%%130" ... "%%133"; any grade inks the same cell.
std::string traced_gbk(const std::string& utf8)
{
    std::string out, piece;
    const auto flush = [&] {
        std::string gbk;
        EXPECT_TRUE(utf8_to_gbk(piece, gbk)) << piece;
        out += gbk;
        piece.clear();
    };
    for (std::size_t i = 0; i < utf8.size();) {
        if (utf8.compare(i, 3, "\xEF\xBF\xBD") == 0) {
            flush();
            out += '\x83';
            i += 3;
        } else if (utf8.compare(i, 4, "%%13") == 0 && i + 4 < utf8.size() && utf8[i + 4] >= '0' && utf8[i + 4] <= '3') {
            flush();
            out += static_cast<char>(0x82 + (utf8[i + 4] - '0'));
            i += 5;
        } else {
            piece += utf8[i++];
        }
    }
    flush();
    return out;
}

// One sheet's texts as the stand-in host drew them, and which of them are
// dimension texts.
struct SheetTexts {
    std::vector<TextShape> texts;
    std::vector<bool> of_dimension;
};

// Replays the pens, texts and dimensions of a trace through the stand-in
// host and takes the finished drawing.
SheetTexts replay(const fs::path& trace, const fs::path& out)
{
    PlotHostOptions options;
    options.output_dir = out;
    PlotHost host(options);
    host.canvas().start("REPLAY.T", std::nullopt);
    std::vector<std::size_t> dimension_items;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json call = nlohmann::json::parse(line);
        const std::string op = call.at("op");
        const nlohmann::json& a = call.at("args");
        const auto i = [&](std::size_t k) { return a.at(k).get<int32_t>(); };
        const auto r = [&](std::size_t k) { return a.at(k).get<float>(); };
        if (op == "SETPEN") {
            int32_t layer = i(0), ltype = i(1), width = i(2), colour = i(3), tag = i(4);
            host.SETPEN(layer, ltype, width, colour, tag);
        } else if (op == "SETCOLOR") {
            host.SETCOLOR(i(0));
        } else if (op == "TEXT" || op == "HZTEXT") {
            const std::string text = traced_gbk(a.at(1));
            const int len = static_cast<int>(text.size());
            if (op == "TEXT")
                host.TEXT(i(0), text.data(), len, r(3), r(4), r(5), r(6), i(7), i(8), r(9));
            else
                host.HZTEXT(i(0), text.data(), len, r(3), r(4), r(5), r(6), i(7), i(8), r(9));
        } else if (op == "DIMLINE") {
            const std::string text = traced_gbk(a.at(1));
            const std::vector<float> sizes = a.at(3).get<std::vector<float>>();
            const std::size_t before = host.canvas().primitive_count();
            host.DIMLINE(i(0), text.data(), static_cast<int>(text.size()), sizes.data(), r(4), r(5), r(6), r(7), r(8),
                         r(9), i(10), i(11));
            if (host.canvas().primitive_count() > before) dimension_items.push_back(host.canvas().primitive_count() - 1);
        }
    }
    host.canvas().finish();
    SheetTexts sheet;
    const std::shared_ptr<const Drawing> drawing = host.canvas().last_drawing();
    for (std::size_t k = 0; k < drawing->items.size(); ++k) {
        const auto* text = std::get_if<TextShape>(&drawing->items[k].shape);
        if (text == nullptr) continue;
        sheet.texts.push_back(*text);
        sheet.of_dimension.push_back(std::find(dimension_items.begin(), dimension_items.end(), k) != dimension_items.end());
    }
    return sheet;
}

// Whether two convex quads share any area: no edge of either separates them.
bool overlap(const Quad& a, const Quad& b)
{
    for (const Quad* q : {&a, &b}) {
        for (std::size_t k = 0; k < 4; ++k) {
            const Point e{(*q)[(k + 1) % 4].x - (*q)[k].x, (*q)[(k + 1) % 4].y - (*q)[k].y};
            const Point n{-e.y, e.x};
            double amin = 1e300, amax = -1e300, bmin = 1e300, bmax = -1e300;
            for (std::size_t i = 0; i < 4; ++i) {
                const double pa = a[i].x * n.x + a[i].y * n.y, pb = b[i].x * n.x + b[i].y * n.y;
                amin = std::min(amin, pa), amax = std::max(amax, pa), bmin = std::min(bmin, pb), bmax = std::max(bmax, pb);
            }
            if (amax <= bmin || bmax <= amin) return false;
        }
    }
    return true;
}

std::string words(const TextShape& t)
{
    std::string s;
    for (const TextRun& run : t.runs) s += run.grade != 0 ? "%%13" + std::to_string(run.grade - 1) : run.utf8;
    return s + " at (" + std::to_string(t.at.x) + ", " + std::to_string(t.at.y) + ")";
}

// Images are painted while the module draws on; one that cannot be written
// is still told, and the run ends with status 2.
class KfhostImages : public TempFolderTest {};

TEST_F(KfhostImages, AnImageThatCannotBeWrittenIsToldAndTheRunIsNotAllDrawn)
{
    fs::create_directories(fs::path(path("out")) / "pile-01.png");  // a folder where the image goes
    const std::string command = std::string("'") + NVRB_KFHOST + "' details '" + NVRB_SOURCE_DIR +
                                "/examples/sample' -o '" + path("out") + "' --png > '" + path("log.txt") + "' 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2) << file_bytes("log.txt");
    const std::string log = file_bytes("log.txt");
    EXPECT_NE(log.find("pile-01.png: cannot be written"), std::string::npos) << log;
    EXPECT_NE(log.find("1 of 16 drawings could not be written"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(fs::path(path("out")) / "pile-02.png"));
    EXPECT_TRUE(fs::exists(fs::path(path("out")) / "cap-ZCT-8.png"));
}

class KfhostSampleSheets : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        const std::string command = std::string("'") + NVRB_KFHOST + "' details '" + NVRB_SOURCE_DIR +
                                    "/examples/sample' -o '" + path("out") + "' --trace --png > '" + path("log.txt") +
                                    "' 2>&1";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << file_bytes("log.txt");
    }
    static std::string bytes(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// The README shows two sheets of the sample; they are the sheets as drawn now.
TEST_F(KfhostSampleSheets, TheReadmePicturesAreTheSampleAsItStands)
{
    const fs::path docs = fs::path(NVRB_SOURCE_DIR) / "docs";
    for (const auto& [picture, sheet] : {std::pair{"sample-cap-ZCT-2.png", "cap-ZCT-2.png"}, std::pair{"sample-pile-01.png", "pile-01.png"}}) {
        EXPECT_TRUE(bytes(docs / picture) == bytes(fs::path(path("out")) / sheet))
            << "docs/" << picture << " is not the sample's " << sheet << " as drawn now: run make pictures";
    }
}

TEST_F(KfhostSampleSheets, NoDimensionTextOnAnySampleSheetTouchesAnotherText)
{
    int sheets = 0;
    for (const auto& entry : fs::directory_iterator(path("out"))) {
        if (!entry.path().string().ends_with(".trace.jsonl")) continue;
        ++sheets;
        const std::string sheet = entry.path().filename().string();
        const SheetTexts texts = replay(entry.path(), path("replay"));
        std::vector<std::optional<Quad>> boxes;
        for (const TextShape& t : texts.texts) boxes.push_back(ink_corners(t));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (!boxes[i] || !boxes[j] || !overlap(*boxes[i], *boxes[j])) continue;
                const bool of_dimension = texts.of_dimension[i] || texts.of_dimension[j];
                if (of_dimension)
                    ADD_FAILURE() << sheet << ": " << words(texts.texts[i]) << " on " << words(texts.texts[j]);
                else
                    std::cout << sheet << ": two texts of the module overlap: " << words(texts.texts[i]) << " and "
                              << words(texts.texts[j]) << "\n";
            }
        }
    }
    EXPECT_EQ(sheets, 16);
}

}  // namespace
