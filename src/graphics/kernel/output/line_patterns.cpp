/*
 * Lays a line picture along a polyline or conic path, cutting gaps out of the line and placing
 * symbols by arc length. GKPTST reads the pattern; GKPTGN then builds a length table with GKPLLN
 * or GKCVLN, derives gaps from kind and pitch, and uses GKPTAT to turn arc lengths back into
 * points and path positions. The table holds segment indices of one path, so it must travel with
 * the same data and the same conic flag it was built from. Where a pattern cannot be applied, the
 * whole path comes back as one piece. GKXFEL is independent of this and maps element words through
 * a transform.
 */
#include "graphics/kernel/output/line_patterns.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "graphics/kernel/driver/device_tables.h"
#include "graphics/kernel/driver/glyph_strokes.h"
#include "graphics/kernel/geometry/conic_spans.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int64_t kMostGaps = 65536;
// A conic part is counted by its chord below this many splits, or once a
// path has been split into this many parts.
constexpr int32_t kDeepestLengthSplit = 30;
constexpr std::size_t kMostLengthParts = 65536;
constexpr int32_t kConicTarget = 3;

// The clamp comes first because llround has no defined result for values outside the integer's
// range. Halves round away from zero, so 2.5 gives 3.
int64_t nearest(double x) { return static_cast<int64_t>(std::llround(std::clamp(x, -1e15, 1e15))); }

// Arc lengths from the path's start. A gap may reach past the path's end; GKPTGN limits it when it
// cuts the pieces.
struct Gap {
    float start;
    float centre;
    float end;
};

KernelPoint scaled(KernelPoint v, float length) {
    const float n = std::hypot(v[0], v[1]);
    // A zero vector stays zero, which avoids dividing by its length.
    if (n == 0.0F) return {0.0F, 0.0F};
    return {v[0] * length / n, v[1] * length / n};
}

struct PatternPath {
    std::span<const float> data;
    bool conic = false;
};

std::size_t segment_count(const PatternPath& path) {
    const std::size_t n = path.data.size();
    // The integer division ignores an incomplete span at the end, as the polyline count below
    // ignores an odd coordinate.
    if (path.conic) return n >= 7 ? (n - 2) / kSpanWords : 0;
    return n >= 4 ? n / 2 - 1 : 0;
}

// The segment of position u, limited to the path's, and the fraction in it.
std::pair<std::size_t, float> segment_of(const PatternPath& path, float u) {
    // Taking at least 1 before subtracting keeps the unsigned count from wrapping on a path
    // without segments.
    const auto last = static_cast<int64_t>(std::max<std::size_t>(segment_count(path), 1) - 1);
    // A position at the path's end falls in the last segment: with 3 segments, u = 3.0 gives k = 2
    // and fraction 1.0. Positions beyond either end give fractions outside 0 to 1, so points are
    // extrapolated.
    const int64_t k = std::clamp<int64_t>(static_cast<int64_t>(u), 0, last);
    return {static_cast<std::size_t>(k), u - static_cast<float>(k)};
}

KernelPoint first_point(const PatternPath& path) { return {path.data[0], path.data[1]}; }

KernelPoint last_point(const PatternPath& path) {
    // Counted from whole segments, so leftover words at the end of the data are not mistaken for
    // the last point.
    const std::size_t end = path.conic ? 2 + segment_count(path) * kSpanWords : 2 * (segment_count(path) + 1);
    return {path.data[end - 2], path.data[end - 1]};
}

// The point and tangent at position u (segment index and fraction).
void point_at(const PatternPath& path, float u, KernelPoint& point, KernelPoint& tangent) {
    tangent = {0.0F, 0.0F};
    if (segment_count(path) == 0) {
        point = path.data.size() >= 2 ? first_point(path) : KernelPoint{0.0F, 0.0F};
        return;
    }
    const auto [k, f] = segment_of(path, u);
    if (path.conic) {
        GKCNDV(span_at(path.data, kSpanWords * k), f, point, tangent);
        return;
    }
    const std::span<const float> p = path.data.subspan(2 * k, 4);
    point = {(1 - f) * p[0] + f * p[2], (1 - f) * p[1] + f * p[3]};
    // Not normalised: the length is the segment's own, and callers that need a set length pass it
    // through scaled.
    tangent = {p[2] - p[0], p[3] - p[1]};
}

