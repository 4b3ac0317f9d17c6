// The drawers of the seven horizontal component kinds: the pen of each kind
// tagged by the element, the element drawn by its class, a single element
// flushed, erasing by drawing again in colour 0, and the erase routines
// regenerating the view for 0.
#include <cstring>
#include <string>
#include <vector>

#include "host/kf_records.h"
#include "model/components/cmpnt_fixture.h"
#include "model/plan/hz_drawers.h"
#include "shared/model_cdjlayout.h"
#include "shared/model_cifbeam.h"
#include "shared/model_cislabband.h"

namespace {

// One row per component kind, so that each test can run the same checks over all of them. The last
// three fields are the pen that ExpectPen looks for when the element is drawn rather than erased.
struct KindCase {
    const char* name;
    int32_t kind;
    void (*draw)(const int32_t&);
    void (*erase)(const int32_t&);
    // Points at the global record itself, so a write through a copied row still changes the count
    // the drawer reads.
    int32_t* count;  // the record that counts the kind's elements
    int32_t layer, ltype, colour;
};

std::vector<KindCase> Kinds()
{
    return {{"strip footings", kKindTj, DRW_TJ, ERASE_TJ, &CDJLAYOUT.ntj, 61, 1, 10},
            {"foundation beams", kKindFBeam, DRW_FBEAM, ERASE_FBEAM, &CIFBEAM.count, 111, 1, 11},
            {"slab bands", kKindSlabBand, DRW_SLABBAND, ERASE_SLABBAND, &CISLABBAND.count, 121, 3, 15},
            {"ring beams", kKindQBeam, DRW_QL, ERASE_QL, &CIDJQL.ring_beams, 73, 1, 5},
            {"walls", kKindWall, DRW_WA, ERASE_WA, &CRVGJBZ.wall_count, 41, 1, 2},
            {"full walls", kKindFWall, DRW_FWA, ERASE_FWA, &CFULLWALL.placed, 43, 1, 7},
            {"ground beams", kKindLBeam, DRW_DL, ERASE_DL, &CIDJQL.ground_beams, 71, 1, 3}};
}

// Sets up six nodes and one section for the kinds that need one, then lets each test place three
// members, draw or erase them and inspect host_. Parts splits the logged calls at the pens, and
// ExpectPen checks a pen against its kind's row.
class HzDrawers : public CmpntTest {
protected:
    HzDrawers()
    {
        SET3DSTATE(2);
        // Two squares of side 6000 that share the edge from node 2 to node 3.
        Node(1, 0, 0);
        Node(2, 6000, 0);
        Node(3, 6000, 6000);
        Node(4, 0, 6000);
        Node(5, 12000, 0);
        Node(6, 12000, 6000);
        TjSecFields f;
        f.type = 1;
        f.b = 1200;
        f.h = 300;
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(theHzSecLib.SetTjSecData(4, f));
        theHzSecLib.Walls().Set(1, 240.0f);
        theHzSecLib.FWalls().Set(1, 300.0f);
        theHzSecLib.FBeams().Set(1, {600, 1000, 600, 300, 0, -2.0f, 0});
        theHzSecLib.LBeams().Set(1, {300, 600, 0, 0, -1.0f});
        theHzSecLib.QBeams().Set(1, {240, 400, 0, 0, -1.0f});
    }
    ~HzDrawers() override
    {
        // The counts are globals that outlive the test. A failed ASSERT leaves a test before its
        // own reset, so they are set back to 0 here as well.
        for (const KindCase& k : Kinds()) *k.count = 0;
    }

    // Three members of the kind, apart from each other: (1, 4), (2, 3), (5, 6).
    void Place(const KindCase& k)
    {
        // The constructor stored the strip footing section under number 4, while the other
        // sections it sets have number 1.
        const int32_t section = k.kind == kKindTj ? 4 : 1;
        // The fourth argument is the element number, 1 to 3, which later appears as the pen's tag.
        Add(k.kind, 1, 4, 1, 0, section);
        Add(k.kind, 2, 3, 2, 0, section);
        Add(k.kind, 5, 6, 3, 0, section);
        *k.count = 3;
    }

    void ExpectPen(const LoggedCall& c, const KindCase& k, int32_t colour, int32_t tag)
    {
        // A failed ASSERT ends only this helper; the calling test carries on.
        ASSERT_EQ(c.op, "SETPEN") << k.name;
        EXPECT_EQ(c.i(0), k.layer) << k.name;
        EXPECT_EQ(c.i(1), k.ltype) << k.name;
        EXPECT_EQ(c.i(2), 1) << k.name;
        EXPECT_EQ(c.i(3), colour) << k.name;
        EXPECT_EQ(c.i(4), tag) << k.name;
    }

