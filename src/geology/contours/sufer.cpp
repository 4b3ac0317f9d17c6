#include "geology/contours/sufer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geology/contours/contour_records.h"
#include "geology/contours/contour_values.h"
#include "geology/contours/smooth_curve.h"
#include "geology/text/number_text.h"
#include "host/ph.h"

namespace {

constexpr float kEndTolerance = 0.001f;  // a crossing point shared with another piece
constexpr float kJoinTolerance = 0.01f;  // the next piece of a polyline
constexpr int kSmoothBelow = 61;         // polylines this long and longer are drawn straight
constexpr int32_t kFree = 0, kBoundaryEnd = 1, kInner = 2;

struct Point {
    float x, y;
};

// The piece of the contour in one triangle: two crossing points and a state.
struct Piece {
    Point a{}, b{};
    int32_t state = kFree;
};

bool near(Point p, Point q, float tol) { return std::fabs(p.x - q.x) < tol && std::fabs(p.y - q.y) < tol; }

// The crossing points of all pieces by cell of the join tolerance, so that
// the pieces near a point are found without looking at every triangle.
class PointIndex {
public:
    explicit PointIndex(const std::vector<Piece>& pieces) : pieces_(pieces)
    {
        for (std::size_t t = 0; t < pieces.size(); ++t)
            if (pieces[t].state != kFree) {
                cells_[key(cell(pieces[t].a.x), cell(pieces[t].a.y))].push_back({static_cast<int>(t), pieces[t].a});
                cells_[key(cell(pieces[t].b.x), cell(pieces[t].b.y))].push_back({static_cast<int>(t), pieces[t].b});
            }
    }

    // Calls VISIT(t, point) for every point of a piece not free in the cells
    // around P: all that lie within the join tolerance of P.
    template <class Visit>
    void around(Point p, Visit visit) const
    {
        const long long cx = cell(p.x), cy = cell(p.y);
        for (long long i = cx - 1; i <= cx + 1; ++i)
            for (long long j = cy - 1; j <= cy + 1; ++j) {
                const auto found = cells_.find(key(i, j));
                if (found == cells_.end()) continue;
                for (const Entry& e : found->second) {
                    if (pieces_[static_cast<std::size_t>(e.piece)].state != kFree) visit(e.piece, e.at);
                }
            }
    }

private:
    static long long cell(float v) { return static_cast<long long>(std::floor(static_cast<double>(v) / kJoinTolerance)); }
    static long long key(long long i, long long j) { return i * 0x9E3779B1LL ^ j; }