// The piece of the path between positions ua and ub, in the path's form.
std::vector<float> piece_between(const PatternPath& path, float ua, float ub) {
    auto [ka, fa] = segment_of(path, ua);
    auto [kb, fb] = segment_of(path, ub);
    // An end on a vertex closes the segment before it.
    if (fb == 0.0F && kb > ka) {
        // With ub = 3.0 the end becomes segment 2 at fraction 1. Left as segment 3 at fraction 0,
        // a polyline would get vertex 3 twice and a conic path would get an extra part of no
        // length.
        --kb;
        fb = 1.0F;
    }
    std::vector<float> out;
    KernelPoint p{};
    KernelPoint t{};
    if (!path.conic) {
        point_at(path, ua, p, t);
        out.insert(out.end(), {p[0], p[1]});
        // Vertices strictly between the ends are copied as they are: from 0.5 to 2.25 the piece
        // holds the point at 0.5, vertices 1 and 2, and the point at 2.25.
        for (std::size_t v = ka + 1; v <= kb; ++v) out.insert(out.end(), {path.data[2 * v], path.data[2 * v + 1]});
        point_at(path, static_cast<float>(kb) + fb, p, t);
        out.insert(out.end(), {p[0], p[1]});
        return out;
    }
    for (std::size_t k = ka; k <= kb; ++k) {
        const ConicSpan whole = span_at(path.data, kSpanWords * k);
        ConicSpan part = whole;
        const float from = k == ka ? fa : 0.0F;
        const float to = k == kb ? fb : 1.0F;
        // Spans taken whole are copied without a subdivision, so their values stay exact.
        if (from != 0.0F || to != 1.0F) GKCNSB(whole, from, to, part);
        // Neighbouring spans share an end point, so the start is written once and each part then
        // adds its middle point, shape value and end.
        if (out.empty()) out.insert(out.end(), {part[0], part[1]});
        out.insert(out.end(), part.begin() + 2, part.end());
    }
    return out;
}

// The pieces between the gaps, by arc length.
std::vector<float> piece(const PatternPath& path, const LengthTable& table, float from, float to) {
    float ua = 0.0F;
    float ub = 0.0F;
    KernelPoint p{};
    KernelPoint t{};
    GKPTAT(path.data, table, from, ua, p, t, path.conic);
    GKPTAT(path.data, table, to, ub, p, t, path.conic);
    // The negated test also catches positions that are not numbers. The empty result is shorter
    // than GKPTGN's smallest piece and is dropped there.
    if (!(ua < ub)) return {};
    return piece_between(path, ua, ub);
}

// A stack entry of the conic length: the part of span j from ua to ub and
// the curve's speeds at both ends.
struct LengthEntry {
    // Both positions count along the whole path, span index plus fraction, so they can go into the
    // length table unchanged.
    float ua;
    float ub;
    ConicSpan part;
    float speed_a;
    float speed_b;
    int32_t level;
};

// Length of the derivative at fraction t, used as arc length per unit of position.
float speed(const ConicSpan& span, float t) {
    KernelPoint p{};
    KernelPoint d{};
    GKCNDV(span, t, p, d);
    return std::hypot(d[0], d[1]);
}

bool finite_span(const ConicSpan& span) {
    return std::all_of(span.begin(), span.end(), [](float v) { return std::isfinite(v); });
}

