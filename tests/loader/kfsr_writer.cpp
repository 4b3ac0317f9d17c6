/*
 * Builds model files for the reader tests in memory, from a spec that holds both the values and
 * the layout to write them in. form_at derives the layout from a date and a variant, sample_spec
 * fills in values that suit it, and write_kfsr runs through the parts in slot order. Items are
 * gathered in a Stmt, which the Writer appends on a record boundary after noting the part's first
 * record in the slot table at the front. The layout branches look at the spec's form, not its
 * version, so changing the date alone keeps the old layout.
 */
#include "kfsr_writer.h"

#include <bit>
#include <cstring>
#include <string_view>

namespace kfsr_test {

namespace {

// One statement: items back to back, little-endian, padded to whole records
// of 4 bytes; a statement of no items still takes one record.
class Stmt {
public:
    Stmt& i(int32_t v) { return put(static_cast<uint32_t>(v), 4); }
    Stmt& r(float v) { return put(std::bit_cast<uint32_t>(v), 4); }
    // The cast to uint16_t keeps the bits of a negative value: -50 becomes 0xFFCE and is stored as
    // CE FF. Two shorts share a record, so after an odd number of them the next item starts in the
    // middle of one.
    Stmt& s(int16_t v) { return put(static_cast<uint16_t>(v), 2); }
    Stmt& ints(const std::vector<int32_t>& v)
    {
        for (int32_t x : v) i(x);
        return *this;
    }
    Stmt& reals(const std::vector<float>& v)
    {
        for (float x : v) r(x);
        return *this;
    }
    // Text takes exactly N bytes: a longer one is cut, a shorter one filled up with blanks, so an
    // empty text gives N blanks.
    Stmt& t(std::string_view text, std::size_t n)
    {
        for (std::size_t k = 0; k < n; ++k) b_.push_back(k < text.size() ? text[k] : ' ');
        return *this;
    }
    // The words of a record whose fields are all 4 bytes.
    template <class T>
    Stmt& words(const T& rec)
    {
        // Without this a type of, say, 6 bytes would get an array of one word, and the copy below
        // would run past its end.
        static_assert(sizeof(T) % 4 == 0);
        int32_t w[sizeof(T) / 4];
        std::memcpy(w, &rec, sizeof rec);
        for (int32_t v : w) i(v);
        return *this;
    }
    std::string bytes() const
    {
        std::string out = b_;
        // Rounds up to a multiple of 4: 30 bytes become 32, while 32 stay 32. The padding goes
        // into the copy, so the statement itself can still be added to.
        out.resize(out.empty() ? 4 : (out.size() + 3) / 4 * 4, '\0');
        return out;
    }

private:
    Stmt& put(uint32_t v, int n)
    {
        for (int k = 0; k < n; ++k) b_.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
        return *this;
    }
    std::string b_;
};

class Writer {
public:
    // The slot table comes first and is zero throughout; a part that is left out keeps 0 in its
    // slot.
    explicit Writer(int slots) : file_(4 * static_cast<std::size_t>(slots), '\0') {}

