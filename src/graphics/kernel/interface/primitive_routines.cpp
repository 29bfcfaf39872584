// Primitive output: each routine checks its count, builds the primitive's
// reals in the scratch element (mapped by the open picture's transform)
// and sends one class 5 request to the picture store.
#include <array>
#include <cmath>
#include <vector>

#include "graphics/kernel/geometry/conic_spans.h"
#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_primitives.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/store/picture_store.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// This limit counts reals, not points: a marker call with n = 8191 needs 16382 reals and passes,
// while n = 8192 needs 16384 and is refused.
constexpr int64_t kLongestData = 16383;
// The shape of an arc is its bulge squared, so this has to stay the square root of kLargestShape
// for both packers to split at the same shape. A bulge of exactly 3 is not split.
constexpr float kLargestBulge = 3.0f;
constexpr float kLargestShape = 9.0f;

enum OutputFunction : int32_t {
    kMarkers = 62,
    kPolyline = 63,
    kPolyconic = 64,
    kFilledPolyline = 65,
    kFilledPolyconic = 66,
    kBlankingPolyline = 67,
    kBlankingPolyconic = 68,
};

// The bundle a function draws with: the open picture's selection of its
// kind, none for blanking.
int32_t bundle_for(int32_t function) {
    const int32_t record = kernel_state().open_picture;
    switch (function) {
        case kMarkers:
            return attribute_word(record, picture_word::kMarkerBundle);
        case kPolyline:
        case kPolyconic:
            return attribute_word(record, picture_word::kLinearBundle);
        case kFilledPolyline:
        case kFilledPolyconic:
            return attribute_word(record, picture_word::kFillBundle);
        default:
            return 0;
    }
}

// The reals in the scratch element, mapped when the picture has a transform
// (conic data keeps its shape values).
void put_data(std::vector<float>& data, bool conic) {
    // Input and output of the mapping are the same vector, so the caller's data is in mapped
    // coordinates afterwards and must not be mapped again.
    KernelTransform t{};
    if (open_picture_transform(t)) {
        const auto n = static_cast<int32_t>(data.size());
        if (conic) {
            GKTRCN(data, n, t, data);
        } else {
            GKTRPT(data, n, t, data);
        }
    }
    const int32_t scratch = empty_scratch();
    if (!data.empty()) HPUTRA(scratch, 1, data, static_cast<int32_t>(data.size()));
}

// Must follow put_data: the request carries only the bundle, the scratch element, the start word 1
// and the length read here, never the reals themselves. The one-element reals array is just a
// placeholder.
void send_primitive(int32_t function) {
    const int32_t scratch = kernel_state().scratch;
    std::array<int32_t, 4> ints{bundle_for(function), scratch, 1, HQLNIR(scratch)};
    std::array<float, 1> reals{};
    GKCPS1(5, function, ints, reals);
}

// Points: words reals of the caller's, within the range lowest to 16383.
void points_out(int32_t identifier, int32_t function, int32_t n, std::span<const float> points, int32_t extra,
                int64_t lowest) {
    // GKEXIT runs whether or not GKENTR admits the call, so a refused count has to fall through to
    // it; an early return would skip it.
    if (GKENTR(identifier)) {
        // Widened before multiplying, so a huge n cannot wrap and slip under the limit. With extra
        // = 2 the count is of line segments: n = 3 needs 8 reals, which is 4 points.
        const int64_t words = int64_t{2} * n + extra;
        if (words < lowest || words > kLongestData || static_cast<std::size_t>(words) > points.size()) {
            fe_failed(fe_code::kPointCount);
        } else {
            // A copy is needed because put_data maps in place and the caller's reals are const.
            std::vector<float> data(points.begin(), points.begin() + words);
            put_data(data, false);
            send_primitive(function);
        }
    }
    GKEXIT();
}

// GKPKCC checks the arcs, converts them and fills the scratch element. When it returns false it
// has already reported the error, so nothing is sent. The count it returns is not needed, as
// send_primitive reads the length itself.
void arcs_out(int32_t identifier, int32_t function, int32_t n, std::span<const float> data) {
    int32_t count = 0;
    if (GKENTR(identifier) && GKPKCC(n, data, count)) send_primitive(function);
    GKEXIT();
}

// Same path as arcs_out, but the groups already hold a middle point, a shape and an end point, so
// GKPKCN only checks and splits them.
void polyconic_out(int32_t identifier, int32_t function, int32_t n, std::span<const float> data) {
    int32_t count = 0;
    if (GKENTR(identifier) && GKPKCN(n, data, count)) send_primitive(function);
    GKEXIT();
}

