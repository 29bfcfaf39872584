// Outline loops turned into k-curves with their fillet and notch arcs, the
// sense of an outline, a k-curve reversed, spans read cyclically, and the
// loop's vertices matched to the k-curve's spans.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "geometry/values/mathlib_planar.h"
#include "model/modelling/split/kcurves.h"
#include "model/modelling/structures/structure_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace kcurves {

using P2 = std::array<float, 2>;

// Converts outline loops to k-curves and offers the operations the split needs on them. ATOKCU
// runs round the loop, has CORNR replace each vertex by one or two points, and gathers these in a
// KcurveWriter that stores the curve at the end. CORRL8 later relies on that layout, one span for
// a sharp vertex and normally two for a rounded one, to find the spans of a vertex. Loops and
// k-curves both hold three reals per entry, so the same readers serve both.
constexpr float kSharp = 1e-7F;

// Zero stands for no area yet; split_work_area tests for it before creating one.
int32_t& work_area() {
    static int32_t area = 0;
    return area;
}

std::vector<float> reals_of(int32_t element, int32_t count) {
    std::vector<float> values(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0) HGETRA(element, 1, values, count);
    return values;
}

P2 vertex_point(const std::vector<float>& loop, int32_t vertex) {
    const auto at = static_cast<std::size_t>(3 * (vertex - 1));
    return {loop[at], loop[at + 1]};
}

bool same(const P2& a, const P2& b) { return a[0] == b[0] && a[1] == b[1]; }

// The k-curve being written: a point starts a span, the bulge of the span
// that ends at the next point is written with it.
class KcurveWriter {
public:
    explicit KcurveWriter(int32_t kcurve) : kcurve_(kcurve) {}
    void start(const P2& p) { points_.push_back({p[0], p[1], 0.0F}); }
    // Needs an earlier start, since back() on an empty list is undefined.
    void to(const P2& p, float bulge) {
        points_.back()[2] = bulge;
        start(p);
    }
    // Removes a final point that repeats the first. The bulge leading to it sits in the point
    // before, which then becomes the closing span and keeps its arc.
    void drop_last() { points_.pop_back(); }
    void close() {
        std::vector<float> words;
        for (const auto& p : points_) words.insert(words.end(), p.begin(), p.end());
        const auto count = static_cast<int32_t>(words.size());
        if (count > 0) HPUTRA(kcurve_, 1, words, count);
        // Sets the length even for an empty curve, so that reals of a longer earlier curve do not
        // count as spans.
        HLENIR(kcurve_, count);
    }
    int32_t spans() const { return static_cast<int32_t>(points_.size()); }

private:
    int32_t kcurve_;
    std::vector<std::array<float, 3>> points_;
};

}  // namespace kcurves

void set_split_work_area(int32_t area) { kcurves::work_area() = area; }
int32_t split_work_area() {
    // A caller that runs before the module's start, or without it, gets an
    // area of its own rather than none.
    if (kcurves::work_area() == 0) HCRTAR(" ", kcurves::work_area());
    return kcurves::work_area();
}

