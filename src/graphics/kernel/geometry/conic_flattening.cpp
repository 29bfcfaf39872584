// Conic data turned into polylines within a tolerance, and into cubic
// pieces; the size of integer conic data.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/kernel/geometry/conic_spans.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Turns conic data into polylines or cubics and measures the extent of integer conic data.
// Flattening cuts a span with span_pieces, counts points with piece_points and adds them with
// append_piece; the first point of the data is written once and each piece adds only what follows
// its start. The cubic route halves a span until its shape is small enough or it has been halved
// twice. Routines that turn one element into another copy the input into a vector before they
// write, so input and output may be the same element.
constexpr float kCubicShapeLimit = 0.171573f;

// x to the nearest whole number, halves away from zero, as a count of
// points: non-finite or huge values take the most a piece may have.
int32_t nearest_count(float x) {
    // The negated comparison also catches NaN, which could not be converted to an integer.
    if (!(x < static_cast<float>(kMostPiecePoints))) return kMostPiecePoints;
    if (!(x > 0.0f)) return 0;
    return static_cast<int32_t>(std::round(x));
}

// The pieces of one span in parameter order: split at 1/2 when it (nearly)
// closes, and at its turning points when it doubles back along its chord.
int32_t span_pieces(const ConicSpan& s, float tolerance, std::array<float, 5>& cuts) {
    const float dx = s[5] - s[0];
    const float dy = s[6] - s[1];
    const float mx = s[2] - (s[0] + s[5]) / 2.0f;
    const float my = s[3] - (s[1] + s[6]) / 2.0f;
    const float dm = dx * mx + dy * my;
    const float dd = dx * dx + dy * dy;
    const float w = s[4];
    cuts[0] = 0.0f;
    // A chord shorter than the tolerance gives no reliable direction for the turning-point test,
    // so the span is just split in the middle.
    if (dd < tolerance * tolerance) {
        cuts[1] = 0.5f;
        cuts[2] = 1.0f;
        return 2;
    }
    // The curve doubles back only if its derivative along the chord changes sign near an end. With
    // dd = 4, w = 0 and dm = 0.5, 2 does not exceed 4 and the span stays whole.
    if (!(std::fabs(4.0f * dm) > (1.0f - w) * dd)) {
        cuts[1] = 1.0f;
        return 1;
    }
    const float r = 0.5f * std::sqrt(std::max(4.0f * dm * dm + w * dd * dd, 0.0f));
    // With w near 0 the division would blow up. Both values become 1/2, which the strict range
    // tests below reject, leaving the middle cut alone.
    const bool flat = std::fabs(dd * w) < 1e-35f;
    const float first = flat ? 0.5f : 0.5f - (dm - r) / (dd * w);
    const float second = flat ? 0.5f : 0.5f - (dm + r) / (dd * w);
    int32_t n = 0;
    // At most one turning point is taken in each half, so the cuts rise in order and never exceed
    // the five places of the array.
    auto turn_inside = [&](float low, float high) {
        for (const float t : {first, second}) {
            if (t > low && t < high) {
                cuts[static_cast<std::size_t>(++n)] = t;
                return;
            }
        }
    };
    turn_inside(0.0f, 0.5f);
    cuts[static_cast<std::size_t>(++n)] = 0.5f;
    turn_inside(0.5f, 1.0f);
    cuts[static_cast<std::size_t>(++n)] = 1.0f;
    return n;
}

// The number of points of a piece of shape w cut from the span.
int32_t piece_points(const ConicSpan& s, float w, float tolerance) {
    const float dx = s[5] - s[0];
    const float dy = s[6] - s[1];
    const float mx = s[2] - (s[0] + s[5]) / 2.0f;
    const float my = s[3] - (s[1] + s[6]) / 2.0f;
    const float dd = dx * dx + dy * dy;
    const float cross = dx * my - dy * mx;
    const float h = std::sqrt(dd) / 2.0f;
    // Height of the middle point over the chord. When the chord is negligible, the distance from
    // the chord's centre is used to avoid dividing by almost nothing.
    const float sagitta = dd <= std::fabs(cross) * 1e-10f ? std::sqrt(mx * mx + my * my) : std::fabs(cross / 2.0f / h);
    const int32_t by_length = std::max(1, nearest_count(std::max(2.0f * h, sagitta) / tolerance));
    if (!(sagitta >= tolerance) || by_length == 1) return 1;
    const int32_t by_sagitta = nearest_count(1.5f * std::sqrt(sagitta / tolerance));
    // The angle the piece turns through, 2 atan of sagitta over a, on either
    // side of a right angle.
    const float a = h * (1.0f - w) / 2.0f;
    float angle = std::numbers::pi_v<float>;
    if (sagitta < a) {
        const float q = sagitta / a;
        angle = 2.0f * q / (1.0f + 0.28f * q * q);
    } else if (sagitta > 0.0f) {
        const float q = a / sagitta;
        angle = std::numbers::pi_v<float> - 2.0f * q / (1.0f + 0.28f * q * q);
    }
    const int32_t by_angle = nearest_count(6.0f * angle);
    // The length count caps the other two. For a chord of 10, height 2, w = 0 and tolerance 0.1
    // the counts are 100 by length, 7 by height and 8 by angle, so the piece gets 8 points.
    return std::max(1, std::min(by_length, std::max(by_sagitta, by_angle)));
}

