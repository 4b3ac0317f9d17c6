/*
 * Gives callers by-reference access to the global cap store and the footing map. Most entries
 * forward one call to theColCaps or theDjParaMap. The shape and height entries compute their
 * results from the cap, its type and, for shapes, the column below; the by-key forms first turn
 * the key into an index and then use the same helpers. The one state kept here is cap_values:
 * SETCAPVALUEPTR sets it and UPDATECOLCAPVALUE reads it, so the values must be set before the
 * update.
 */
#include "model/caps/forcallc_caps.h"

#include <algorithm>
#include <span>

#include "host/ph.h"
#include "model/caps/col_caps.h"
#include "model/topology/column_groups.h"

namespace {

// A view, not a copy: the caller's array must outlive every later UPDATECOLCAPVALUE, or be dropped
// first by passing null.
std::span<const float> cap_values;

// The rectangle of the column a cap stands on: centre, sizes and angle.
struct CapFrame {
    float xc = 0.0f, yc = 0.0f, w = 0.0f, h = 0.0f, ang = 0.0f;
};
CapFrame ColumnUnder(const ColCap& cap)
{
    CapFrame f;
    int32_t cols[1] = {cap.column};
    // Column 0 means the cap stands on no column, so the call asks for none; the frame starts at
    // zero and keeps 0 wherever nothing is written.
    const int32_t ncol = cap.column != 0 ? 1 : 0;
    const int32_t np = 0;
    MANYCOLDATA(cap.key, ncol, cols, np, f.xc, f.yc, f.w, f.h, f.ang);
    return f;
}

void CapShape(int32_t i, int32_t r, int32_t& n, float* x, float* y)
{
    n = 0;
    if (i < 0 || i >= theColCaps.CapCount()) return;
    const ColCap cap = theColCaps.CapAt(i);
    const CapType type = theColCaps.CapTypeAt(cap.type);
    CapFrame f = ColumnUnder(cap);
    // Levels 1 and 2 have the type's own sizes. The top has them only when the offsets are equal,
    // as there is no taper then: offsets 600/600 give size1 by size2, while 600/300 keep the
    // column's w and h.
    if (r == 1 || r == 2 || (r == 3 && type.offset1 == type.offset2)) {
        f.w = static_cast<float>(type.size1);
        f.h = static_cast<float>(type.size2);
    }
    if (type.Rectangular()) {
        n = 4;
        PH_RECTCORNERS(f.xc, f.yc, f.w, f.h, f.ang, n, x, y);
        // The count went to the call by name, so it is set again to report 4 whatever the call
        // left in it.
        n = 4;
        return;
    }
    n = 1;
    x[0] = f.xc;
    y[0] = f.yc;
    // The diameter is the larger side: a tapered top over a 400 by 600 column gives 600. Y(2) is
    // not written.
    x[1] = std::max(f.w, f.h);
}

// Offsets are added to the stored value: value -1500 with offsets 600 and 300 gives -1200 for R =
// 2 and -900 for R = 3; other requests return -1500. A missing cap gives 0.0, which a real cap may
// also have.
float CapHeight(int32_t i, int32_t r)
{
    if (i < 0 || i >= theColCaps.CapCount()) return 0.0f;
    const ColCap cap = theColCaps.CapAt(i);
    const CapType type = theColCaps.CapTypeAt(cap.type);
    if (r == 2) return cap.value + static_cast<float>(type.offset2);
    if (r == 3) return cap.value + static_cast<float>(type.offset1);
    return cap.value;
}

}  // namespace

int32_t ADDCAPTYPE(const int32_t& size1, const int32_t& size2, const int32_t& offset1, const int32_t& offset2)
{
    return theColCaps.AddCapType({size1, size2, offset1, offset2});
}

int32_t GETCAPTYPENUM() { return theColCaps.CapTypeCount(); }

void GETCAPTYPEDATA(const int32_t& i, int32_t& size1, int32_t& size2, int32_t& offset1, int32_t& offset2,
                    const int32_t& o)
{
    // Subtracting in 64 bits keeps extreme arguments from overflowing a signed int. With origin 1,
    // entry 1 reads index 0.
    const CapType t = theColCaps.CapTypeAt(static_cast<int32_t>(static_cast<int64_t>(i) - o));
    size1 = t.size1;
    size2 = t.size2;
    offset1 = t.offset1;
    offset2 = t.offset2;
}

