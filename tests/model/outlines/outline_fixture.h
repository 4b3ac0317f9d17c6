// The raft fixture with the host's pile, pile-type and pile-cap records, and
// foundation beams placed in the registry, for the outline and level tests
// and the pile drawers.
#pragma once

#include <cstring>

#include "host/kf_records.h"
#include "model/rafts/raft_fixture.h"
#include "model/registry/forcallc_registry.h"
#include "model/registry/forcallc_sections.h"
#include "model/sections/sec_lib.h"
#include "shared/model_cifbeam.h"

// Fills the host's global pile, pile-type, cap and beam tables for a test and empties them before
// and after it, so nothing carries over to the next. Numbers are one-based as in the host, and
// each table helper raises its table's count to the highest number given. Helpers write straight
// into the tables, so a test may overwrite a row between two calls of the code it checks.
class OutlineFixture : public RaftFixture {
protected:
    void SetUp() override
    {
        RaftFixture::SetUp();
        ClearPiles();
    }
    void TearDown() override
    {
        ClearPiles();
        RaftFixture::TearDown();
    }
    // The counts lie in the zeroed records, so the helpers start again from 0.
    static void ClearPiles()
    {
        std::memset(&CTYPEPILE, 0, sizeof CTYPEPILE);
        std::memset(&CIDAIS, 0, sizeof CIDAIS);
        std::memset(&CDAIS, 0, sizeof CDAIS);
        // The loop reaches indices 0 to 9 only; widen it before a test fills section rows beyond
        // them.
        for (int32_t i = 0; i < 10; ++i) theHzSecLib.FBeams().Clear(i);
        theHzSecLib.FBeams().ResetCount();
    }

    static void Pile(int32_t i, int32_t type, float x, float y, float angle = 0.0f, float length_m = 0.0f)
    {
        *CPILE.pile(i) = {type, x, y, angle};
        CPILE.length_m[static_cast<std::size_t>(i - 1)] = length_m;
        // The count never falls: Pile(4, ...) followed by Pile(1, ...) leaves it at 4.
        if (CPILE.count < i) CPILE.count = i;
    }
    static void PileType(int32_t t, int32_t code, int32_t a, int32_t b = 0, int32_t c = 0)
    {
        KfPileType& type = *CTYPEPILE.type(t);
        type.size_a = a;
        type.size_b = b;
        type.code = code;
        type.size[0] = c;
        if (CTYPEPILE.count < t) CTYPEPILE.count = t;
    }
    // A positive type is a row of the cap types, 0 is no cap, and a negative one links to another
    // placed cap: -1 takes the outline of cap 1.
    static void PlacedCap(int32_t k, int32_t type, int32_t node, float dx = 0, float dy = 0, float angle = 0,
                          float length_m = 0)
    {
        *CIDAIS.cap(k) = {type, node, dx, dy, angle};
        CIDAIS.pile_length_m[static_cast<std::size_t>(k - 1)] = length_m;
        if (CIDAIS.count < k) CIDAIS.count = k;
    }
    // The reference points into the global table, so changes made through it count at once.
    static KfCapType& CapType(int32_t t)
    {
        if (CDAIS.count < t) CDAIS.count = t;
        return *CDAIS.type(t);
    }
    // Step s of a cap type: the rectangle from (-a/2, -b/2) counter-clockwise.
    static void RectStep(KfCapType& type, int32_t s, float a, float b)
    {
        // For 2000 x 1200 the corners are (-1000, -600), (1000, -600), (1000, 600), (-1000, 600).
        // The type's step offset is not added here.
        const float u[4] = {-a / 2, a / 2, a / 2, -a / 2};
        const float v[4] = {-b / 2, -b / 2, b / 2, b / 2};
        for (int k = 0; k < 4; ++k) {
            type.corner_x[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(k)] = u[k];
            type.corner_y[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(k)] = v[k];
        }
    }
    // u and v run along the cap's own axes, unlike the plan coordinates that Pile takes.
    static void CapPile(KfCapType& type, int32_t p, int32_t pile_type, float u, float v, float angle = 0)
    {
        *type.pile(p) = {pile_type, u, v, angle};
        if (type.pile_count < p) type.pile_count = p;
    }
    static void CapName(int32_t t, const char* name)
    {
        KfName& field = *CDAIS.name(t);
        // Blanks fill the rest of the field and no terminating null is written; a longer name is
        // cut to the field.
        field.fill(' ');
        std::memcpy(field.data(), name, std::min(std::strlen(name), field.size()));
    }

    // Foundation-beam section row s and beam on nodes n1, n2 of grid line g
    // with eccentricity e; the beam's number.
    static void BeamSection(int32_t s, int32_t w, int32_t rib, float level_m)
    {
        SETFBEAMDATA(s, w, 800, rib, 0, 0, level_m, 0);
    }
    static int32_t Beam(int32_t n1, int32_t n2, int32_t g, int32_t e, int32_t section)
    {
        int32_t number = 0, count = 0;
        ADDHZCOMPONENTDATA(kKindFBeam, n1, n2, g, e, section, number, count);
        // The count comes back through the last argument and is copied to CIFBEAM by hand, so
        // readers of that record see the new beam.
        CIFBEAM.count = count;
        return number;
    }
};