// Gaps of a pitch along a stretch of the path (kinds 1 to 3).
bool pitched_gaps(const LinePattern& p, float start, float length, bool cut, bool fit, std::vector<Gap>& gaps) {
    // A length of 26 at pitch 10 gives 2.6, so 3 gaps. A stretch shorter than half the pitch gets
    // none, which still counts as success.
    int64_t n = nearest(length / p.pitch);
    if (n < 1) return true;
    // Fitting spreads the gaps evenly over the stretch: 26 with 3 gaps gives a pitch of about 8.67
    // instead of 10.
    float pitch = fit ? length / static_cast<float>(n) : p.pitch;
    // Fitting may squeeze the line left between gaps, so one gap is given up when less than half
    // of the nominal remainder would stay. With pitch 10, gap 8 and length 26, the fitted 8.67 is
    // below 9, so 2 gaps at pitch 13 are used.
    if (fit && cut && pitch < (p.gap + p.pitch) / 2.0F) {
        if (--n < 1) return true;
        pitch = length / static_cast<float>(n);
    }
    // Gaps of earlier segments count too, so the limit holds for the whole path, and it is tested
    // before the list grows.
    if (n + static_cast<int64_t>(gaps.size()) > kMostGaps) return false;
    for (int64_t i = 1; i <= n; ++i) {
        // Centres start half a pitch in, so at pitch 10 they lie at 5, 15 and 25 from the start of
        // the stretch.
        const float centre = start + (static_cast<float>(i) - 0.5F) * pitch;
        gaps.push_back({centre - p.gap / 2.0F, centre, centre + p.gap / 2.0F});
    }
    return true;
}

// The length tolerance of a pattern: a tenth of the smallest of its size,
// its pitch and the pitch less the gap, where they count.
float pattern_tolerance(const LinePattern& p) {
    float t = p.size;
    if (p.pitch > 0.0F) t = std::min(t, p.pitch);
    // With size 5, pitch 10 and gap 8, the remainder 2 is the smallest and the tolerance is 0.2. A
    // remainder of a tenth of the gap or less is ignored, as it would force needlessly fine
    // splitting.
    if (p.pitch > 1.1F * p.gap) t = std::min(t, p.pitch - p.gap);
    return t / 10.0F;
}

}  // namespace

LinePattern GKPTST(int32_t picture, int32_t default_picture, int32_t glyph, int32_t default_glyph) {
    LinePattern p;
    std::vector<int32_t> record = device_table_record(kLinePictureList, picture);
    if (record.size() < 7) record = device_table_record(kLinePictureList, default_picture);
    // Without a usable record found stays false, and GKPTGN then returns the path uncut and
    // without symbols.
    if (record.size() < 7) return p;
    p.found = true;
    // The record is made of integers; sizes are stored in it as the bit patterns of floats, so a
    // numeric conversion would give wrong values.
    p.size = std::bit_cast<float>(record[2]);
    p.pitch = std::bit_cast<float>(record[3]);
    p.gap = std::bit_cast<float>(record[4]);
    p.kind = record[5];
    p.annotative = record[6] == 1;
    if (glyph != kNoEntry) {
        std::vector<int32_t> g = device_table_record(kGlyphList, glyph);
        if (g.size() < 3) g = device_table_record(kGlyphList, default_glyph);
        // If neither glyph has a record, strokes stays empty but the pattern remains valid, so its
        // gaps are still cut.
        if (g.size() >= 3) {
            p.unit = static_cast<float>(std::max(g[2], 1));
            p.strokes.assign(g.begin() + 3, g.end());
            p.fill_mode = GKGFCK(p.strokes);
        }
    }
    return p;
}

LengthTable GKPLLN(std::span<const float> points) {
    // The entry at zero is there even for empty input; GKPTAT relies on the table having at least
    // one entry.
    LengthTable table{{0.0F, 0.0F}};
    float s = 0.0F;
    for (std::size_t i = 2; i + 1 < points.size(); i += 2) {
        s += std::hypot(points[i] - points[i - 2], points[i + 1] - points[i - 1]);
        table.push_back({static_cast<float>(i / 2), s});
    }
    return table;
}

