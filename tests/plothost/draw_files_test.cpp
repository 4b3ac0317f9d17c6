// Drawing files: one SVG (and PNG) per drawing, its page fitted to what is
// drawn, named after the drawing, started and finished as the module asks.
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "host/ph.h"
#include "plothost/draw_fixture.h"
#include "plothost/page.h"
#include "plothost/png_writer.h"
#include "support/recording_host.h"

namespace {

using namespace std::literals;

// PH_CLOSEFILE must get this same unit to finish a drawing opened with PH_OPENFILE; a close of
// kUnit + 1 leaves the drawing open.
constexpr int32_t kUnit = 19;

// Gives the length of the name twice, once for the string itself and once as the count of
// characters to use; the two differ only in OpenFileTakesTheGivenLengthOfTheName.
void open_on_unit(const char* name)
{
    PH_OPENFILE(kUnit, name, static_cast<int>(std::strlen(name)), static_cast<int32_t>(std::strlen(name)));
}

// Opens without a unit, so the tests that use it finish the drawing with PH_CLOSEDRAW.
void open_draw(const char* name) { PH_OPENDRAW(name, static_cast<int>(std::strlen(name)), 6); }

// Lines spanning x = 0..1000, a circle, a text and a dimension under the
// lines, at scale 10.
void small_drawing()
{
    // A drawing must be open before this call, because a window set earlier is not used for it. At
    // scale 10 the 1000 units of the lines become 100 mm on paper.
    PH_SETWINDOW(120.0f, 80.0f, 1000, 10.0f);
    PH_SETORIGIN(0.0f, 0.0f);
    int32_t layer = 1, ltype = 1, width = 3, colour = 7, tag = 0;
    PH_SETPEN(layer, ltype, width, colour, tag);
    PH_LINE(0.0f, 0.0f, 1000.0f, 0.0f);
    PH_LINE(0.0f, 500.0f, 1000.0f, 500.0f);
    PH_CIRCLE(500.0f, 250.0f, 100.0f);
    // The literal holds GBK bytes, so strlen gives 6 for these five characters: two bytes for the
    // first and one for each of the rest.
    const char text[] = "桩ZH-1";
    PH_HZTEXT(static_cast<int32_t>(std::strlen(text)), text, 40, 500.0f, 300.0f, 35.0f, 50.0f, 2, 1, 0.0f);
    const std::array<float, 10> sizes{25.0f, 35.0f, 10.0f, 200.0f, 20.0f, 20.0f, 0.0f, 20.0f, 20.0f, 0.0f};
    // The dimension reaches past the lines on three sides, so it sets the left, right and lower
    // edges of the page that the tests expect.
    PH_DIMLINE(4, "1000", 20, sizes.data(), 0.0f, 0.0f, 1000.0f, 0.0f, 0.0f, -20.0f, 0, 1000001000);
}

// The search resumes one character after each hit, so overlapping hits count as well: "aa" is
// found twice in "aaa".
int count(const std::string& s, const std::string& what)
{
    int n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

class DrawFileTest : public DrawTest {
protected:
    // The names of the files written so far, in order.
    std::vector<std::string> file_names()
    {
        // Folders are dropped, so tests can compare plain names. PNG output is off in this
        // fixture, which leaves one name per finished drawing.
        std::vector<std::string> names;
        for (const auto& file : host_.canvas().files_written()) names.push_back(file.filename().string());
        return names;
    }
};

TEST_F(DrawFileTest, SmallDrawingBecomesAnSvgFittedToItsExtent)
{
    open_on_unit("PILE01.T");
    small_drawing();
    PH_CLOSEFILE(kUnit);

    ASSERT_EQ(host_.canvas().files_written().size(), 1u);
    const auto file = host_.canvas().files_written()[0];
    EXPECT_EQ(file, dir_ / "out" / "PILE01.svg");
    const std::string svg = read(file);
    ASSERT_NE(svg.find("<svg"), std::string::npos);
    // Lines, dimension strokes, the circle, and the two texts as text.
    EXPECT_GE(count(svg, "<path"), 5);
    // Circles are counted exactly, while the paths above have only a lower bound, as the number of
    // strokes in a dimension is not what is tested.
    EXPECT_EQ(count(svg, "<circle"), 1);
    // The u8 literal is UTF-8 whatever the encoding of the source, and its char8_t elements have
    // to be copied into a std::string before find can take them. Finding it shows that the GBK
    // text was converted.
    const std::u8string chinese = u8">桩ZH-1</text>";
    EXPECT_NE(svg.find(std::string(chinese.begin(), chinese.end())), std::string::npos);
    EXPECT_NE(svg.find(">1000</text>"), std::string::npos);

    // x from -10 (tick) to 1010 at scale 10 is 102 mm, plus 10 mm each side;
    // y from -220 (extension line) to 500 is 72 mm plus the margins.
    const auto page = svg_page(svg);
    // The reader returns nothing when the svg tag has no size in millimetres, so the test stops
    // here before page is dereferenced.
    ASSERT_TRUE(page);
    EXPECT_NEAR(page->width, 122.0, 1.0);
    EXPECT_NEAR(page->height, 92.0, 1.5);
}

TEST_F(DrawFileTest, TextsAreEscapedAndGradeSymbolsAreStrokes)
{
    open_draw("TEXTS");
    // The eight bytes are six printable characters, the control character 0x01 and the symbol byte
    // 0x82.
    PH_TEXT(8, "A<B&C>\x01\x82", 8, 0.0f, 0.0f, 3.0f, 5.0f, 1, 1, 0.0f);
    PH_CLOSEDRAW();
    const std::string svg = read(host_.canvas().files_written().at(0));
    // The markup characters escaped, the control character left out, and
    // the grade-1 symbol a stroked circle with its upright.
    EXPECT_NE(svg.find(">A&lt;B&amp;C&gt;</text>"), std::string::npos) << svg;
    EXPECT_EQ(svg.find('\x01'), std::string::npos);
    EXPECT_EQ(count(svg, "<text"), 1);
    // The blank before the A picks out arc commands in path data; the A of the text follows a ">"
    // and is not counted.
    EXPECT_EQ(count(svg, " A"), 2) << "the symbol's circle as two half arcs";
}

TEST_F(DrawFileTest, ArcsAreWrittenCounterClockwiseTheirOwnWayRound)
{
    struct Case {
        float a1, a2;
        const char* flags;  // large arc, sweep
    };
    // From 350 to 10 degrees the arc passes through 0 and spans 20 degrees, so the large-arc flag
    // is 0. From 10 to 350 it spans 340, more than half a turn, so the flag is 1. The leading 0 in
    // each string is the SVG axis rotation.
    for (const Case& c : {Case{350.0f, 10.0f, " 0 0 1 "}, Case{10.0f, 350.0f, " 0 1 1 "}, Case{0.0f, 90.0f, " 0 0 1 "}}) {
        SCOPED_TRACE(c.a1);
        open_draw("ARC");
        PH_ARC(0.0f, 0.0f, 100.0f, c.a1, c.a2);
        PH_CLOSEDRAW();
        // Each round writes the same file name again, so the file has to be read before the next
        // round replaces it.
        const std::string svg = read(host_.canvas().files_written().back());
        EXPECT_NE(svg.find(std::string("A100 100") + c.flags), std::string::npos) << svg;
    }
    // A full turn, the way the column caps draw their round outlines.
    open_draw("ARC");
    // Start and end coincide after a full turn, and SVG leaves out an arc between equal points, so
    // a circle element is needed.
    PH_ARC(0.0f, 0.0f, 100.0f, 0.0f, 360.0f);
    PH_CLOSEDRAW();
    EXPECT_EQ(count(read(host_.canvas().files_written().back()), "<circle"), 1);
}

TEST_F(DrawFileTest, EmptyDrawingStillGivesABlankPage)
{
    open_draw("EMPTY");
    PH_CLOSEDRAW();
    ASSERT_EQ(host_.canvas().files_written().size(), 1u);
    const auto page = svg_page(read(host_.canvas().files_written()[0]));
    ASSERT_TRUE(page);
    // With nothing drawn, only the margins are left: 10 mm on each side make 20.
    EXPECT_NEAR(page->width, 20.0, 0.1);
    EXPECT_NEAR(page->height, 20.0, 0.1);
}

TEST_F(DrawFileTest, ColourZeroDrawsNothing)
{
    open_draw("ERASED");
    PH_SETWINDOW(100.0f, 100.0f, 1, 1.0f);
    int32_t layer = 1, ltype = 1, width = 1, colour = 0, tag = 0;
    PH_SETPEN(layer, ltype, width, colour, tag);
    PH_LINE(0.0f, 0.0f, 1000.0f, 0.0f);
    PH_CIRCLE(0.0f, 0.0f, 50.0f);
    PH_HZTEXT(2, "AB", 2, 0.0f, 0.0f, 3.0f, 5.0f, 1, 1, 0.0f);
    // Primitives in colour 0 are not even recorded, so they cannot widen the page either.
    EXPECT_EQ(host_.canvas().primitive_count(), 0u);
    PH_SETCOLOR(4);
    PH_LINE(0.0f, 0.0f, 10.0f, 0.0f);
    EXPECT_EQ(host_.canvas().primitive_count(), 1u);
    PH_SETCOLOR(0);
    PH_LINE(0.0f, 0.0f, 1000.0f, 0.0f);
    EXPECT_EQ(host_.canvas().primitive_count(), 1u);
    PH_CLOSEDRAW();
    const auto page = svg_page(read(host_.canvas().files_written()[0]));
    ASSERT_TRUE(page);
    // At scale 1 the line gives 10 mm plus 20 mm of margins. Had one of the 1000-unit lines
    // counted, the page would be about 1020 mm wide.
    EXPECT_NEAR(page->width, 30.0, 0.5);  // only the 10-unit line shows
}

TEST_F(DrawFileTest, ADrawingWithoutAWindowFillsAnA3Sheet)
{
    struct Case {
        const char* name;
        float w, h;           // extent drawn, full-size millimetres
        double page_w, page_h;  // paper millimetres, margins included
    };
    // Within the margins the sheet offers 400 x 277 mm, or 277 x 400 upright, and the tighter side
    // sets the scale. LANDSCAPE needs 6000 / 400 = 15 across but only about 10.8 in height, so 15
    // holds and the page is 400 + 20 by 200 + 20. NARROW takes 8000 / 400 = 20, which leaves 50 +
    // 20 across. SMALL takes 40 / 400 = 0.1, an enlargement.
    const Case cases[] = {
        {"LANDSCAPE", 6000, 3000, 420, 220},  // 15 units per paper mm
        {"PORTRAIT", 5540, 8000, 297, 420},   // 20 units per paper mm
        {"NARROW", 1000, 8000, 70, 420},      // fitted on its longer side
        {"SMALL", 40, 20, 420, 220},          // enlarged to the sheet as well
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PH_SETWINDOW(1.0f, 1.0f, 1, 1.0f);  // no drawing open yet: not this drawing's window
        open_draw(c.name);
        // Two level lines, at the bottom and the top, are enough to span the whole extent w x h.
        PH_LINE(0.0f, 0.0f, c.w, 0.0f);
        PH_LINE(0.0f, c.h, c.w, c.h);
        PH_CLOSEDRAW();
        const auto page = svg_page(read(host_.canvas().files_written().back()));
        ASSERT_TRUE(page);
        EXPECT_NEAR(page->width, c.page_w, 0.5);
        EXPECT_NEAR(page->height, c.page_h, 0.5);
    }
}

TEST(DrawFilePaper, ADrawingWithoutAWindowIsAtThePaperScale)
{
    // 6000 x 3000 at 1:30 is 200 x 100 mm, 220 x 120 with the margins and
    // 0.18 mm lines; a window of its own still holds.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("nvrb-draw-paper-" + std::to_string(::getpid()));
    PlotHostOptions options;
    options.output_dir = dir;
    options.paper_scale = 30.0;
    PlotHost host(options);
    // Declared after host, so it is destroyed first and the installed pointer does not outlive the
    // host.
    ScopedHost installed(&host);
    // Zero stands for no window. The window of 60 must win over the paper scale of 30, which
    // halves the drawing to 100 x 50 mm.
    for (const float window : {0.0f, 60.0f}) {
        open_draw("PAPER");
        if (window > 0.0f) PH_SETWINDOW(1.0f, 1.0f, 1, window);
        PH_LINE(0.0f, 0.0f, 6000.0f, 0.0f);
        PH_LINE(0.0f, 3000.0f, 6000.0f, 3000.0f);
        PH_CLOSEDRAW();
        const auto page = DrawTest::svg_page(DrawTest::read(host.canvas().files_written().back()));
        ASSERT_TRUE(page);
        const double k = window > 0.0f ? 0.5 : 1.0;
        // The 20.18 is both margins plus one line width of 0.18 mm; neither shrinks with the
        // drawing, so k applies to the extent alone.
        EXPECT_NEAR(page->width, 200.0 * k + 20.18, 0.01);
        EXPECT_NEAR(page->height, 100.0 * k + 20.18, 0.01);
    }
    std::filesystem::remove_all(dir);
}

TEST_F(DrawFileTest, ClosingTwiceOrWithNothingOpenWritesOneFile)
{
    // With nothing open, both ways of closing must pass without writing a file.
    PH_CLOSEDRAW();
    PH_CLOSEFILE(kUnit);
    open_on_unit("ONCE");
    PH_LINE(0.0f, 0.0f, 10.0f, 10.0f);
    PH_CLOSEFILE(kUnit + 1);  // another unit: the drawing stays open
    EXPECT_TRUE(host_.canvas().drawing_open());
    PH_CLOSEFILE(kUnit);
    PH_CLOSEFILE(kUnit);
    PH_CLOSEDRAW();
    EXPECT_FALSE(host_.canvas().drawing_open());
    EXPECT_EQ(host_.canvas().files_written().size(), 1u);
}

TEST_F(DrawFileTest, StartingADrawingFinishesTheOpenOne)
{
    open_draw("FIRST");
    PH_LINE(0.0f, 0.0f, 10.0f, 10.0f);
    open_on_unit("SECOND.T");
    // The count belongs to the open drawing, so it falls back to 0 once FIRST has been finished
    // and SECOND begun.
    EXPECT_EQ(host_.canvas().primitive_count(), 0u);
    PH_CLOSEFILE(kUnit);
    EXPECT_EQ(file_names(), (std::vector<std::string>{"FIRST.svg", "SECOND.svg"}));
}

TEST_F(DrawFileTest, PrimitivesWithNoDrawingOpenGoNowhere)
{
    // This stray line must not be kept for the next drawing, which has to start with no
    // primitives.
    PH_LINE(0.0f, 0.0f, 10.0f, 10.0f);
    open_draw("LATER");
    EXPECT_EQ(host_.canvas().primitive_count(), 0u);
}

TEST_F(DrawFileTest, FileNamesStayInTheOutputFolder)
{
    struct Case {
        // A view keeps its own length, so the bytes after an embedded NUL still reach the call.
        std::string_view name;  // as the module passes it (GBK)
        const char8_t* file;    // file written (UTF-8)
    };
    // The name ends at a NUL, loses trailing blanks and folders with either kind of slash, and
    // then its extension. When nothing usable is left, as with ".." or blanks, the file is called
    // drawing.
    const Case cases[] = {
        {"GRID01.T"sv, u8"GRID01.svg"},
        {"GRID02.T\0junk"sv, u8"GRID02.svg"},
        {"C:\\work\\PILE03.T   "sv, u8"PILE03.svg"},
        {"../../escape.T"sv, u8"escape.svg"},
        {".."sv, u8"drawing.svg"},
        {"   "sv, u8"drawing.svg"},
        {"$.T"sv, u8"$.svg"},
        {"剖面"sv, u8"剖面.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.file));
        PH_OPENDRAW(c.name.data(), static_cast<int>(c.name.size()), 6);
        PH_CLOSEDRAW();
        const auto& last = host_.canvas().files_written().back();
        EXPECT_EQ(last.parent_path(), dir_ / "out");
        EXPECT_EQ(last.filename().string(), utf8(c.file));
    }
}

TEST_F(DrawFileTest, TheProgramCanNameTheNextDrawing)
{
    // The name given here serves one drawing only; the second GRID01.T goes back to the name the
    // module passed.
    host_.canvas().name_next_drawing("cap-ZCT-2");
    open_on_unit("GRID01.T");
    PH_CLOSEFILE(kUnit);
    open_on_unit("GRID01.T");
    PH_CLOSEFILE(kUnit);
    EXPECT_EQ(file_names(), (std::vector<std::string>{"cap-ZCT-2.svg", "GRID01.svg"}));
}

TEST_F(DrawFileTest, AStemTheProgramSetsIsKeptWholeDotsAndAll)
{
    // If the stem were cut at its last dot like a module's name, "cap-ZCT-1.5" would become
    // "cap-ZCT-1" and collide with the second drawing.
    for (const char* stem : {"cap-ZCT-1.5", "cap-ZCT-1", "cap-a.b.c"}) {
        host_.canvas().name_next_drawing(stem);
        open_on_unit("GRID01.T");
        PH_CLOSEFILE(kUnit);
    }
    EXPECT_EQ(file_names(), (std::vector<std::string>{"cap-ZCT-1.5.svg", "cap-ZCT-1.svg", "cap-a.b.c.svg"}));
}

// Whatever bears a drawing's name in the output folder is replaced, never
// written through; a file that cannot be written is a fault naming it.
TEST_F(DrawFileTest, ALinkOfTheDrawingsNameIsReplacedNotFollowed)
{
    const std::filesystem::path out = dir_ / "out";
    const std::filesystem::path elsewhere = dir_ / "elsewhere.txt";
    std::filesystem::create_directories(out);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // link is made.
    std::ofstream(elsewhere) << "keep";
    std::filesystem::create_symlink(elsewhere, out / "GRID01.svg");
    open_on_unit("GRID01.T");
    small_drawing();
    PH_CLOSEFILE(kUnit);
    // Writing through the link would have changed this file, so its old content shows that the
    // link itself was replaced.
    EXPECT_EQ(read(elsewhere), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(out / "GRID01.svg"));
    EXPECT_NE(read(out / "GRID01.svg").find("<svg"), std::string::npos);
    EXPECT_TRUE(host_.canvas().write_faults().empty());
}

TEST_F(DrawFileTest, AFileThatCannotBeWrittenIsAFaultAndNoFile)
{
    const std::filesystem::path out = dir_ / "out";
    // A folder cannot be replaced by a file of the same name, which makes the write fail.
    std::filesystem::create_directories(out / "GRID01.svg");   // a folder in the way
    open_on_unit("GRID01.T");
    small_drawing();
    PH_CLOSEFILE(kUnit);
    open_on_unit("GRID02.T");
    PH_CLOSEFILE(kUnit);
    // The failed file is not listed, and the fault does not keep the next drawing from being
    // written.
    EXPECT_EQ(file_names(), (std::vector<std::string>{"GRID02.svg"}));
    ASSERT_EQ(host_.canvas().write_faults().size(), 1u);
    EXPECT_EQ(host_.canvas().write_faults()[0], (out / "GRID01.svg").string() + ": cannot be written: Is a directory");
    // Nothing half-written is left beside it.
    std::vector<std::string> left;
    // A directory iterator promises no order, hence the sort. The GRID01.svg found here is the
    // folder made above; a leftover temporary file would show up as a third entry.
    for (const auto& entry : std::filesystem::directory_iterator(out)) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"GRID01.svg", "GRID02.svg"}));
}