// The sign of the radius picks the shape: positive rounds the corner with a fillet, negative cuts
// a notch centred on the vertex, and near zero leaves it sharp, with a and b both at the vertex
// and bulge 0.
void CORNR(std::span<const float, 2> previous, std::span<const float, 2> current, std::span<const float, 2> next,
           float radius, std::span<float, 2> a, float& bulge, std::span<float, 2> b, std::span<float, 2> centre) {
    using namespace kcurves;
    const auto sharp = [&](bool with_centre) {
        std::copy(current.begin(), current.end(), a.begin());
        std::copy(current.begin(), current.end(), b.begin());
        bulge = 0.0F;
        if (with_centre) std::copy(current.begin(), current.end(), centre.begin());
    };
    if (std::abs(radius) < kSharp) return sharp(true);
    if (radius > 0.0F) {
        // Cross product of the two edges, positive for a left turn. Near zero the edges are in
        // line or one has no length, so their offsets would have no single meeting point, and the
        // corner stays sharp.
        const float turn = (current[0] - previous[0]) * (next[1] - current[1]) -
                           (current[1] - previous[1]) * (next[0] - current[0]);
        if (std::abs(turn) < kSharp) return sharp(true);
        const float side = turn >= 0.0F ? std::abs(radius) : -std::abs(radius);
        const std::array<float, 4> in{previous[0], previous[1], current[0], current[1]};
        const std::array<float, 4> out{current[0], current[1], next[0], next[1]};
        std::array<float, 4> in_off{};
        std::array<float, 4> out_off{};
        // Both edges are shifted by the radius to the inside of the turn; the shifted lines meet
        // at the centre, and the nearest points on the edges are the tangent points. For (0, 0),
        // (10, 0), (10, 10) and radius 2 the centre is (8, 2), a is (8, 0) and b is (10, 2).
        OFFS(in, side, in_off);
        OFFS(out, side, out_off);
        std::array<float, 2> c{current[0], current[1]};
        RINTSS(in_off, out_off, c);
        std::copy(c.begin(), c.end(), centre.begin());
        RCLOSP(in, c, a);
        RCLOSP(out, c, b);
        bulge = RBPPC(std::array<float, 2>{a[0], a[1]}, std::array<float, 2>{b[0], b[1]}, c);
        // A bulge beyond 1 is an arc of more than half a turn; -1/bulge is the other arc between
        // the same points, run in the opposite sense. So 2.414, three quarters of a turn, becomes
        // -0.414, a quarter.
        if (std::abs(bulge) > 1.0F) bulge = -1.0F / bulge;
        return;
    }
    std::copy(current.begin(), current.end(), centre.begin());
    const P2 u{previous[0] - current[0], previous[1] - current[1]};
    const P2 w{next[0] - current[0], next[1] - current[1]};
    const float uu = u[0] * u[0] + u[1] * u[1];
    const float ww = w[0] * w[0] + w[1] * w[1];
    // Guards the divisions by the edge lengths below. The centre is already at the vertex, so
    // sharp need not set it.
    if (uu < kSharp || ww < kSharp) return sharp(false);
    const float r = std::abs(radius);
    // Steps along each edge from the vertex by the radius: for (0, 0), (10, 0), (10, 10) and
    // radius -2, a is (8, 0) and b is (10, 2).
    a[0] = current[0] + u[0] * r / std::sqrt(uu);
    a[1] = current[1] + u[1] * r / std::sqrt(uu);
    b[0] = current[0] + w[0] * r / std::sqrt(ww);
    b[1] = current[1] + w[1] * r / std::sqrt(ww);
    bulge = RBPPC(std::array<float, 2>{a[0], a[1]}, std::array<float, 2>{b[0], b[1]},
                  std::array<float, 2>{current[0], current[1]});
    // As for a fillet, the arc of at most half a turn: a notch is cut into
    // the corner, not round the far side of its circle.
    if (std::abs(bulge) > 1.0F) bulge = -1.0F / bulge;
}

void ATOKCU(int32_t loop, int32_t vertices, int32_t kcurve, int32_t& spans, bool& coincident) {
    using namespace kcurves;
    const structures::Trace trace("split/ATOKCU");
    coincident = false;
    spans = 0;
    if (vertices < 3) {
        HLENIR(kcurve, 0);
        return;
    }
    const std::vector<float> words = reals_of(loop, 3 * vertices);
    int32_t last = vertices;
    // A loop that repeats its first vertex at its end.
    const P2 first_vertex = vertex_point(words, 1);
    if (std::abs(vertex_point(words, last)[0] - first_vertex[0]) < kSharp &&
        std::abs(vertex_point(words, last)[1] - first_vertex[1]) < kSharp) {
        --last;
    }
    KcurveWriter out(kcurve);
    // The walk starts with the last distinct vertex as previous, so that the first corner sees the
    // closing edge.
    P2 previous = vertex_point(words, last);
    P2 first{};
    P2 written{};
    for (int32_t v = 1; v <= last; ++v) {
        const P2 current = vertex_point(words, v);
        const float radius = words[static_cast<std::size_t>(3 * (v - 1) + 2)];
        const P2 next = vertex_point(words, v == last ? 1 : v + 1);
        // The caller is only told of the coincidence; the curve is still built.
        if (same(next, current)) coincident = true;
        P2 a{};
        P2 b{};
        P2 centre{};
        float bulge = 0.0F;
        CORNR(previous, current, next, radius, a, bulge, b, centre);
        if (v == 1) {
            out.start(a);
            first = written = a;
        }
        // A straight span runs to a, then an arc from a to b. A point equal to the last one
        // written is skipped, so a sharp corner adds one point and a fillet two: a square with one
        // fillet gives 5 spans.
        if (!same(a, written)) {
            out.to(a, 0.0F);
            written = a;
        }
        if (!same(b, written)) {
            out.to(b, bulge);
            written = b;
        }
        previous = current;
    }
    // The last arc may end just where the first corner begins; without the drop the curve would
    // close with a span of no length.
    if (out.spans() > 1 && same(written, first)) out.drop_last();
    out.close();
    spans = out.spans();
}

void POLSNS(int32_t outline, int32_t entries, bool& clockwise, int32_t& status) {
    using namespace kcurves;
    status = 0;
    if (entries < 3) {
        status = 1;
        return;
    }
    const std::vector<float> words = reals_of(outline, 3 * entries);
    const P2 origin = vertex_point(words, 1);
    double sum = 0.0;
    for (int32_t i = 2; i < entries; ++i) {
        const P2 p = vertex_point(words, i);
        const P2 q = vertex_point(words, i + 1);
        // Sums the cross products of a fan of triangles from the first vertex, twice the signed
        // area. Bulges are ignored, so the sense is that of the straight-sided polygon. For (0,
        // 0), (0, 10), (10, 10) the sum is -100, clockwise; a zero sum counts as not clockwise.
        sum += static_cast<double>(p[0] - origin[0]) * (q[1] - origin[1]) -
               static_cast<double>(p[1] - origin[1]) * (q[0] - origin[0]);
    }
    clockwise = sum < 0.0;
}