    // Records are numbered from 1, so after a table of 31 slots (124 bytes) the first free record
    // is 32. The division is exact because the table and the appended statements are whole
    // records.
    int32_t next() const { return static_cast<int32_t>(file_.size() / 4 + 1); }
    int32_t put(const Stmt& s)
    {
        const int32_t at = next();
        file_ += s.bytes();
        return at;
    }
    // Slot K gives record REC.
    void slot(int k, int32_t rec) { std::memcpy(&file_[4 * static_cast<std::size_t>(k - 1)], &rec, 4); }
    // Slot K starts here.
    void start(int k) { slot(k, next()); }
    // Slot K is the one statement S.
    void section(int k, const Stmt& s)
    {
        start(k);
        put(s);
    }
    const std::string& bytes() const { return file_; }

private:
    std::string file_;
};

template <class T>
int32_t n_of(const std::vector<T>& v) { return static_cast<int32_t>(v.size()); }

// One statement for each member, in the order section, nodes, grid line, eccentricity. An empty
// list writes nothing here, whereas an empty block still takes up a record.
void placements(Writer& w, const std::vector<Placement>& list)
{
    for (const Placement& p : list) w.put(Stmt().i(p.section).i(p.node1).i(p.node2).i(p.net).i(p.ecc));
}

// Block order: node 1, node 2, section, eccentricity, grid line.
Stmt member_block(const std::vector<Placement>& list, bool shorts)
{
    Stmt s;
    for (const Placement& p : list) {
        // As shorts a member takes 10 bytes, so two of them fill 5 records and three need 30 bytes
        // and 2 of padding. A value outside 16 bits would lose its upper half.
        for (int32_t v : {p.node1, p.node2, p.section, p.ecc, p.net}) shorts ? s.s(static_cast<int16_t>(v)) : s.i(v);
    }
    return s;
}

void wall_kind(Writer& w, int slot, const std::vector<float>& thickness, const std::vector<Placement>& placed,
               bool blocks, bool shorts)
{
    w.start(slot);
    for (float t : thickness) w.put(Stmt().r(t));
    if (blocks) {
        w.put(member_block(placed, shorts));
    } else {
        placements(w, placed);
    }
}

// The order here is not that of generation 4: the type comes first, b1_wlb stands before h1_wlh,
// and bwall, extra and flag are not carried. The two end values make the difference between 11 and
// 13.
Stmt& block_strip_section(Stmt& s, const StripSection& x, int values)
{
    s.i(x.type).i(x.b).i(x.h).i(x.b1_wlb).i(x.h1_wlh).r(x.bottom).i(x.ec).i(x.zj_btop4).i(x.gj).i(x.wlzj_hall)
        .i(x.wlgj_btop6);
    if (values == 13) s.i(x.hendl).i(x.hendr);
    return s;
}

void strip_footings(Writer& w, const KfsrSpec& m)
{
    w.start(12);
    const Form& f = m.form;
    // Generation 4 gives a section a statement of its own with 14 values, 15 with the extra one
    // and 16 with the flag. The extra value goes before the two end values and the flag after
    // them, so neither can simply be appended. Placed footings follow as members instead of
    // section pairs.
    if (f.strip_generation == 4) {
        for (const StripSection& x : m.strip_sections) {
            Stmt s;
            s.i(x.bwall).i(x.type).i(x.b).i(x.h).i(x.h1_wlh).i(x.b1_wlb).r(x.bottom).i(x.ec).i(x.zj_btop4).i(x.gj)
                .i(x.wlzj_hall).i(x.wlgj_btop6);
            if (f.strip_extra) s.r(x.extra);
            s.i(x.hendl).i(x.hendr);
            if (f.strip_flag) s.i(x.flag);
            w.put(s);
        }
        placements(w, m.strip_footings);
        return;
    }
    const int values = f.strip_generation == 2 ? 11 : 13;
    Stmt sections;
    for (const StripSection& x : m.strip_sections) block_strip_section(sections, x, values);
    Stmt pairs;
    for (const StripPair& p : m.strip_pairs) pairs.i(p.section).i(p.ecc);
    // As the items are all 4 bytes, one statement or two give the same bytes while both lists are
    // filled. They differ on an empty list: with no pairs, generation 3 adds nothing, and the
    // other generations add a record of zeros.
    if (f.strip_generation == 3) {
        for (const StripPair& p : m.strip_pairs) sections.i(p.section).i(p.ecc);
        w.put(sections);
    } else {
        w.put(sections);
        w.put(pairs);
    }
}

void beam_kind(Writer& w, int slot, const std::vector<BeamSection>& sections, const std::vector<Placement>& placed,
               bool blocks)
{
    w.start(slot);
    Stmt all;
    for (const BeamSection& b : sections) {
        Stmt one;
        // The same five words go into both statements: `one` is new for the section at hand, `all`
        // grows over the whole list. The form decides which of them is written.
        for (Stmt* s : {&all, &one}) s->i(b.value[0]).i(b.value[1]).i(b.value[2]).i(b.value[3]).r(b.real);
        if (!blocks) w.put(one);
    }
    if (blocks) {
        w.put(all);
        w.put(member_block(placed, false));
    } else {
        placements(w, placed);
    }
}

void fbeams_and_slab_bands(Writer& w, const KfsrSpec& m)
{
    const Form& f = m.form;
    w.start(15);
    Stmt all;
    for (const FBeamSection& b : m.fbeam_sections) {
        Stmt one;
        for (Stmt* s : {&all, &one}) {
            for (int32_t v : b.value) s->i(v);
            s->r(b.real);
        }
        // The seventh value goes into the single statement alone, so a block file would drop it.
        // form_at keeps the two apart: blocks end in 2002 and the seventh value starts with
        // 20080306.
        if (f.fbeam_seventh) one.i(b.seventh);
        if (!f.blocks) w.put(one);
    }
    if (!f.blocks) {
        placements(w, m.fbeams);
        placements(w, m.slab_band_members);
        return;
    }
    w.put(all);
    Stmt beams;
    // This block has an order of its own, with the section first and the eccentricity before the
    // grid line; member_block would put the values in the wrong places.
    for (const Placement& p : m.fbeams) beams.i(p.section).i(p.node1).i(p.node2).i(p.ecc).i(p.net);
    w.put(beams);
    Stmt bands;
    // A band has four words here: a 0 where the section would be, and no eccentricity. A section
    // number given in the spec is lost in this form.
    for (const Placement& p : m.slab_band_members) bands.i(0).i(p.node1).i(p.node2).i(p.net);
    w.put(bands);
}

void piles_and_caps(Writer& w, const KfsrSpec& m)
{
    w.start(16);
    Stmt types;
    for (const KfPileType& t : m.pile_types) types.words(t);
    w.put(types);
    Stmt piles;
    for (const PileSpec& p : m.piles) piles.r(p.x).r(p.y).i(p.type).r(p.angle).r(p.length);
    w.put(piles);
    w.start(17);
    for (const CapTypeSpec& c : m.cap_types) {
        Stmt head;
        head.i(c.shape).i(c.subtype).i(n_of(c.heights)).r(c.bottom).i(n_of(c.rows));
        for (int32_t h : c.heights) head.i(h);
        w.put(head);
        for (const KfCapPile& p : c.rows) w.put(Stmt().i(p.type).r(p.u).r(p.v).r(p.angle));
        Stmt outline;
        // The head above counts the heights and the pile rows, but nothing written gives the
        // number of outline values. The spec must therefore keep them in step with its shape and
        // heights: the sample's rectangle has two heights and two steps of four corners, which
        // makes 16 reals.
        if (c.shape == 0) {
            outline.reals(c.diameters);
        } else {
            for (const auto& step : c.corners) {
                for (const auto& xy : step) outline.r(xy[0]).r(xy[1]);
            }
        }
        w.put(outline);
    }
    Stmt caps;
    for (const PlacedCapSpec& c : m.caps) caps.i(c.node).i(c.type).r(c.dx).r(c.dy).r(c.angle).r(c.value);
    w.put(caps);
}

void rafts(Writer& w, const KfsrSpec& m)
{
    w.start(18);
    Stmt sections;
    for (const RaftSection& s : m.raft_sections) {
        sections.r(s.thickness).r(s.bottom).i(s.value3);
        if (m.form.raft_sections5) sections.r(s.value4).r(s.edge_thickness);
    }
    w.put(sections);
    for (const RaftSpec& r : m.rafts) {
        w.put(Stmt().i(r.section).i(n_of(r.vertices)).i(r.link));
        Stmt v;
        for (const auto& e : r.vertices) {
            v.i(e[0]).i(e[1]);
            if (m.form.raft_edge2) v.i(e[2]);
        }
        w.put(v);
    }
}

void kinds_params_and_loads(Writer& w, const KfsrSpec& m)
{
    w.section(19, Stmt().ints(m.node_kinds).ints(m.line_kinds));
    w.start(20);
    // The counted form names the node in each entry, so nodes may be skipped. The older form
    // writes neither a count nor a node, just the kind and the first six values, so an entry's
    // position is all that ties it to a node.
    if (m.form.counted_params) {
        w.put(Stmt().i(n_of(m.footing_params)));
        for (const FootingParams& p : m.footing_params) {
            Stmt s;
            s.i(p.node).r(p.lead).i(p.kind);
            for (float v : p.value) s.r(v);
            w.put(s);
        }
    } else {
        for (const FootingParams& p : m.footing_params) {
            Stmt s;
            s.i(p.kind);
            for (int k = 0; k < 6; ++k) s.r(p.value[static_cast<std::size_t>(k)]);
            w.put(s);
        }
    }
    // Without coefficients the file has no load part: slot 21 stays 0 and loads given in the spec
    // are not written.
    if (m.form.coefficients == 0) return;
    w.start(21);
    w.put(Stmt().i(n_of(m.node_loads)));
    w.put(Stmt().i(n_of(m.line_loads)));
    for (int k = 0; k < m.form.coefficients; ++k) w.put(Stmt().r(m.coefficients[static_cast<std::size_t>(k)]));
    for (const NodeLoad& l : m.node_loads) {
        Stmt s;
        s.i(l.node).i(l.code);
        for (float v : l.value) s.r(v);
        w.put(s);
    }
    for (const LineLoad& l : m.line_loads) {
        Stmt s;
        s.i(l.net).i(l.code);
        for (float v : l.value) s.r(v);
        w.put(s);
    }
}

void project_values(Writer& w, const KfsrSpec& m)
{
    const Form& f = m.form;
    w.start(22);
    Stmt params;
    // The form sets the number of words, not the spec: a longer list is cut and a shorter one
    // filled with zeros, so 44 values in a form of 100 are followed by 56 zeros.
    for (int k = 0; k < f.params; ++k) params.i(k < n_of(m.params) ? m.params[static_cast<std::size_t>(k)] : 0);
    w.put(params);
    w.start(23);
    const CDZFILE_t& g = m.geology;
    w.put(Stmt().i(g.LOADED).t(std::string_view(g.DZNAME, sizeof g.DZNAME), 40).r(g.DZX0).r(g.DZY0).r(g.DZXC)
              .r(g.DZYC).r(g.DZANG));
    if (f.line_values) {
        w.start(24);
        Stmt s;
        for (const auto& v : m.line_values) {
            for (int16_t x : v) s.s(x);
        }
        w.put(s);
    }
    if (f.section_table_again) {
        w.start(25);
        Stmt s;
        for (const KfSection& x : m.column_sections) {
            s.s(x.kind).s(x.b).s(x.h);
            for (int16_t v : x.reserved) s.s(v);
        }
        w.put(s);
    }
    // With no footing kinds the slot stays 0 instead of pointing at an empty record; the cap
    // offsets below do the same when there are no cap types.
    if (f.kind_values && !m.footing_kinds.empty()) w.section(26, Stmt().ints(m.kind_values));
    if (f.column_flags) w.section(27, Stmt().ints(m.column_flags));
    if (f.raft_loads > 0) {
        w.start(28);
        Stmt three, fourth;
        // The comma keeps both statements inside the loop. The fourth loads are not mixed in with
        // the others: two rafts a and b give a0 a1 a2 b0 b1 b2 and then a3 b3.
        for (const RaftSpec& r : m.rafts) three.r(r.loads[0]).r(r.loads[1]).r(r.loads[2]), fourth.r(r.loads[3]);
        w.put(three);
        if (f.raft_loads == 4) w.put(fourth);
    }
    if (f.cap_offsets && !m.cap_types.empty()) {
        w.start(29);
        Stmt s;
        for (const CapTypeSpec& c : m.cap_types) s.i(c.offset_x).i(c.offset_y);
        w.put(s);
    }
    if (f.line_params) w.section(30, Stmt().reals(m.line_params));
}

void column_caps_and_bands(Writer& w, const KfsrSpec& m)
{
    const Form& f = m.form;
    if (f.column_cap_fields > 0) {
        w.start(31);
        w.put(Stmt().i(n_of(m.column_cap_types)));
        for (const auto& t : m.column_cap_types) w.put(Stmt().i(t[0]).i(t[1]).i(t[2]).i(t[3]));
        w.put(Stmt().i(n_of(m.column_caps)));
        for (const ColumnCap& c : m.column_caps) {
            // A placed cap grows from node and type to node, column and type, and then takes the
            // value at the end. The column is put in the middle, so the type moves from the second
            // word to the third.
            Stmt s;
            s.i(c.node);
            if (f.column_cap_fields >= 3) s.i(c.column);
            s.i(c.type);
            if (f.column_cap_fields == 4) s.r(c.value);
            w.put(s);
        }
        // The factors have no slot and follow the last column cap, one record per raft. They lie
        // inside the branch for slot 31, so a form with factors but no column caps would not write
        // them.
        if (f.raft_factors) {
            for (const RaftSpec& r : m.rafts) w.put(Stmt().r(r.factor));
        }
    }
    // Slot 32 exists in the long table alone. With 31 slots its place would be bytes 124 to 127,
    // the record that holds the version, and setting it would overwrite that.
    if (f.slots == 100 && !m.slab_bands.empty()) {
        w.start(32);
        w.put(Stmt().i(n_of(m.slab_bands)));
        for (const SlabBand& b : m.slab_bands) w.put(Stmt().words(b));
    }
}

void names_polygons_and_bars(Writer& w, const KfsrSpec& m)
{
    const auto names = [&](const std::vector<std::string>& list, int32_t n) {
        Stmt s;
        for (int32_t k = 0; k < n; ++k) s.t(k < n_of(list) ? list[static_cast<std::size_t>(k)] : "", 20);
        w.put(s);
    };
    // The names get no slot: they start right after the slab bands, or after slot 31's part if
    // there are none, so nothing may be written in between. The order of the lists is not that of
    // their count items; caps (29) come before pile types (27).
    if (m.form.names) {
        std::vector<std::string> caps, piles;
        for (const CapTypeSpec& c : m.cap_types) caps.push_back(c.name);
        names(m.footing_names, m.count(16));
        names(m.strip_names, m.count(18));
        names(m.ring_names, m.count(22));
        names(m.ground_names, m.count(20));
        names(m.fbeam_names, m.count(24));
        names(caps, m.count(29));
        names(m.pile_type_names, m.count(27));
    }
    if (!m.form.polygons) return;
    if (!m.polygon_block.empty()) {
        w.start(34);
        for (int32_t v : m.polygon_block) w.put(Stmt().i(v));
    }
    w.start(35);
    Stmt bars;
    for (const CapTypeSpec& c : m.cap_types) bars.t(c.bar_x, 16).t(c.bar_y, 16);
    w.put(bars);
}

} // namespace

// An entry in `counts` replaces the number derived from the list, so a test can write a count that
// disagrees with the data. The lists themselves are still written whole, except for the names,
// whose number is taken from here.
int32_t KfsrSpec::count(int item) const
{
    if (const auto it = counts.find(item); it != counts.end()) return it->second;
    switch (item) {
    case 1: return n_of(nodes);
    case 2: return item2;
    case 3: return item3;
    case 4: return n_of(arcs);
    case 5: return n_of(line_index);
    case 6: return item6;
    case 7: return n_of(grid_lines);
    case 8: return n_of(column_pairs);
    case 9: return n_of(columns);
    case 10: return n_of(wall_thickness);
    case 11: return n_of(walls);
    case 12: return n_of(full_wall_thickness);
    case 13: return n_of(full_walls);
    case 14: return n_of(kcl);
    case 15: return item15;
    case 16: return n_of(footing_kinds);
    case 17: return item17;
    case 18: return n_of(strip_sections);
    case 19: return n_of(strip_footings);
    case 20: return n_of(ground_sections);
    case 21: return n_of(ground_beams);
    case 22: return n_of(ring_sections);
    case 23: return n_of(ring_beams);
    case 24: return n_of(fbeam_sections);
    case 25: return n_of(fbeams);
    case 26: return n_of(slab_band_members);
    case 27: return n_of(pile_types);
    case 28: return n_of(piles);
    case 29: return n_of(cap_types);
    case 30: return n_of(caps);
    case 31: return n_of(raft_sections);
    case 32: return n_of(rafts);
    case 33: return item33;
    default: return 0;
    }
}

std::string write_kfsr(const KfsrSpec& m)
{
    const Form& f = m.form;
    Writer w(f.slots);
    w.start(1);
    w.put(Stmt().i(m.version));
    w.start(2);
    w.put(Stmt().t(m.project, 20));
    w.start(3);
    Stmt counts;
    for (int k = 1; k <= 33; ++k) counts.i(m.count(k));
    w.put(counts);
    w.start(4);
    Stmt nodes;
    for (const KfNodeXY& n : m.nodes) nodes.r(n.x).r(n.y);
    w.put(nodes);
    w.start(5);
    Stmt arcs;
    // Arcs and line table share one statement without padding between them. With the sample's
    // three arcs the table starts at byte 6, and the total of 22 bytes is padded to 24.
    for (int16_t a : m.arcs) arcs.s(a);
    arcs.ints(m.line_index);
    w.put(arcs);
    w.start(6);
    for (const auto& g : m.grid_lines) w.put(Stmt().i(g[0]).i(g[1]).i(g[2]));
    w.start(7);
    Stmt pairs, columns, sections;
    for (const KfSectionSize& p : m.column_pairs) pairs.r(p.width).r(p.height);
    for (const KfColumn& c : m.columns) columns.s(c.node).s(c.section).s(c.dx).s(c.dy).s(c.angle);
    for (const KfSection& x : m.column_sections) {
        sections.s(x.kind).s(x.b).s(x.h);
        for (int16_t v : x.reserved) sections.s(v);
    }
    w.put(pairs);
    // Columns are 10 bytes each, so three end at byte 30. Being a statement of their own they are
    // padded to 32, and the sections after them start on a record; joined together, the sections
    // would lie 2 bytes earlier.
    w.put(columns);
    w.put(sections);
    wall_kind(w, 8, m.wall_thickness, m.walls, f.blocks, true);
    wall_kind(w, 9, m.full_wall_thickness, m.full_walls, f.blocks, false);
    w.start(10);
    Stmt kcl;
    // The view is given its length of 32, so zero bytes inside the entry are copied and do not end
    // it.
    for (const auto& e : m.kcl) kcl.t(std::string_view(reinterpret_cast<const char*>(e.data()), 32), 32);
    kcl.ints(m.column_values);
    w.put(kcl);
    w.start(11);
    Stmt kinds;
    for (const FootingType& t : m.footing_kinds) kinds.words(t);
    w.put(kinds);
    // Without footing kinds the node table is left out altogether, even if the spec has entries
    // for it; the empty kinds statement still takes its one record.
    if (!m.footing_kinds.empty()) {
        Stmt at_nodes;
        for (const FootingAtNode& a : m.node_footings) at_nodes.words(a);
        w.put(at_nodes);
    }
    strip_footings(w, m);
    beam_kind(w, 13, m.ground_sections, m.ground_beams, f.blocks);
    beam_kind(w, 14, m.ring_sections, m.ring_beams, f.blocks);
    fbeams_and_slab_bands(w, m);
    piles_and_caps(w, m);
    rafts(w, m);
    kinds_params_and_loads(w, m);
    project_values(w, m);
    column_caps_and_bands(w, m);
    names_polygons_and_bars(w, m);
    return w.bytes();
}

Form form_at(int32_t date, int32_t variant)
{
    Form f;
    f.slots = date < 20031016 ? 31 : 100;
    f.blocks = variant == 1 ? date <= 20021008 : date <= 20020918;
    // The first match wins, so variant 1 has generation 1 up to 20021008 whatever the later limits
    // say. Otherwise 20010222 is the last day of generation 2, 20011127 the last of generation 3,
    // and 20011128 gives 4.
    f.strip_generation = variant == 1 && date <= 20021008 ? 1 : date <= 20010222 ? 2 : date <= 20011127 ? 3 : 4;
    f.strip_extra = date >= 20021202;
    f.strip_flag = date >= 20040318;
    f.fbeam_seventh = date >= 20080306;
    f.raft_sections5 = date >= 20040827;
    f.raft_edge2 = date >= 20030510;
    // The count of 14 holds for a single day: 20020917 gives 11, 20020918 gives 14 and 20020919
    // gives 15. Before 20011127 the 0 also drops the whole load part.
    f.coefficients = date < 20011127 ? 0 : date < 20020918 ? 11 : date == 20020918 ? 14 : 15;
    f.params = date < 20011119 ? 44 : date <= 20030610 ? 45 : 100;
    f.counted_params = date >= 20040426;
    f.line_values = date >= 19981130;
    f.section_table_again = date >= 19990224;
    f.kind_values = date >= 19990622;
    f.column_flags = date >= 20000601;
    f.raft_loads = date < 20001124 ? 0 : date < 20060227 ? 3 : 4;
    f.cap_offsets = date >= 20010222;
    f.line_params = date >= 20020429;
    f.column_cap_fields = date < 20030509 ? 0 : date <= 20030605 ? 2 : date <= 20031222 ? 3 : 4;
    f.raft_factors = date >= 20030804;
    f.names = date >= 20031222;
    f.polygons = date >= 20040812;
    return f;
}

} // namespace kfsr_test