    struct Entry {
        int piece;
        Point at;  // one of its two points (their order may change later)
    };
    const std::vector<Piece>& pieces_;
    std::unordered_map<long long, std::vector<Entry>> cells_;
};

// The node of triangle T, corner C, when it is one of the mesh's nodes.
int node(int t, int c)
{
    const int32_t n = CTRIMESH.IT[c][t];
    return n >= 1 && n <= contour::kNodes ? n : 0;
}

// The pieces of the contour VALUE in every triangle.
std::vector<Piece> crossings(float value, const float* f)
{
    const int nt = std::clamp(CTRIMESH.NT, 0, contour::kTriangles);
    std::vector<Piece> pieces(static_cast<std::size_t>(nt));
    for (int t = 0; t < nt; ++t) {
        const int n[3] = {node(t, 0), node(t, 1), node(t, 2)};
        if (n[0] == 0 || n[1] == 0 || n[2] == 0) continue;
        Point found[2];
        int count = 0;
        for (int e = 0; e < 3 && count < 2; ++e) {
            const int p = n[e], q = n[(e + 1) % 3];
            const float fp = f[p - 1] - value, fq = f[q - 1] - value;
            if (!(fp * fq < 0.0f)) continue;
            const float s = fp / (fp - fq);
            found[count++] = {CTRIMESH.X[p - 1] + s * (CTRIMESH.X[q - 1] - CTRIMESH.X[p - 1]),
                              CTRIMESH.Y[p - 1] + s * (CTRIMESH.Y[q - 1] - CTRIMESH.Y[p - 1])};
        }
        if (count == 2) pieces[static_cast<std::size_t>(t)] = {found[0], found[1], kInner};
    }
    return pieces;
}

// Marks the pieces with a point no other piece shares as boundary ends, that
// point first; whether any was found.
bool boundary_ends(std::vector<Piece>& pieces, const PointIndex& index)
{
    bool any = false;
    for (Piece& piece : pieces) {
        if (piece.state != kInner) continue;
        for (int end = 0; end < 2; ++end) {
            const Point p = end == 0 ? piece.a : piece.b;
            int shared = 0;
            index.around(p, [&](int, Point q) { shared += near(q, p, kEndTolerance) ? 1 : 0; });
            if (shared != 1) continue;  // the point itself only
            piece.state = kBoundaryEnd;
            if (end == 1) std::swap(piece.a, piece.b);
            any = true;
            break;
        }
    }
    return any;
}

// Draws or stores the segment.
void segment(Point p, Point q, int32_t mode)
{
    if (mode < 1) ADD_DGX(p.x, p.y, q.x, q.y);
    else PH_LINE(p.x, p.y, q.x, q.y);
}

void draw_polyline(const std::vector<Point>& line, int32_t k, float value, float size, int32_t decimals, int32_t mode)
{
    const int n = static_cast<int>(line.size());
    if (n < 2) return;
    if (k > 0) {
        int32_t first = 0, last = 0;
        ADDDGD(k, line.front().x, line.front().y, first);
        ADDDGD(k, line.back().x, line.back().y, last);
        if (mode > 0) {
            const Point at = first == 1 && last == 1 ? line[static_cast<std::size_t>(n / 2)] : line[1];
            const float shown = static_cast<float>(std::pow(10.0, decimals)) * value;
            DRAWSZ(0, shown, at.x, at.y, size, size, 2, 2, 0.0f);
        }
    }
    if (n > 2 && n < kSmoothBelow && mode != 2 && mode != -2) {
        float x[kSmoothBelow + 4], y[kSmoothBelow + 4];
        for (int i = 0; i < n; ++i) x[i] = line[static_cast<std::size_t>(i)].x, y[i] = line[static_cast<std::size_t>(i)].y;
        DG3(n, x, y, 0, 0.0f, 0.0f, 0.0f, 0.0f, size, mode);
        return;
    }
    for (int i = 1; i < n; ++i) segment(line[static_cast<std::size_t>(i - 1)], line[static_cast<std::size_t>(i)], mode);
}

// Traces the polyline that starts with piece START: pieces are joined, the
// lowest-numbered first, while one lies within the join tolerance of the
// last point, up to the polyline's limit.
std::vector<Point> trace(std::vector<Piece>& pieces, const PointIndex& index, int start)
{
    std::vector<Point> line{pieces[static_cast<std::size_t>(start)].a};
    while (static_cast<int>(line.size()) < kContourPolyline) {
        const Point last = line.back();
        int next = -1;
        index.around(last, [&](int t, Point q) {
            if ((next < 0 || t < next) && near(q, last, kJoinTolerance)) next = t;
        });
        if (next < 0) break;
        Piece& p = pieces[static_cast<std::size_t>(next)];
        line.push_back(near(p.a, last, kJoinTolerance) ? p.b : p.a);
        p.state = kFree;
    }
    return line;
}

}  // namespace

void SUFER(const int32_t& k, float& value, const float* f, const float& size, const int32_t& decimals,
           int32_t& count, const int32_t& mode)
{
    value *= 1.0001f;
    count = 0;
    if (f == nullptr) return;
    std::vector<Piece> pieces = crossings(value, f);
    const PointIndex index(pieces);
    const bool ends = boundary_ends(pieces, index);
    for (const int32_t sought : {kBoundaryEnd, kInner}) {
        if (sought == kBoundaryEnd && !ends) continue;
        for (std::size_t t = 0; t < pieces.size(); ++t) {
            if (pieces[t].state != sought) continue;
            const std::vector<Point> line = trace(pieces, index, static_cast<int>(t));
            count = static_cast<int32_t>(line.size());
            draw_polyline(line, k, value, size, decimals, mode);
        }
    }
}