TEST(DrawFileFaults, AnOutputFolderThatCannotBeMadeGivesAFaultPerFile)
{
    // A plain file stands where a parent folder is needed, so the output folder below it cannot be
    // created.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("nvrb-draw-plain-" + std::to_string(::getpid()));
    std::ofstream(file) << "not a folder";
    PlotHostOptions options;
    options.output_dir = file / "out";
    options.png = true;
    PlotHost host(options);
    // The canvas is driven directly, so no host needs to be installed for the PH calls.
    host.canvas().start("GRID01.T", std::nullopt);
    host.canvas().finish();
    EXPECT_TRUE(host.canvas().files_written().empty());
    // With PNG output on, one drawing gives two faults, the SVG first and then the PNG.
    EXPECT_EQ(host.canvas().write_faults(),
              (std::vector<std::string>{(file / "out" / "GRID01.svg").string() + ": cannot be written: Not a directory",
                                        (file / "out" / "GRID01.png").string() + ": cannot be written: Not a directory"}));
    std::filesystem::remove(file);
}

TEST_F(DrawFileTest, OpenFileTakesTheGivenLengthOfTheName)
{
    // The string length of 40 is more than the literal holds, so only the count of 6 may bound the
    // reading; it covers exactly "PILE01".
    PH_OPENFILE(kUnit, "PILE01.TXXXXXXX", 40, 6);
    PH_CLOSEFILE(kUnit);
    EXPECT_EQ(host_.canvas().files_written().back().filename(), "PILE01.svg");
}