void circle_out(int32_t identifier, int32_t function, const KernelXY& centre, const KernelXY& point) {
    if (GKENTR(identifier)) {
        std::array<float, 12> arcs{};
        // A factor of 1 makes both half axes equal to the distance from centre to point, which
        // gives a circle.
        GKARCP(centre[0], centre[1], point[0], point[1], 1.0f, arcs);
        std::vector<float> data(arcs.begin(), arcs.end());
        put_data(data, true);
        send_primitive(function);
    }
    GKEXIT();
}

void ellipse_out(int32_t identifier, int32_t function, const KernelXY& centre, const KernelXY& end, float length) {
    if (GKENTR(identifier)) {
        // Written as a negated comparison so that a NaN length is refused as well. Zero is
        // accepted and puts both middle points on the centre.
        if (!(length >= 0.0f)) {
            fe_failed(fe_code::kSemiAxis);
        } else {
            const float distance = std::hypot(end[0] - centre[0], end[1] - centre[1]);
            std::array<float, 12> arcs{};
            // GKARCP scales an offset as long as distance, so dividing by distance leaves a
            // semi-axis of exactly length: centre (0,0), end (4,0) and length 2 give f = 0.5 and
            // middle points (0,2) and (0,-2). When end lies on the centre, f = 0 avoids the
            // division by zero.
            GKARCP(centre[0], centre[1], end[0], end[1], distance == 0.0f ? 0.0f : length / distance, arcs);
            std::vector<float> data(arcs.begin(), arcs.end());
            put_data(data, true);
            send_primitive(function);
        }
    }
    GKEXIT();
}

// A span's group appended to conic data, or, split, its two halves' groups
// (the conic halved at its middle).
void append_span(const ConicSpan& span, bool split, std::vector<float>& out) {
    // The first two reals of a span are its start point, already in out as the end of the previous
    // group, so they are skipped. That leaves 5 reals for a whole span and 10 for a split one.
    if (!split) {
        out.insert(out.end(), span.begin() + 2, span.end());
        return;
    }
    ConicSpan first{};
    ConicSpan second{};
    GKCNHV(span, first, second);
    for (const ConicSpan* half : {&first, &second}) out.insert(out.end(), half->begin() + 2, half->end());
}

// Returns true in every case, so that the packers can end with it. The count is of reals, not
// groups: one unsplit group gives 7.
bool conic_data_put(std::vector<float>& data, int32_t& count) {
    put_data(data, true);
    count = static_cast<int32_t>(data.size());
    return true;
}

}  // namespace

// Builds a closed outline of two groups: from p to its mirror image across the centre, then back
// to p with the same coordinates. Centre (0,0), p (1,0) and f = 1 give 1,0, then 0,1,1,-1,0, then
// 0,-1,1,1,0.
void GKARCP(float cx, float cy, float px, float py, float f, std::array<float, 12>& out) {
    out = {px,
           py,
           cx + (cy - py) * f,
           cy - (cx - px) * f,
           1.0f,
           2.0f * cx - px,
           2.0f * cy - py,
           cx - (cy - py) * f,
           cy + (cx - px) * f,
           1.0f,
           px,
           py};
}

bool GKPKCC(int32_t n, std::span<const float> data, int32_t& count) {
    // An arc takes 3 reals in, bulge and end point, and 5 out: n = 2 reads 8 reals and produces at
    // least 12. An n of zero or less falls below 5 words and is refused.
    const int64_t words = int64_t{3} * n + 2;
    int64_t size = int64_t{5} * n + 2;
    if (words < 5 || size >= kLongestData + 1 || static_cast<std::size_t>(words) > data.size()) {
        return fe_failed(fe_code::kPointCount);
    }
    // Splits are counted before anything is built, so an oversized result is refused with the
    // scratch element untouched. For example, n = 3276 fits with 16382 reals, but a single split
    // makes it 16387. The test must match the one passed to append_span.
    for (int32_t i = 0; i < n; ++i) {
        if (std::fabs(data[static_cast<std::size_t>(2 + 3 * i)]) > kLargestBulge) size += 5;
    }
    if (size >= kLongestData + 1) return fe_failed(fe_code::kPointCount);
    std::vector<float> out{data[0], data[1]};
    out.reserve(static_cast<std::size_t>(size));
    for (int32_t i = 0; i < n; ++i) {
        const std::size_t at = static_cast<std::size_t>(2 + 3 * i);
        const float x0 = data[at - 2];
        const float y0 = data[at - 1];
        const float b = data[at];
        const float x1 = data[at + 1];
        const float y1 = data[at + 2];
        // The middle point lies b half chords off the middle of the chord: from (0,0) to (2,0), b
        // = 1 gives (1,-1) with shape 1. A bulge of 0 leaves it on the chord.
        const ConicSpan span{x0,
                             y0,
                             (x0 + x1) / 2.0f + b * (y1 - y0) / 2.0f,
                             (y0 + y1) / 2.0f + b * (x0 - x1) / 2.0f,
                             b * b,
                             x1,
                             y1};
        append_span(span, std::fabs(b) > kLargestBulge, out);
    }
    return conic_data_put(out, count);
}