    // The calls of a drawing split at each pen: the pen, then what follows it.
    struct Part {
        LoggedCall pen;
        std::vector<std::string> after;
    };
    // Calls logged before the first pen belong to no part and are left out.
    std::vector<Part> Parts() const
    {
        std::vector<Part> parts;
        for (const LoggedCall& c : host_.calls) {
            if (c.op == "SETPEN")
                parts.push_back({c, {}});
            else if (!parts.empty())
                parts.back().after.push_back(c.op);
        }
        return parts;
    }
};

bool Has(const std::vector<std::string>& ops, const std::string& op)
{
    for (const std::string& o : ops)
        if (o == op) return true;
    return false;
}

TEST_F(HzDrawers, AllElementsAreDrawnInTheKindsPenTaggedByNumberWithoutFlushing)
{
    for (const KindCase& k : Kinds()) {
        // The kinds share one component store, so the previous kind's members must go before the
        // next are placed.
        theHzCmpnts.RemoveAll();
        Place(k);
        // Cleared after placing, so that the log holds the drawing alone.
        host_.clear();
        k.draw(0);
        const std::vector<Part> parts = Parts();
        ASSERT_EQ(parts.size(), 3u) << k.name;
        for (int32_t i = 1; i <= 3; ++i) {
            const Part& p = parts[static_cast<std::size_t>(i - 1)];
            ExpectPen(p.pen, k, k.colour, i);
            EXPECT_TRUE(Has(p.after, "LINE")) << k.name << " " << i << ": drawn by its class";
            EXPECT_FALSE(Has(p.after, "FLUSHITEM")) << k.name;
        }
        *k.count = 0;
    }
}

TEST_F(HzDrawers, OneElementIsDrawnAndFlushedAndANegativeNumberErasesItInColour0)
{
    for (const KindCase& k : Kinds()) {
        theHzCmpnts.RemoveAll();
        Place(k);
        // Both numbers mean element 2. The sign changes the colour, while the tag stays 2 and the
        // element is flushed either way.
        for (const int32_t n : {2, -2}) {
            host_.clear();
            k.draw(n);
            const std::vector<Part> parts = Parts();
            ASSERT_EQ(parts.size(), 1u) << k.name;
            ExpectPen(parts[0].pen, k, n > 0 ? k.colour : 0, 2);
            EXPECT_TRUE(Has(parts[0].after, "LINE")) << k.name;
            EXPECT_EQ(host_.calls.back().op, "FLUSHITEM") << k.name;
            EXPECT_EQ(host_.of("FLUSHITEM").size(), 1u) << k.name;
        }
        *k.count = 0;
    }
}

TEST_F(HzDrawers, EraseRegeneratesTheViewForAllAndRedrawsOneInColour0)
{
    for (const KindCase& k : Kinds()) {
        theHzCmpnts.RemoveAll();
        Place(k);
        host_.clear();
        k.erase(0);
        EXPECT_EQ(host_.names(), std::vector<std::string>{"REGENVIEW"}) << k.name;
        host_.clear();
        // Erasing one element sets a single pen with tag 3 in colour 0 and draws its lines again;
        // the view is not regenerated.
        k.erase(3);
        const std::vector<Part> parts = Parts();
        ASSERT_EQ(parts.size(), 1u) << k.name;
        ExpectPen(parts[0].pen, k, 0, 3);
        EXPECT_TRUE(Has(parts[0].after, "LINE")) << k.name;
        EXPECT_EQ(host_.calls.back().op, "FLUSHITEM") << k.name;
        *k.count = 0;
    }
}

TEST_F(HzDrawers, ANumberOutsideTheKindsCountDrawsNothing)
{
    const KindCase k = Kinds()[0];
    Place(k);
    // With three footings placed, 4 is one past the count. ERASE_TJ negates its number, so 4 and
    // -4 each reach the drawer with both signs.
    for (const int32_t n : {4, -4, INT32_MIN}) {
        host_.clear();
        DRW_TJ(n);
        ERASE_TJ(n);
        EXPECT_TRUE(host_.calls.empty()) << n;
    }
    // A count the record cannot hold reads as no element.
    CDJLAYOUT.ntj = -5;
    // The three footings are still in the store, so it is the count alone that keeps them from
    // being drawn.
    DRW_TJ(0);
    EXPECT_TRUE(host_.calls.empty());
}

}  // namespace