void append_piece(const ConicSpan& piece, int32_t n, std::vector<float>& points) {
    const float w = std::fabs(piece[4]);
    const float c = -(w / 2.0f) / (w + 6.0f);
    for (int32_t i = 1; i <= n; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n);
        const float v = 2.0f * u - 1.0f;
        KernelPoint p{};
        // The correction shifts the parameter but vanishes at u = 0, 1/2 and 1. With w = 1, u =
        // 0.25 becomes about 0.277. The last point uses exactly 1 so that the next piece starts
        // where this one ends.
        GKCNEV(piece, i == n ? 1.0f : u + v * (1.0f - v * v) * c, p);
        points.push_back(p[0]);
        points.push_back(p[1]);
    }
}

// The cubic piece that follows a span of small shape: control points on
// the tangents through the apex T = ((1 + omega) M - C) / omega, with
// omega = (1 - w) / (1 + w) its rational weight, placed so that the
// cubic's middle is M.
void append_cubic(const ConicSpan& s, std::vector<float>& out) {
    // A shape of 0 gives omega = 1 and k = 2/3, the usual raising of a parabola to a cubic. A
    // shape of 1 would make omega 0 and the apex a division by zero, hence the halving in GKCNCB.
    const float omega = (1.0f - s[4]) / (1.0f + s[4]);
    const float k = 4.0f / 3.0f * omega / (1.0f + omega);
    for (std::size_t end = 0; end < 2; ++end) {
        const std::size_t from = end == 0 ? 0 : 5;
        for (std::size_t i = 0; i < 2; ++i) {
            const float centre = (s[i] + s[5 + i]) / 2.0f;
            const float apex = ((1.0f + omega) * s[2 + i] - centre) / omega;
            out.push_back(s[from + i] + k * (apex - s[from + i]));
        }
    }
    out.push_back(s[5]);
    out.push_back(s[6]);
}

}  // namespace

std::vector<float> element_reals(int32_t element) {
    const KestroRealWords words = HQRXIR(element);
    std::vector<float> values(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) values[i] = words[i];
    return values;
}

void set_element_reals(int32_t element, const std::vector<float>& values) {
    // Emptying the element first means that an empty result leaves it empty instead of keeping old
    // values.
    HLENIR(element, 0);
    if (!values.empty()) HPUTRA(element, 1, values, static_cast<int32_t>(values.size()));
}

void conic_polyline(std::span<const float> data, float tolerance, std::vector<float>& points) {
    // Points are appended to what the vector already holds; data without a full point adds
    // nothing.
    if (data.size() < 2) return;
    points.push_back(data[0]);
    points.push_back(data[1]);
    for (std::size_t at = 0; at + 7 <= data.size(); at += kSpanWords) {
        const ConicSpan span = span_at(data, at);
        std::array<float, 5> cuts{};
        const int32_t pieces = span_pieces(span, tolerance, cuts);
        for (int32_t p = 0; p < pieces; ++p) {
            const float t1 = cuts[static_cast<std::size_t>(p)];
            const float t2 = cuts[static_cast<std::size_t>(p + 1)];
            ConicSpan piece = span;
            // An uncut span is used as it is, without passing through the subdivision.
            if (t1 != 0.0f || t2 != 1.0f) GKCNSB(span, t1, t2, piece);
            // The lengths are measured on the whole span; only the shape is taken from the piece.
            append_piece(piece, piece_points(span, piece[4], tolerance), points);
        }
    }
}

void GKCNFL(int32_t data, float tolerance, int32_t polyline) {
    std::vector<float> points;
    conic_polyline(element_reals(data), tolerance, points);
    set_element_reals(polyline, points);
}