void GETCAPTYPEOFFSET1(const int32_t& index, int32_t& value) { value = theColCaps.CapTypeAt(index).offset1; }

void GETCAPTYPEOFFSET2(const int32_t& index, int32_t& value) { value = theColCaps.CapTypeAt(index).offset2; }

void ADDCOLCAP(int32_t& key, const int32_t& column, const int32_t& type, const float& value)
{
    // The key is read into the record before the returned index overwrites it; a caller who needs
    // the key again must keep its own copy.
    key = theColCaps.AddCap({key, column, type, value});
}

int32_t GETCOLCAPNUM() { return theColCaps.CapCount(); }

void GETCOLCAPDATA(const int32_t& i, int32_t& key, int32_t& column, int32_t& type, float& value, const int32_t& o)
{
    const ColCap c = theColCaps.CapAt(static_cast<int32_t>(static_cast<int64_t>(i) - o));
    key = c.key;
    column = c.column;
    type = c.type;
    value = c.value;
}

// Value comes before type here, the reverse of ADDCOLCAP; swapped arguments would still compile
// through implicit conversion.
int32_t SETCOLCAPBYKEY(const int32_t& key, const int32_t& column, const float& value, const int32_t& type)
{
    return theColCaps.SetCapByKey(key, column, value, type);
}

void DELCOLCAPBYKEY(const int32_t& key) { theColCaps.DeleteCapByKey(key); }

void GETCOLCAPTYPEBYKEY(const int32_t& key, int32_t& index)
{
    const int32_t i = theColCaps.FindCap(key);
    index = i >= 0 ? theColCaps.CapAt(i).type : -1;
}

void UPDATECOLCAPVALUE() { theColCaps.UpdateValues(cap_values); }

void SETCAPVALUEPTR(const float* values, int32_t count)
{
    cap_values = values != nullptr && count > 0 ? std::span<const float>(values, static_cast<std::size_t>(count))
                                                : std::span<const float>();
}

void GETCOLCAPSHAPE(const int32_t& cap, const int32_t& R, int32_t& N, float* X, float* Y) { CapShape(cap, R, N, X, Y); }

void GETCOLCAPHEIGHT(const int32_t& cap, const int32_t& R, float& height) { height = CapHeight(cap, R); }

void GETCOLCAPSHAPEBYKEY(const int32_t& key, const int32_t& R, int32_t& N, float* X, float* Y)
{
    // An unknown key gives a negative index, which the range check in CapShape turns into N = 0.
    CapShape(theColCaps.FindCap(key), R, N, X, Y);
}

void GETCOLCAPHEIGHTBYKEY(const int32_t& key, const int32_t& R, float& height)
{
    height = CapHeight(theColCaps.FindCap(key), R);
}

void CountColCapIpByCol(const int32_t& mode, const int32_t& n, int32_t* list)
{
    const int32_t count = theColCaps.CapCount();
    if (mode == 1) {
        // The max keeps a negative N from giving a backward range.
        std::fill(list, list + std::max(n, 0), -1);
        for (int32_t k = 0; k < count; ++k) {
            const int32_t column = theColCaps.CapAt(k).column;
            // Later caps overwrite earlier ones: caps 2 and 5 on column 3 leave LIST(3) = 5. Caps
            // on column 0 or past N are skipped.
            if (column >= 1 && column <= n) list[column - 1] = k;
        }
        return;
    }
    if (n < 1) return;
    // Only this one element is touched, but the list must still reach N.
    list[n - 1] = -1;
    for (int32_t k = 0; k < count; ++k)
        if (theColCaps.CapAt(k).column == n) {
            list[n - 1] = k;
            return;
        }
}

void GetDjcs(const int32_t& node, DjPara& values) { values = theDjParaMap.Get(node); }

void SetDjcs(const int32_t& node, const DjPara& values) { theDjParaMap.Set(node, values); }