namespace kfsr_test {

namespace {

Placement member(int32_t section, int32_t n1, int32_t n2, int32_t net, int32_t ecc) { return {section, n1, n2, net, ecc}; }

} // namespace

// Section and node numbers in the lists count from 1 and refer to the other lists, so these have
// to be changed together: without the second wall thickness, the second wall would name a section
// that is not there.
KfsrSpec sample_spec(int32_t date, int32_t variant)
{
    KfsrSpec m;
    m.version = date;
    m.form = form_at(date, variant);
    const Form& f = m.form;
    m.project = "SAMPLE";
    m.item2 = 7, m.item3 = -3, m.item6 = 11, m.item15 = 5, m.item17 = 42, m.item33 = 9;
    m.nodes = {{0, 0}, {6000, 0}, {6000, 4500}, {0, 4500}};
    m.arcs = {-1, 3, 250};  // an odd count: the per-line table starts inside a record
    m.line_index = {1, 0, 0, 0};
    m.grid_lines = {{1, 2, 1}, {2, 3, 1}, {3, 4, 2}, {4, 1, 2}};
    m.column_pairs = {{400, 500}, {600, 600}};
    m.column_sections = {{1, 400, 500, {0, 0, 0, 0, 0, 0, 7}}, {2, 600, 600, {1, 2, 3, 4, 5, 6, 8}}};
    m.columns = {{1, 1, 0, 0, 0}, {2, 2, 50, -50, 90}, {3, 1, 0, 0, 45}};
    m.wall_thickness = {240, 370};
    m.walls = {member(1, 1, 2, 1, 0), member(2, 2, 3, 2, -60)};
    // Two thicknesses for one placed full wall: the two counts differ.
    m.full_wall_thickness = {300, 250};
    m.full_walls = {member(1, 3, 4, 3, 0)};
    m.kcl.resize(2);
    // The first entry starts with a zero byte and the second has bytes above 0x7F, so a reader
    // that treated the 32 bytes as text could show up by changing them.
    for (std::size_t k = 0; k < 32; ++k) m.kcl[0][k] = static_cast<unsigned char>(k), m.kcl[1][k] = 0xA0;
    m.column_values = {1, 0, 1};
    FootingType kind{};
    kind.kind = 2, kind.a[0] = 2000, kind.b[0] = 1800, kind.h[0] = 500, kind.nsteps = 1, kind.base = -2.5f;
    kind.top_dx = 25;
    m.footing_kinds = {kind};
    m.node_footings = {{1, 0, 0, 0}, {0, 0, 0, 0}, {-1, 10, 20, 30}, {1, 5, 6, 90}};
    StripSection s1{};
    s1.type = 1, s1.b = 1200, s1.h = 300, s1.h1_wlh = 150, s1.b1_wlb = 240, s1.bottom = -1.8f, s1.ec = 100;
    s1.zj_btop4 = 12, s1.gj = 10, s1.wlzj_hall = 8, s1.wlgj_btop6 = 6, s1.hendl = 0, s1.hendr = 0;
    StripSection s2 = s1;
    s2.type = 3, s2.b = 1500, s2.hendl = 200, s2.hendr = 250;
    if (f.strip_generation == 4) {
        s1.bwall = 240, s2.bwall = 370;
        if (f.strip_extra) s1.extra = 0.5f, s2.extra = 1.5f;
        if (f.strip_flag) s1.has_flag = s2.has_flag = true, s2.flag = 1;
        m.strip_footings = {member(1, 1, 2, 1, 0), member(2, 3, 4, 3, 30)};
    } else {
        // Generation 2 does not write the two end values, so they are cleared to match what the
        // file holds. The third pair is -2 in generation 3 and 0 in the others.
        if (f.strip_generation == 2) s2.hendl = s2.hendr = 0;
        m.strip_pairs = {{1, 0}, {2, 30}, {f.strip_generation == 3 ? -2 : 0, 0}, {0, 0}};
    }
    m.strip_sections = {s1, s2};
    m.ground_sections = {{{300, 600, 4, 8}, -1.2f}};
    m.ground_beams = {member(1, 1, 3, 0, 0)};
    m.ring_sections = {{{240, 240, 3, 6}, 0.0f}, {{370, 240, 5, 7}, 3.0f}};
    m.ring_beams = {member(2, 2, 4, 0, 15)};
    m.fbeam_sections = {{{500, 1000, 300, 200, 400}, -2.0f, f.fbeam_seventh && !f.blocks ? 120 : 0}};
    m.fbeams = {member(1, 1, 2, 1, 50)};
    m.slab_band_members = {{f.blocks ? 0 : 1, 3, 4, 3, 0}};
    m.pile_types = {{600, 0, 25.5f, 102, {0, 0, 0, 0}}, {400, 400, 12.0f, 1, {1, 2, 3, 4}}};
    m.pile_type_names = {"ZH-600", "FZ-400"};
    m.piles = {{100, 200, 1, 0.5f, 18.0f}, {-300, 400, 2, 0.0f, 22.5f}};
    CapTypeSpec rect;
    rect.shape = 2, rect.subtype = 11, rect.bottom = -2.0f, rect.heights = {800, 400};
    rect.rows = {{1, -600, 0, 0}, {1, 600, 0, 0}};
    rect.corners = {{{-1000, -500}, {1000, -500}, {1000, 500}, {-1000, 500}},
                    {{-600, -300}, {600, -300}, {600, 300}, {-600, 300}}};
    rect.offset_x = 100, rect.offset_y = 50;
    rect.name = "CT-2", rect.bar_x = "B12@150", rect.bar_y = "4B20";
    CapTypeSpec round;
    round.shape = 0, round.bottom = -1.5f, round.heights = {700}, round.rows = {{1, 0, 0, 0}};
    round.diameters = {1400};
    round.name = "CT-1", round.bar_x = "A10@200", round.bar_y = "A10@200";
    CapTypeSpec triangle;
    triangle.shape = -3, triangle.bottom = -1.8f, triangle.heights = {900};
    triangle.rows = {{2, 0, 500, 0}, {2, -433, -250, 0}, {2, 433, -250, 0}};
    triangle.corners = {{{0, 1200}, {-1039, -600}, {1039, -600}}};
    triangle.name = "CT-3";
    m.cap_types = {rect, round, triangle};
    if (!f.cap_offsets) m.cap_types[0].offset_x = m.cap_types[0].offset_y = 0;
    if (!f.names) {
        for (CapTypeSpec& c : m.cap_types) c.name.clear();
    }
    m.caps = {{2, 1, 0, 0, 0.0f, 12.0f}, {3, 2, 100, -100, 1.57f, 15.0f}, {4, -1, 0, 0, 0.0f, 0.0f}};
    RaftSection r1{400, -1.5f, 1, 0, 0};
    if (f.raft_sections5) r1.value4 = 2.5f, r1.edge_thickness = 300;
    m.raft_sections = {r1};
    RaftSpec raft;
    raft.section = 1, raft.link = 0;
    raft.vertices = {{1, 100, 150}, {2, 100, 150}, {3, 0, 0}, {4, -50, -80}};
    if (!f.raft_edge2) {
        // Older files carry two numbers per vertex, so the third is set equal to the second: {1,
        // 100, 150} becomes {1, 100, 100}.
        for (auto& v : raft.vertices) v[2] = v[1];
    }
    if (f.raft_factors) raft.factor = 1.25f;
    if (f.raft_loads >= 3) raft.loads = {10, 20, 30, f.raft_loads == 4 ? 40.0f : 0.0f};
    m.rafts = {raft};
    m.node_kinds = {1, 0, 100, 1};
    m.line_kinds = {1, 1, 2, 0};
    if (f.counted_params) {
        m.footing_params = {{1, 0.5f, 2, {1, 2, 3, 4, 5, 6, 7}}, {4, 0.7f, 1, {7, 6, 5, 4, 3, 2, 1}}};
    } else {
        // One entry per node in node order, since the older form writes no node numbers. The last
        // value is 0 because six values at most go into the file.
        for (int32_t i = 1; i <= 4; ++i) m.footing_params.push_back({i, 0.0f, i % 2, {1.0f * i, 2, 3, 4, 5, 6, 0}});
    }
    if (f.coefficients > 0) {
        for (int k = 0; k < f.coefficients; ++k) m.coefficients[static_cast<std::size_t>(k)] = 1.0f + 0.1f * k;
        m.node_loads = {{1, 201, {100, 1, 2, 3, 4}}, {3, 502, {0, 0, 50, 0, 0}}};
        m.line_loads = {{2, 101, {12.5f, 0, 1}}};
    }
    m.params.assign(static_cast<std::size_t>(f.params), 0);
    // Word n holds 999 + n, so a misplaced word shows by its value: word 45 is 1044 and word 51 is
    // 1050, which the values test expects. The words set below must come after this loop or it
    // would overwrite them.
    for (int k = 0; k < f.params; ++k) m.params[static_cast<std::size_t>(k)] = 1000 + k;
    // Words 50, 52 and 54 within their ranges, word 46 a real.
    if (f.params >= 46) m.params[45] = std::bit_cast<int32_t>(0.75f);
    if (f.params == 100) m.params[49] = std::bit_cast<int32_t>(2.0f), m.params[51] = 10, m.params[53] = 2;
    m.geology.LOADED = 1;
    std::memcpy(m.geology.DZNAME, "site.dz                                 ", 40);
    m.geology.DZX0 = 100, m.geology.DZY0 = 200, m.geology.DZXC = 3000, m.geology.DZYC = 4000, m.geology.DZANG = 15;
    if (f.line_values) m.line_values = {{1, 2, 3, 4, 5}, {0, 0, 0, 0, -1}, {6, 7, 8, 9, 10}, {0, 0, 0, 0, 0}};
    if (f.kind_values) m.kind_values = {77};
    if (f.column_flags) m.column_flags = {1, 0, 1, 0};
    if (f.line_params) m.line_params = {0.1f, 0.2f, 0.3f, 0.4f};
    if (f.column_cap_fields > 0) {
        m.column_cap_types = {{800, 800, 400, 1}, {1000, 900, 500, 2}};
        // Fields that the form does not write are 0 here: the column below three fields, the value
        // below four.
        m.column_caps = {{1, f.column_cap_fields >= 3 ? 1 : 0, 1, f.column_cap_fields == 4 ? 2.5f : 0.0f},
                         {3, f.column_cap_fields >= 3 ? 3 : 0, 2, 0.0f}};
    }
    if (f.slots == 100) m.slab_bands = {{1200, 6000, 200, 500, 50, 1.0f, 3000, 2250, 0}};
    if (f.names) {
        m.footing_names = {"J-1"};
        m.strip_names = {"TJ-A", "TJ-B"};
        m.ring_names = {"QL-1", "QL-2"};
        m.ground_names = {"DL-1"};
        m.fbeam_names = {"JL-1"};
    }
    // Two zero words are enough to set slot 34; an empty block would leave it at 0. A test that
    // wants real polygons replaces this list.
    if (f.polygons) m.polygon_block = {0, 0};
    return m;
}

} // namespace kfsr_test