LengthTable GKCVLN(std::span<const float> conic, float tolerance, float pitch) {
    LengthTable table{{0.0F, 0.0F}};
    float s = 0.0F;
    // Counts parts over all spans of the path, so the limit bounds the work for the path as a
    // whole.
    std::size_t entries = 0;
    std::vector<LengthEntry> stack;
    for (std::size_t j = 0; 2 + kSpanWords * (j + 1) <= conic.size(); ++j) {
        const ConicSpan span = span_at(conic, kSpanWords * j);
        const auto u0 = static_cast<float>(j);
        // A span that cannot be evaluated counts by its chord at once.
        if (!finite_span(span)) {
            s += std::hypot(span[5] - span[0], span[6] - span[1]);
            table.push_back({u0 + 1.0F, s});
            continue;
        }
        stack.push_back({u0, u0 + 1.0F, span, speed(span, 0.0F), speed(span, 1.0F), 0});
        while (!stack.empty()) {
            const LengthEntry e = stack.back();
            stack.pop_back();
            ++entries;
            const ConicSpan& c = e.part;
            // h is half the chord and m runs from the part's start to its middle point; the tests
            // below are all made from these two.
            const KernelPoint h{(c[5] - c[0]) / 2.0F, (c[6] - c[1]) / 2.0F};
            const KernelPoint m{c[2] - c[0], c[3] - c[1]};
            const float h2 = h[0] * h[0] + h[1] * h[1];
            const float hn = std::sqrt(h2);
            const float t = pitch < 0.01F * hn || !(tolerance > 0.0F) ? 0.1F * hn : tolerance;
            // Deep enough, or too many parts: the part counts by its chord.
            if (e.level >= kDeepestLengthSplit || entries > kMostLengthParts || !finite_span(c) || !std::isfinite(h2)) {
                s += 2.0F * hn;
                table.push_back({e.ub, s});
                continue;
            }
            const float w = c[4];
            // Divided by hn, the first test asks that the middle point, projected on the chord,
            // lies within t of the chord's centre. It is strict, so a part whose ends coincide
            // fails it and the division by h2 below is never reached with zero. The bound on w
            // keeps 1 - w well above zero.
            if (std::abs(h[0] * m[0] + h[1] * m[1] - h2) < hn * t && w < 0.7F) {
                // q is twice the middle point's height over the half chord, divided by 1 - w. With
                // h = (5, 0), m = (5, 1) and w = 0.5, q is 0.8 and the length 10 * (1 + 0.64 / 6),
                // about 11.07. Squaring makes the side of the bend irrelevant.
                const float q = 2.0F * (h[0] * m[1] - h[1] * m[0]) / h2 / (1.0F - w);
                const float length = 2.0F * hn * (1.0F + q * q / 6.0F);
                const float du = e.ub - e.ua;
                // The speeds at both ends must predict about the same length. This keeps position
                // nearly proportional to length within the part, which GKPTAT assumes when it
                // interpolates between two entries.
                if (std::abs(length - du * e.speed_a) < 4.0F * t && std::abs(length - du * e.speed_b) < 4.0F * t) {
                    s += length;
                    table.push_back({e.ub, s});
                    continue;
                }
            }
            if (m[0] == 0.0F && m[1] == 0.0F) {
                // The part adds no length, but its entry still carries the table on to the part's
                // end position.
                table.push_back({e.ub, s});
                continue;
            }
            // Split where the part's middle point lies on the whole span.
            const float ta = e.ua - u0;
            const float tb = e.ub - u0;
            const float tm = conic_part_middle(span, ta, tb);
            const float vm = speed(span, tm);
            ConicSpan first{};
            ConicSpan second{};
            GKCNSB(span, ta, tm, first);
            GKCNSB(span, tm, tb, second);
            // The second half is pushed first so that the first half is popped next. Parts are
            // thus finished in path order, which the running sum s and the rising table need.
            stack.push_back({u0 + tm, e.ub, second, vm, e.speed_b, e.level + 1});
            stack.push_back({e.ua, u0 + tm, first, e.speed_a, vm, e.level + 1});
        }
    }
    return table;
}

