#include "detail/piles/pile_elevation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "detail/annotation/bar_labels.h"
#include "detail/annotation/break_lines.h"
#include "detail/piles/pile_drawing.h"
#include "host/ph.h"
#include "rt/truth.h"

namespace pile_elevation {
namespace {

using pile_row::PileRow;
using pile_row::Piece;

constexpr float kFront = -0.01f;           // bars with a section y from here up are in front
constexpr int32_t kMaxStirrups = 10000;    // stirrups drawn in one piece at most

// Draws one piece after another and keeps the running positions.
class Walker {
public:
    Walker(const PileRow& row, const pile_sections::Sections& sections, float s)
        : row_(row), sections_(sections), s_(s), xr_(right_column(row)), xl_(left_column(row)),
          w1_(pile_sections::stirrup_circle(row)), w2_(pile_sections::bar_circle(row))
    {
    }

    Ends walk()
    {
        if (row_.nz >= 1) {
            pile_pen::cage();
            PH_LINE(-w2_ / 2.0f, 0.0f, w2_ / 2.0f, 0.0f);
        }
        pile_row::walk_pieces(row_, [this](const Piece& p) { piece(p); });
        return ends_;
    }

private:
    // A stretch [top, bottom] of the drawn elevation; a shortened piece has two.
    struct Span {
        float top, bottom;
    };

    void piece(const Piece& p)
    {
        const float top = ends_.bottom;
        const float drawn = pile_row::drawn_length(row_, p.length);
        const float bottom = top - drawn;
        std::vector<Span> spans{{top, bottom}};
        const float half = drawn / 2.0f;
        const bool shortened = pile_row::is_shortened(row_, p.length);
        if (shortened) spans = {{top, top - half}, {top - half - s_, bottom}};
        outline(p, spans, shortened);
        if (shortened) {
            PDXIAN(-row_.D / 2.0f, row_.D / 2.0f, top - half, s_);
            PDXIAN(-row_.D / 2.0f, row_.D / 2.0f, top - half - s_, s_);
        }
        bars(p, spans);
        stirrups(p, drawn, spans);
        // The cut marks beside the middle of the piece as drawn: of its upper
        // stretch when it is shortened, never on the break lines.
        const Span& cut = spans.front();
        if (p.first_of_group && p.group <= row_.nseg && sections_.has(p.group))
            cut_marks(p, (cut.top + cut.bottom) / 2.0f);
        ends_.bottom = bottom;
        span_ends(p);
    }

    // The outline down to the shaft's end; the base below it is drawn apart.
    void outline(const Piece& p, std::vector<Span> spans, bool shortened)
    {
        const float shaft = row_.shaft();
        const float z0 = p.depth - p.length;
        if (z0 > shaft) return;
        if (p.depth > shaft) {
            Span& last = spans.back();
            last.bottom = shortened ? last.bottom + row_.HB() : spans.front().top - (shaft - z0);
        }
        pile_pen::outline();
        for (const Span& sp : spans)
            for (const float x : {-row_.D / 2.0f, row_.D / 2.0f}) PH_LINE(x, sp.top, x, sp.bottom);
    }

    void bars(const Piece& p, const std::vector<Span>& spans)
    {
        if (p.group > row_.nseg || !sections_.has(p.group)) return;
        pile_pen::bar();
        for (const pile_sections::BarPoint& b : sections_.bars_of(p.group))
            if (b.y >= kFront)
                for (const Span& sp : spans) PH_LINE(b.x, sp.top, b.x, sp.bottom);
    }

    // Stirrups at the zone's spacing, carrying the part of a spacing left over
    // from one piece to the next; a shortened piece shows those outside its
    // gap.  The piece that ends a zone takes none below its end, where the
    // zone and its bars have ended: what is left over stays in the carry.
    void stirrups(const Piece& p, float drawn, const std::vector<Span>& spans)
    {
        if (p.zone > row_.nz || !row_.zone(p.zone).has_stirrups()) return;
        const float pitch = static_cast<float>(row_.zone(p.zone).spacing);
        int32_t n = rt::NINT(drawn / pitch - 0.0001f);
        carry_ += drawn - static_cast<float>(n) * pitch;
        const int32_t more = rt::NINT(carry_ / pitch - 0.0001f);
        if (more > 0) {
            n += more;
            carry_ -= static_cast<float>(more) * pitch;
        }
        if (p.zone_ends) {
            const int32_t fit = rt::INT((stirrup_y_ - spans.back().bottom) / pitch + 0.0001f);
            if (n > fit) {
                carry_ += static_cast<float>(n - fit) * pitch;
                n = fit;
            }
        }
        n = std::clamp(n, 0, kMaxStirrups);
        pile_pen::cage();
        const float gap_top = spans.front().bottom, gap_bottom = spans.back().top;
        for (int32_t i = 0; i < n; ++i) {
            stirrup_y_ -= pitch;
            if (spans.size() > 1 && stirrup_y_ < gap_top && stirrup_y_ > gap_bottom) continue;
            stirrup(stirrup_y_, pitch);
        }
    }