bool GKPKCN(int32_t n, std::span<const float> data, int32_t& count) {
    const int64_t words = int64_t{5} * n + 2;
    if (words < 7 || words >= kLongestData + 1 || static_cast<std::size_t>(words) > data.size()) {
        return fe_failed(fe_code::kPointCount);
    }
    int64_t size = words;
    for (int32_t i = 0; i < n; ++i) {
        // The shape follows the start point and the group's middle point, hence the offset 4. The
        // negated test below also refuses NaN, and each shape above the limit adds the 5 reals of
        // a second half.
        const float w = data[static_cast<std::size_t>(4 + 5 * i)];
        if (!(w > -1.0f)) return fe_failed(fe_code::kShape);
        if (w > kLargestShape) size += 5;
    }
    if (size >= kLongestData + 1) return fe_failed(fe_code::kPointCount);
    std::vector<float> out{data[0], data[1]};
    out.reserve(static_cast<std::size_t>(size));
    for (int32_t i = 0; i < n; ++i) {
        // Spans overlap by one point: the second starts at real 5, which is the end point of the
        // first.
        const ConicSpan span = span_at(data, static_cast<std::size_t>(5 * i));
        append_span(span, span[4] > kLargestShape, out);
    }
    return conic_data_put(out, count);
}

void GOPPMK(int32_t n, std::span<const float> points) { points_out(63, kMarkers, n, points, 0, 2); }
// Polylines count segments and fills count points, so n = 3 reads 8 reals here but 6 in GOPFLN.
// The smallest accepted data is one segment here and three points for the filled and blanking
// outlines.
void GOPPLN(int32_t n, std::span<const float> points) { points_out(73, kPolyline, n, points, 2, 4); }
void GOPFLN(int32_t n, std::span<const float> points) { points_out(123, kFilledPolyline, n, points, 0, 6); }
void GOPBLN(int32_t n, std::span<const float> points) { points_out(543, kBlankingPolyline, n, points, 0, 6); }
// Arcs, conics, circles and ellipses all end in the same three polyconic functions; only the error
// identifier and the way the groups are built differ.
void GOPPCC(int32_t n, std::span<const float> data) { arcs_out(103, kPolyconic, n, data); }
void GOPFCC(int32_t n, std::span<const float> data) { arcs_out(1313, kFilledPolyconic, n, data); }
void GOPBCC(int32_t n, std::span<const float> data) { arcs_out(523, kBlankingPolyconic, n, data); }
void GOPPCN(int32_t n, std::span<const float> data) { polyconic_out(113, kPolyconic, n, data); }
void GOPFCN(int32_t n, std::span<const float> data) { polyconic_out(1273, kFilledPolyconic, n, data); }
void GOPBCN(int32_t n, std::span<const float> data) { polyconic_out(533, kBlankingPolyconic, n, data); }
void GOPCCL(const KernelXY& centre, const KernelXY& point) { circle_out(83, kPolyconic, centre, point); }
void GOPFCL(const KernelXY& centre, const KernelXY& point) { circle_out(1293, kFilledPolyconic, centre, point); }
void GOPBCL(const KernelXY& centre, const KernelXY& point) { circle_out(503, kBlankingPolyconic, centre, point); }
void GOPELL(const KernelXY& centre, const KernelXY& end, float length) {
    ellipse_out(93, kPolyconic, centre, end, length);
}
void GOPFEL(const KernelXY& centre, const KernelXY& end, float length) {
    ellipse_out(1303, kFilledPolyconic, centre, end, length);
}
void GOPBEL(const KernelXY& centre, const KernelXY& end, float length) {
    ellipse_out(513, kBlankingPolyconic, centre, end, length);
}

}  // namespace krv