// Finds the first entry whose length reaches s and interpolates the position from the entry before
// it. With entries (0, 0), (1, 10) and (2, 30), s = 15 gives u = 1 + 5 / 20 = 1.25. A length
// before the start or past the end is extrapolated from the first or last interval. The table must
// not be empty.
void GKPTAT(std::span<const float> data, const LengthTable& table, float s, float& u, KernelPoint& point,
            KernelPoint& tangent, bool conic) {
    const PatternPath path{data, conic};
    u = 0.0F;
    std::size_t i = 1;
    while (i < table.size() && table[i][1] < s) ++i;
    if (i >= table.size()) i = table.size() - 1;
    if (i >= 1) {
        const float ds = table[i][1] - table[i - 1][1];
        // Coincident points give two entries of equal length; the earlier position is taken
        // instead of dividing by zero.
        u = ds == 0.0F ? table[i - 1][0] : table[i - 1][0] + (s - table[i - 1][1]) * (table[i][0] - table[i - 1][0]) / ds;
    }
    point_at(path, u, point, tangent);
}

PatternLayout GKPTGN(const LinePattern& p, std::span<const float> data, bool conic) {
    const PatternPath path{data, conic};
    PatternLayout layout;
    layout.conic = path.conic;
    const std::size_t used = path.conic ? (segment_count(path) > 0 ? 2 + segment_count(path) * kSpanWords : 0)
                                        : path.data.size() - path.data.size() % 2;
    const std::vector<float> whole(path.data.begin(), path.data.begin() + static_cast<std::ptrdiff_t>(used));
    if (segment_count(path) == 0) {
        // A polyline of a single point is returned as it is, while conic data without a complete
        // span yields no piece.
        if (!whole.empty()) layout.pieces.push_back(whole);
        return layout;
    }
    const LengthTable table = path.conic ? GKCVLN(path.data, pattern_tolerance(p), p.pitch) : GKPLLN(path.data);
    const float total = table.back()[1];
    // Kinds from 4 on may have no pitch, since their symbols then sit right at the path's ends;
    // the repeating kinds would divide by it.
    if (!p.found || !(total > 0.0F) || (p.pitch <= 0.0F && p.kind < 4) || !std::isfinite(total)) {
        layout.pieces.push_back(whole);
        return layout;
    }
    // For repeating kinds a gap as wide as the pitch would leave no line, so nothing is cut. The
    // end kinds cut at most one gap per end and need no such bound.
    const bool cut = p.gap > 0.0F && (p.gap < p.pitch || p.kind >= 4);
    std::vector<Gap> gaps;
    bool fits = true;
    if (p.kind >= 1 && p.kind <= 2) {
        // Kind 1 keeps the given pitch, so its last gap may overrun the end; kind 2 fits the pitch
        // to the total length.
        fits = pitched_gaps(p, 0.0F, total, cut, p.kind == 2, gaps);
    } else if (p.kind == 3) {
        // Segment by segment: a segment ends where the position is whole.
        float segment_start = 0.0F;
        for (std::size_t i = 1; i < table.size() && fits; ++i) {
            // Conic tables also hold entries inside a span, such as position 0.5, and these do not
            // end a segment.
            if (table[i][0] != std::floor(table[i][0])) continue;
            fits = pitched_gaps(p, segment_start, table[i][1] - segment_start, cut, true, gaps);
            segment_start = table[i][1];
        }
    }
    // More gaps than one primitive can hold: the path is drawn as one piece.
    if (!fits) {
        layout.pieces.push_back(whole);
        return layout;
    }
    float u = 0.0F;
    KernelPoint at{};
    KernelPoint tangent{};
    if (p.kind >= 1 && p.kind <= 3) {
        for (const Gap& g : gaps) {
            GKPTAT(path.data, table, g.centre, u, at, tangent, path.conic);
            // Symbols are placed at the gap centres even when cut is false and the line runs on
            // beneath them.
            layout.symbols.push_back({at, scaled(tangent, p.size)});
        }
    } else if (p.kind >= 4 && p.kind <= 6) {
        const bool start = p.kind == 5 || p.kind == 6;
        const bool end = p.kind == 4 || p.kind == 6;
        if (start) {
            GKPTAT(path.data, table, p.pitch, u, at, tangent, path.conic);
            if (p.pitch > 0.0F) {
                const KernelPoint v = first_point(path);
                // The symbol sits midway on the chord between the path's start and the point one
                // pitch along, and points outwards to the start.
                layout.symbols.push_back({{(v[0] + at[0]) / 2, (v[1] + at[1]) / 2}, scaled({v[0] - at[0], v[1] - at[1]}, p.size)});
            } else {
                // The tangent runs into the path, so it is reversed to point outwards like the
                // symbol above.
                layout.symbols.push_back({at, scaled({-tangent[0], -tangent[1]}, p.size)});
            }
            if (cut) gaps.push_back({p.pitch / 2 - p.gap / 2, p.pitch / 2, p.pitch / 2 + p.gap / 2});
        }
        if (end) {
            const KernelPoint v = last_point(path);
            GKPTAT(path.data, table, total - p.pitch, u, at, tangent, path.conic);
            if (p.pitch > 0.0F) {
                layout.symbols.push_back({{(v[0] + at[0]) / 2, (v[1] + at[1]) / 2}, scaled({v[0] - at[0], v[1] - at[1]}, p.size)});
            } else {
                layout.symbols.push_back({at, scaled(tangent, p.size)});
            }
            if (cut) gaps.push_back({total - p.pitch / 2 - p.gap / 2, total - p.pitch / 2, total - p.pitch / 2 + p.gap / 2});
        }
        // The loop below needs rising starts. On a path shorter than the pitch the end gap comes
        // first: with total 8 and pitch 10 the start gap is centred at 5 and the end gap at 3.
        std::sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return a.start < b.start; });
    } else {
        gaps.clear();
    }
    if (!cut || gaps.empty()) {
        layout.pieces.push_back(whole);
        return layout;
    }
    // The least drawable piece is a start point with one span, or two polyline points.
    const std::size_t smallest = path.conic ? 7 : 4;
    float from = 0.0F;
    // from marks how far the path has been dealt with. With total 26, pitch 10, gap 4 and kind 1,
    // the gaps 3 to 7, 13 to 17 and 23 to 27 leave pieces 0 to 3, 7 to 13 and 17 to 23; from ends
    // at 27, so no tail follows.
    for (const Gap& g : gaps) {
        if (g.start > from) {
            std::vector<float> pc = piece(path, table, from, std::min(g.start, total));
            if (pc.size() >= smallest) layout.pieces.push_back(std::move(pc));
        }
        // The maximum keeps from moving back when gaps overlap, so removed line is not drawn
        // again.
        from = std::max(from, g.end);
    }
    if (from < total) {
        std::vector<float> pc = piece(path, table, from, total);
        if (pc.size() >= smallest) layout.pieces.push_back(std::move(pc));
    }
    return layout;
}

