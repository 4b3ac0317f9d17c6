// The polygon section store: ids given out, limits, order and the section
// measures.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/sections/poly_sec_store.h"
#include "plothost/host_cell.h"
#include "plothost/plothost.h"

namespace {

// Checks the polygon section store by itself, without a file. Put stores one four-point section
// under a wanted id or, for an id of 0 or less, under the next free one, which comes back through
// the same argument. The tests then look the section up by id and compare its arrays, name,
// measures and outlines. Points of all loops lie one after another in a single x and a single y
// array, and the counts tell where one loop ends and the next begins.
const std::vector<int32_t> kOneLoop{2};
const std::vector<int32_t> kFour{4};
// The width is 1200.7, chosen so that cutting off the fraction (1200) differs from rounding
// (1201).
const std::vector<float> kX{-600.7f, -600.7f, 600.0f, 600.0f};
const std::vector<float> kY{-1500.0f, -900.0f, -900.0f, -1500.0f};

bool Put(CTjPolySecStore& store, int32_t& id)
{
    return store.SetSection(id, 1, kOneLoop, kFour, kX, kY, "P");
}

TEST(PolySecStore, IdsGivenOutAfterTheLastOne)
{
    CTjPolySecStore store;
    int32_t id = 0;
    ASSERT_TRUE(Put(store, id));
    EXPECT_EQ(id, 10001);
    id = 20000;
    ASSERT_TRUE(Put(store, id));
    EXPECT_EQ(id, 20000);
    // An id that is not positive asks for a new one, which follows the largest used so far: 20000
    // + 1, not 10002.
    id = -3;
    ASSERT_TRUE(Put(store, id));
    EXPECT_EQ(id, 20001);
    id = 10001;  // overwritten in place
    ASSERT_TRUE(store.SetSection(id, 0, {}, {}, {}, {}, "empty now"));
    EXPECT_EQ(store.Count(), 3);
    EXPECT_EQ(store.Find(10001)->LoopCount(), 0);
}

TEST(PolySecStore, SectionsBeyondTheLimitsAreRefused)
{
    CTjPolySecStore store;
    const std::vector<int32_t> tags(11, 1), counts(11, 1);
    const std::vector<float> many(1001);
    struct Case { const char* name; int32_t nloops; std::vector<int32_t> counts; std::size_t points; };
    // The arrays otherwise agree with the counts, so a case breaks one rule: eleven loops of one
    // point, for instance, stay far below the point limit.
    const Case cases[] = {
        {"eleven loops", 11, counts, 11},
        {"negative loop count", -1, {}, 0},
        {"negative point count", 1, {-1}, 0},
        {"1001 points", 2, {1000, 1}, 1001},
        {"fewer points than counted", 1, {4}, 3},
        {"counts missing", 2, {4}, 8},
    };
    for (const Case& c : cases) {
        int32_t id = 0;
        EXPECT_FALSE(store.SetSection(id, c.nloops, tags, c.counts, std::span(many).first(c.points),
                                      std::span(many).first(c.points), "x"))
            << c.name;
        // A refused section leaves the caller's id alone and uses up no number, so LastId stays at
        // 10000.
        EXPECT_EQ(id, 0) << c.name;
    }
    EXPECT_EQ(store.Count(), 0);
    EXPECT_EQ(store.LastId(), 10000);
    int32_t id = 0;
    // The arrays may be longer than the counts need; 999 + 1 points are taken from the 1001.
    EXPECT_TRUE(store.SetSection(id, 2, tags, std::vector<int32_t>{999, 1}, many, many, "x"));  // 1000 in all

    // No id past the largest.
    id = INT32_MAX;
    // The largest id may be asked for outright, but then no following number exists and the next
    // request for a new id fails.
    ASSERT_TRUE(Put(store, id));
    id = 0;
    EXPECT_FALSE(Put(store, id));
    EXPECT_EQ(store.Count(), 2);
}

TEST(PolySecStore, AtMostAThousandSections)
{
    CTjPolySecStore store;
    for (int32_t k = 0; k < CTjPolySecStore::kMaxSections; ++k) {
        int32_t id = 0;
        ASSERT_TRUE(Put(store, id));
    }
    int32_t id = 0;
    EXPECT_FALSE(Put(store, id));
    // Replacing does not raise the count, so the limit does not apply to an id already stored.
    id = 10001;
    EXPECT_TRUE(Put(store, id));  // replacing still works
    EXPECT_EQ(store.GetIds().size(), 1000u);
}

TEST(PolySecStore, CopiesOutAndNames)
{
    CTjPolySecStore store;
    int32_t id = 0;
    ASSERT_TRUE(store.SetSection(id, 1, kOneLoop, kFour, kX, kY, "a name longer than sixteen"));
    std::array<int32_t, 10> tags{}, counts{};
    std::array<float, 1000> x{}, y{};
    int32_t nloops = -1;
    store.GetSection(id, nloops, tags, counts, x, y);
    EXPECT_EQ(nloops, 1);
    EXPECT_EQ(tags[0], 2);
    EXPECT_EQ(counts[0], 4);
    EXPECT_EQ(x[0], -600.7f);
    EXPECT_EQ(y[3], -1500.0f);
    // An unknown id is reported as zero loops.
    store.GetSection(99, nloops, tags, counts, x, y);
    EXPECT_EQ(nloops, 0);

    std::string field(20, '*');
    EXPECT_TRUE(store.GetName(id, field));
    // The name is cut to 16 characters, then padded with blanks to the 20 of the caller's field.
    // For an unknown id the field is not written.
    EXPECT_EQ(field, "a name longer th    ");
    std::string other(20, '*');
    EXPECT_FALSE(store.GetName(99, other));
    EXPECT_EQ(other, std::string(20, '*'));
}

TEST(PolySecStore, MeasuresOverAllPoints)
{
    PlotHost host;
    ScopedHost scope(&host);
    CTjPolySecStore store;
    int32_t id = 0;
    ASSERT_TRUE(Put(store, id));
    const CTjSecPoly& s = *store.Find(id);
    // 600 - (-600.7) = 1200.7, cut to 1200. The bottom level is in metres, -1500 mm giving -1.5,
    // while the height stays in mm: -900 - (-1500) = 600.
    EXPECT_EQ(s.GetB(), 1200);
    EXPECT_FLOAT_EQ(s.GetBottomLevel(), -1.5f);
    EXPECT_EQ(s.GetTotalHeight(), 600.0f);
    EXPECT_EQ(s.GetKind(), -1);
    EXPECT_EQ(s.GetH(), 0);
    EXPECT_TRUE(s.GetWa().empty());
}

TEST(PolySecStore, OutlinesAreTheTaggedLoops)
{
    CTjPolySecStore store;
    int32_t id = 0;
    // The loops take points 1-2, 3-5 and 6, so the x values show which loop an outline came from:
    // tag 4 is brick, tag 1 stands in for concrete and tag 3 is rubble.
    const std::vector<int32_t> tags{4, 1, 3}, counts{2, 3, 1};
    const std::vector<float> x{1, 2, 3, 4, 5, 6}, y{6, 5, 4, 3, 2, 1};
    ASSERT_TRUE(store.SetSection(id, 3, tags, counts, x, y, ""));
    const CTjSecPoly& s = *store.Find(id);
    TjOutline o;
    s.GetBrickOutline(1, o);
    EXPECT_EQ(o.n, 2);
    EXPECT_EQ(o.X(2), 2);
    s.GetConcreteOutline(1, o);  // no loop tagged 2: the one tagged 1
    EXPECT_EQ(o.n, 3);
    EXPECT_EQ(o.X(1), 3);
    EXPECT_EQ(o.Y(3), 2);
    s.GetRubbleOutline(o);
    EXPECT_EQ(o.n, 1);
    EXPECT_EQ(o.X(1), 6);

    ASSERT_TRUE(store.SetSection(id, 1, std::vector<int32_t>{2}, std::vector<int32_t>{2}, x, y, ""));
    store.Find(id)->GetBrickOutline(1, o);
    // The outline still held one point from the rubble call, so a missing tag must reset it to
    // empty.
    EXPECT_EQ(o.n, 0);
}

}  // namespace