class PngTest : public DrawTest {
protected:
    PngTest() : DrawTest(true) {}
};

// PNG stores integers with the high byte first: bytes 00 00 02 D0 give 720. The cast to unsigned
// char keeps bytes from 0x80 up from being sign-extended into the higher bits.
uint32_t big_endian(const std::string& s, std::size_t at)
{
    uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s.at(at + i));
    return v;
}

TEST_F(PngTest, DrawingIsAlsoRenderedAsPng)
{
    open_on_unit("PILE01.T");
    small_drawing();
    PH_CLOSEFILE(kUnit);
    const auto& files = host_.canvas().files_written();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1], dir_ / "out" / "PILE01.png");
    const std::string png = read(files[1]);
    // The PNG signature takes 8 bytes, and the length and type of the first chunk 8 more. The
    // width then starts at byte 16 and the height at 20, so both need 24 bytes.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // 122 x 92 mm at 150 dots per inch.
    EXPECT_NEAR(big_endian(png, 16), 122.0 / 25.4 * 150.0, 8.0);
    EXPECT_NEAR(big_endian(png, 20), 92.0 / 25.4 * 150.0, 10.0);
}

// Images are painted in the background, several at once; each is the same,
// byte for byte, as the drawing painted alone.
TEST(PngBackground, ImagesPaintedTogetherAreThosePaintedAlone)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("nvrb-draw-background-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    PlotHostOptions options;
    options.output_dir = dir / "out";
    options.png = true;
    options.images_in_background = true;
    PlotHost host(options);
    ScopedHost installed(&host);
    PlotHost& host_ = host;
    // Shared ownership keeps each drawing alive after it is closed, so that it can be painted
    // again below.
    std::vector<std::shared_ptr<const Drawing>> drawings;
    for (int k = 0; k < 12; ++k) {
        const std::string name = "SHEET" + std::to_string(k);
        open_draw(name.c_str());
        small_drawing();
        // The circle moves with k, so the twelve images differ and a mix-up between them would
        // show.
        PH_CIRCLE(100.0f * static_cast<float>(k), 0.0f, 50.0f);
        PH_CLOSEDRAW();
        drawings.push_back(host_.canvas().last_drawing());
    }
    // The test has no wait of its own, so the images must be complete once this list has been
    // fetched.
    const auto& files = host_.canvas().files_written();
    ASSERT_EQ(files.size(), 24u);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const std::filesystem::path alone = dir / ("alone" + std::to_string(k) + ".png");
        std::FILE* out = std::fopen(alone.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        EXPECT_TRUE(write_png(out, *drawings[static_cast<std::size_t>(k)], fit_page(*drawings[static_cast<std::size_t>(k)])));
        // Closing flushes the image to disk; the comparison below would otherwise read a partial
        // file.
        std::fclose(out);
        // Each drawing adds its SVG and then its PNG, so the image of drawing 3 is entry 7.
        EXPECT_EQ(files[static_cast<std::size_t>(2 * k + 1)].filename(), "SHEET" + std::to_string(k) + ".png");
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole images.
        EXPECT_TRUE(DrawTest::read(files[static_cast<std::size_t>(2 * k + 1)]) == DrawTest::read(alone));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