void REVKCU(int32_t kcurve) {
    PTLREV(kcurve);
    const int32_t entries = HQLNIR(kcurve) / 3;
    if (entries < 1) return;
    std::vector<float> words = kcurves::reals_of(kcurve, 3 * entries);
    const float first_bulge = words[2];
    for (int32_t i = 0; i + 1 < entries; ++i) {
        // Expects PTLREV to have reversed the entries whole, each bulge still beside its old start
        // point. Points A, B, C with bulges a, b, c are then C c, B b, A a, and must become C -b,
        // B -a, A -c: the bulge comes from the following entry, negated because the arc runs the
        // other way.
        words[static_cast<std::size_t>(3 * i + 2)] = -words[static_cast<std::size_t>(3 * (i + 1) + 2)];
    }
    words[static_cast<std::size_t>(3 * (entries - 1) + 2)] = -first_bulge;
    HPUTRA(kcurve, 1, words, 3 * entries);
}

void GETSPA(int32_t element, int32_t index, int32_t& actual, std::span<float> values, int32_t reals_per_entry) {
    const int32_t n = reals_per_entry > 0 ? HQLNIR(element) / reals_per_entry : 0;
    actual = index;
    // An element without entries leaves values untouched and returns the index as given.
    if (n <= 0) return;
    if (index > n) {
        actual = index % n == 0 ? n : index % n;
    } else if (index <= 0) {
        // The remainder of a negative index is zero or negative in C++, so adding n lands in
        // range: with 4 entries, 0 gives 4 and -1 gives 3, while 5 gives 1 above.
        actual = n + index % n;
    }
    HGETRA(element, reals_per_entry * (actual - 1) + 1, values, reals_per_entry);
}

void GETARC(int32_t kcurve, int32_t index, std::span<float, 5> span) {
    int32_t actual = 0;
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    GETSPA(kcurve, index, actual, start, 3);
    // Beyond the last span the index wraps to 1, so the closing span ends at the curve's first
    // point. For an empty curve the result is all zeros.
    GETSPA(kcurve, actual + 1, actual, end, 3);
    span[0] = start[0];
    span[1] = start[1];
    span[2] = start[2];
    span[3] = end[0];
    span[4] = end[1];
}

void CORRL8(int32_t loop, int32_t vertices, int32_t kcurve, int32_t spans,
            std::span<int32_t, kFirstSpanTable> first_span, int32_t& status) {
    using namespace kcurves;
    const structures::Trace trace("split/CORRL8");
    status = 0;
    // Vertices past the size of the table are not looked at.
    const int32_t n = std::clamp(vertices, 0, kFirstSpanTable);
    std::fill(first_span.begin(), first_span.end(), 0);
    const std::vector<float> words = reals_of(loop, 3 * n);
    const std::vector<float> curve = reals_of(kcurve, 3 * std::max(spans, 0));
    int32_t matched = 0;
    int32_t s = 1;
    for (int32_t j = 1; j <= n && s <= spans; ++j) {
        // A vertex with a radius is replaced by arc ends and cannot be found by its coordinates;
        // its span is filled in by counting below. The search for the others compares exactly and
        // moves forward through the curve only.
        if (words[static_cast<std::size_t>(3 * (j - 1) + 2)] != 0.0F) continue;
        const P2 v = vertex_point(words, j);
        while (s <= spans && !same(vertex_point(curve, s), v)) ++s;
        if (s > spans) break;
        first_span[static_cast<std::size_t>(j - 1)] = s;
        ++matched;
    }
    const int32_t unmatched = n - matched;
    // An unmatched vertex should account for two spans, so 4 vertices with one rounded need 5. The
    // exception is a curve of arcs alone, where none matches and each vertex has one span.
    if (n + unmatched != spans && !(unmatched == n && n == spans)) {
        status = 1;
        return;
    }
    int32_t step = 1;
    int32_t last = 0;
    for (int32_t j = 0; j < n; ++j) {
        int32_t& f = first_span[static_cast<std::size_t>(j)];
        if (f != 0) {
            last = f;
            step = 1;
            continue;
        }
        // The first gap after a match is the next span; after another rounded vertex the step is
        // 2, past its arc and the straight span behind it. A square rounded at vertices 2 and 3
        // has 6 spans, and the table becomes 1, 2, 4, 6.
        f = last + step;
        last = f;
        step = spans > n ? 2 : 1;
    }
}

}  // namespace krv