void GKXFEL(int32_t element, int32_t first, int32_t count, const KernelTransform& t, int32_t target) {
    const std::span<const int32_t> words = element != 0 && HQEXST(element) ? HQIXIR(element) : std::span<const int32_t>{};
    const auto from = static_cast<std::size_t>(std::max(first, 1) - 1);
    // first counts from 1 and the range is cut to the words present: first 3 and count 4 in an
    // element of 5 words give 3 words.
    const std::size_t n =
        from < words.size() ? std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), words.size() - from) : 0;
    std::vector<float> in(n);
    // Source words are copied before the target is resized, so the target may be the source
    // element itself.
    for (std::size_t i = 0; i < n; ++i) in[i] = std::bit_cast<float>(words[from + i]);
    std::vector<float> out(n);
    const bool conic = HQTYPE(target) == kConicTarget;
    if (conic) {
        GKTRCN(in, static_cast<int32_t>(n), t, out);
    } else {
        // An odd word at the end has no partner coordinate and is dropped.
        out.resize(n - n % 2);
        GKTRPT(in, static_cast<int32_t>(out.size()), t, out);
    }
    HLENIR(target, static_cast<int32_t>(out.size()));
    // Fetched after the length is set, so that the span covers the new words.
    const std::span<int32_t> target_words = HQIXIR(target);
    for (std::size_t i = 0; i < out.size(); ++i) target_words[i] = std::bit_cast<int32_t>(out[i]);
}

}  // namespace krv
