// The plan outline of one horizontal component (CmpntOutline) and the
// geometry it is made from (CmpntGeom).  Side 1 is the axis shifted by
// offset + width/2, side 2 by offset - width/2.  A straight outline holds
// points; an arc outline holds the corner angles (degrees) of its sides
// around the arc centre, with the two side radii.
#pragma once

#include <array>
#include <cstdint>

struct Pt {
    float x = 0.0f;
    float y = 0.0f;
};

// Slots of CmpntOutline: the corners of side 2 and side 1 at node 1 and node
// 2, and the far ends of the end strokes that start at corners 3, 4, 1, 2.
inline constexpr int kSide2AtNode1 = 1;
inline constexpr int kSide2AtNode2 = 2;
inline constexpr int kSide1AtNode1 = 3;
inline constexpr int kSide1AtNode2 = 4;
// Slot of the far end of the end stroke that starts at corner k (1..4).
inline constexpr int StrokeSlot(int corner) { return corner == 1 ? 11 : corner == 2 ? 12 : corner + 6; }
// Corner slot of side 1 or 2 at node 1 or 2.
inline constexpr int CornerSlot(int side, int node) { return side == 1 ? 2 + node : node; }

struct CmpntOutline {
    static constexpr int kSlots = 13;
    // Slots 1..12 are written: straight, the corner points; on an arc, X1..X4
    // the corner angles, Y1 the radius of side 2 and Y2 that of side 1.
    // Slots 9..12 hold the far points of the end strokes.
    std::array<float, kSlots> x{};
    std::array<float, kSlots> y{};
    int32_t centre = 0;          // arc centre node, 0 for a straight component
    Pt c;                        // its position
    int32_t members1 = 0;        // components at node 1
    int32_t members2 = 0;        // components at node 2
    std::array<int32_t, 2> draw{1, 1};    // side 1, side 2: 0 the side is not drawn
    std::array<int32_t, 4> stroke{};      // end-stroke flags of corners 1..4
    std::array<int32_t, 2> column{};      // columns at node 1 and node 2, 0 none

    bool Arc() const { return centre != 0; }
    Pt Point(int slot) const { return {x[static_cast<std::size_t>(slot)], y[static_cast<std::size_t>(slot)]}; }
    void SetPoint(int slot, Pt p)
    {
        x[static_cast<std::size_t>(slot)] = p.x;
        y[static_cast<std::size_t>(slot)] = p.y;
    }
    // Arc radius of side 1 or side 2.
    float Radius(int side) const { return side == 1 ? y[2] : y[1]; }
    // A corner as a point, on an arc from its angle and its side's radius.
    Pt CornerPoint(int slot) const;
};

// Geometry of one component: its nodes, its axis offset and width, and the
// arc of its axis (centre 0: straight).
struct CmpntGeom {
    int32_t number = 0;    // number within its kind
    int32_t section = 0;   // section id, a reference -n resolved one level
    int32_t node1 = 0;
    int32_t node2 = 0;
    int32_t line = 0;
    float offset = 0.0f;   // axis offset from the line through the nodes
    float width = 0.0f;
    Pt p1, p2;
    int32_t centre = 0;
    Pt c;
    float radius = 0.0f;   // distance of node 1 from the centre
    float start = 0.0f;    // direction centre -> node 1, radians
    float end = 0.0f;      // direction centre -> node 2, above start

    bool Arc() const { return centre != 0; }
};