int32_t GKCNMX(std::span<const int32_t> data, int32_t count) {
    // A count that is negative or larger than the data is brought into range, so the loops stay
    // inside the span.
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(data.size())));
    int64_t largest = 0;
    // Values are widened to 64 bits, so even the most negative int32 has a magnitude.
    auto take = [&largest](int64_t v) { largest = std::max(largest, v < 0 ? -v : v); };
    if (n >= 2) {
        take(data[0]);
        take(data[1]);
    }
    for (std::size_t at = 0; at + 7 <= n; at += kSpanWords) {
        const int64_t x0 = data[at];
        const int64_t y0 = data[at + 1];
        const int64_t mx = data[at + 2];
        const int64_t my = data[at + 3];
        const double w = data[at + 4];
        const int64_t x1 = data[at + 5];
        const int64_t y1 = data[at + 6];
        take(x1);
        take(y1);
        const double l = std::hypot(static_cast<double>(x1 - x0), static_cast<double>(y1 - y0));
        // A chord of 100 along x with w = 20 gives f = 0.35 and an offset of 35 on both sides of
        // the middle point. A closed span has no chord to scale by and gets no offset.
        const double f = l == 0.0 ? 0.0 : w / (2.0 * l) + 0.25;
        const auto ox = static_cast<int64_t>(std::clamp(std::round(static_cast<double>(x1 - x0) * f), -1e12, 1e12));
        const auto oy = static_cast<int64_t>(std::clamp(std::round(static_cast<double>(y1 - y0) * f), -1e12, 1e12));
        for (const int64_t v : {mx + ox, mx - ox, my + oy, my - oy}) take(v);
    }
    // The magnitude 2147483648 does not fit the result and is returned as 2147483647.
    return static_cast<int32_t>(std::min<int64_t>(largest, INT32_MAX));
}

void GKCNCB(int32_t data, int32_t cubic) {
    const std::vector<float> values = element_reals(data);
    std::vector<float> out;
    if (values.size() >= 2) {
        out.push_back(values[0]);
        out.push_back(values[1]);
    }
    for (std::size_t at = 0; at + 7 <= values.size(); at += kSpanWords) {
        // Halved at most twice, so that at most two halves wait at a time.
        const ConicSpan span = span_at(values, at);
        if (std::fabs(span[4]) <= kCubicShapeLimit) {
            append_cubic(span, out);
            continue;
        }
        std::array<ConicSpan, 2> halves{};
        GKCNHV(span, halves[0], halves[1]);
        for (const ConicSpan& half : halves) {
            // Each half is judged by its own shape, so one may be converted directly while the
            // other is halved again. The quarters are converted without a further test.
            if (std::fabs(half[4]) <= kCubicShapeLimit) {
                append_cubic(half, out);
                continue;
            }
            ConicSpan a{};
            ConicSpan b{};
            GKCNHV(half, a, b);
            append_cubic(a, out);
            append_cubic(b, out);
        }
    }
    set_element_reals(cubic, out);
}

void GKCBEV(const CubicPiece& piece, float t, KernelPoint& point) {
    const float u = 1.0f - t;
    // Bernstein weights, which sum to 1: at t = 1/2 they are 1/8, 3/8, 3/8 and 1/8. At t = 0 and t
    // = 1 a single weight remains, so the end points are met exactly.
    const float b0 = u * u * u;
    const float b1 = 3.0f * u * u * t;
    const float b2 = 3.0f * u * t * t;
    const float b3 = t * t * t;
    point = {b0 * piece[0] + b1 * piece[2] + b2 * piece[4] + b3 * piece[6],
             b0 * piece[1] + b1 * piece[3] + b2 * piece[5] + b3 * piece[7]};
}

void GKCBFL(int32_t cubic, float tolerance, int32_t polyline) {
    const std::vector<float> values = element_reals(cubic);
    std::vector<float> points;
    if (values.size() >= 2) {
        points.push_back(values[0]);
        points.push_back(values[1]);
    }
    // Eight values are read but the step is six, because a piece's last point is the next one's
    // first: 20 values make three pieces.
    for (std::size_t at = 0; at + 8 <= values.size(); at += 6) {
        CubicPiece piece{};
        std::copy_n(values.begin() + static_cast<std::ptrdiff_t>(at), 8, piece.begin());
        // Wang's bound: n segments keep within the tolerance when
        // n^2 >= 3/4 of the largest second difference over the tolerance.
        float second = 0.0f;
        for (std::size_t i = 0; i < 4; i += 2) {
            const float x = piece[i] - 2.0f * piece[i + 2] + piece[i + 4];
            const float y = piece[i + 1] - 2.0f * piece[i + 3] + piece[i + 5];
            second = std::max(second, std::sqrt(x * x + y * y));
        }
        // A second difference of 4 with tolerance 0.1 gives the root of 30, about 5.48, and so 6
        // segments. A tolerance of zero makes the quotient infinite or NaN, which nearest_count
        // turns into its upper limit.
        const int32_t n = std::max(1, nearest_count(std::ceil(std::sqrt(0.75f * second / tolerance))));
        for (int32_t i = 1; i <= n; ++i) {
            KernelPoint p{};
            GKCBEV(piece, static_cast<float>(i) / static_cast<float>(n), p);
            points.push_back(p[0]);
            points.push_back(p[1]);
        }
    }
    set_element_reals(polyline, points);
}

}  // namespace krv