    void stirrup(float y, float pitch) const
    {
        const float a = w2_ / 2.0f;
        if (row_.stirrup_style == 1) {
            PH_LINE(-a, y + pitch / 2.0f, a, y);
            PH_LINE(-a, y + pitch / 2.0f, a, y + pitch);
        } else {
            PH_LINE(-a, y, a, y);
        }
    }

    // The cut marks of group j's section beside its first piece, and the
    // stirrup label in that section.
    void cut_marks(const Piece& p, float yc) const
    {
        const float r = row_.D / 2.0f;
        const std::string number = pile_sections::number_text(p.group);
        pile_pen::section_mark();
        PH_LINE(-50.0f - r, yc + 20.0f, -150.0f - r, yc + 20.0f);
        PH_LINE(r + 50.0f, yc + 20.0f, r + 150.0f, yc + 20.0f);
        pile_text(number, -100.0f - r, yc + 30.0f, s_);
        pile_text(number, r + 100.0f, yc + 20.0f, s_);
        if (p.zone > row_.nz || !row_.zone(p.zone).has_stirrups()) return;
        const pile_row::StirrupZone& z = row_.zone(p.zone);
        const float qx = 0.9396926f * w1_ / 2.0f;
        const float qy = sections_.y(p.group) - 0.34202012f * w1_ / 2.0f;
        pile_pen::annotation();
        PH_LINE(qx, qy, qx + 500.0f, qy);
        TXT_BARSP(z.diameter, z.spacing, qx + 300.0f, qy + 10.0f, 0.0f, z.grade, s_);
    }

    // The ticks, lengths and labels of the groups and zones ending here.
    void span_ends(const Piece& p)
    {
        const float y = ends_.bottom;
        const float h = s_ / 2.0f;
        pile_pen::annotation();
        if (p.group_ends) PH_LINE(xr_, y, xr_ + 360.0f, y);
        if (p.zone_ends) PH_LINE(xl_, y, xl_ + 360.0f, y);
        if (p.group_ends) group_texts(p.group, (top_group_ + y) / 2.0f);
        if (p.zone_ends) zone_texts(p.zone, (top_zone_ + y) / 2.0f);
        pile_pen::annotation_wide();
        if (p.group_ends) {
            pile_slash(xr_ + 300.0f, y, h, true);
            top_group_ = ends_.group_tick = y;
        }
        if (p.zone_ends) {
            pile_slash(xl_ + 200.0f, y, h, true);
            top_zone_ = ends_.zone_tick = y;
        }
    }

    void group_texts(int j, float y) const
    {
        length_text(row_.group(j).length, xr_ + 300.0f, y);
        const pile_row::BarGroup& g = row_.group(j);
        if (j <= row_.nseg && g.has_bars()) TXT_BARN(g.count, g.diameter, xr_ + 450.0f, y, g.grade, 90.0f, s_);
    }

    void zone_texts(int k, float y) const
    {
        length_text(row_.zone(k).length, xl_ + 200.0f, y);
        const pile_row::StirrupZone& z = row_.zone(k);
        if (k <= row_.nz && z.has_stirrups())
            TXT_BARSP(z.diameter, z.spacing, xl_ + 220.0f + 3.0f * s_, y, 90.0f, z.grade, s_);
    }

    void length_text(float length, float x, float y) const
    {
        const int32_t v = rt::NINT(length);
        if (v == 0) return;
        pile_pen::annotation();
        pile_length_text(v, x, y, s_, 90.0f);
    }

    const PileRow& row_;
    const pile_sections::Sections& sections_;
    float s_, xr_, xl_, w1_, w2_;
    float stirrup_y_ = 0.0f, carry_ = 0.0f;
    float top_group_ = 0.0f, top_zone_ = 0.0f;
    Ends ends_;
};

} // namespace

float right_column(const PileRow& row) { return row.WB / 2.0f + 450.0f; }
float left_column(const PileRow& row) { return -550.0f - row.WB / 2.0f; }

Ends draw_elevation(const PileRow& row, const pile_sections::Sections& sections, float s)
{
    return Walker(row, sections, s).walk();
}

} // namespace pile_elevation
