// Marker crosses and quadratic curves, drawn as lines.
#include <array>

#include "geometry/values/mathlib_matrices.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/replibx/primitive_definition.h"
#include "graphics/drawlist/replibx/unit_flag.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

// Node types by marker class: primary nodes are class 1; secondary nodes
// and the two joints are class 2.
constexpr int32_t kClassOneNode = name_code("PNOD");
constexpr std::array<int32_t, 3> kClassTwoNodes{name_code("SNOD"), name_code("PJOI"), name_code("SJOI")};
constexpr float kGeneralMarkerHalfSize = 10.0F;
constexpr int32_t kCurveLines = 15;
// The reciprocal of kCurveLines; the two must change together, or the last sample no longer falls
// on the curve's end.
constexpr float kCurveStep = 0.06666667F;

// Class 1 or 2, less one, is the index into the node settings. Class 0 is the general marker,
// which has its own switch and a fixed half size.
int32_t marker_class(int32_t type) {
    if (type == kClassOneNode) return 1;
    for (const int32_t node : kClassTwoNodes) {
        if (type == node) return 2;
    }
    return 0;
}

}  // namespace

void DRAMRK(bool unit, PrimitiveMatrix matrix, std::span<const float, 3> centre, int32_t type, bool now) {
    const Trace trace("replibx/DRAMRK");
    const RepresentationSettings& settings = representation_settings();
    const int32_t node_class = marker_class(type);
    float half = kGeneralMarkerHalfSize;
    if (node_class != 0) {
        const NodeClassSettings& node = settings.nodes[static_cast<std::size_t>(node_class - 1)];
        if (!node.shown) return;
        half = node.size;
        // The colour is set only after the shown test and only when drawing now, so a hidden node
        // leaves the attribute alone. The general marker sets no colour.
        if (now) pelvane::GLSATT(pelvane::kAttributeColour, node.colour);
    } else if (!settings.general_marker_shown) {
        return;
    }
    apply_unit_flag(unit, matrix);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // Both ends start at the centre and move apart on one axis: a centre at the origin and a
        // half size of 10 give (-10, 0, 0) to (10, 0, 0) first.
        std::array<float, 6> ends{centre[0], centre[1], centre[2], centre[0], centre[1], centre[2]};
        ends[axis] -= half;
        ends[3 + axis] += half;
        DRALIN(kPlainIdentifier, true, matrix, ends, now);
    }
}

void DRASPL(bool transform_points, PrimitiveMatrix matrix, std::span<const float, 3> first,
            std::span<const float, 3> control, std::span<const float, 3> last, bool now) {
    const Trace trace("replibx/DRASPL");
    // Fifteen lines need sixteen points, since neighbouring lines share one.
    std::array<std::array<float, 3>, kCurveLines + 1> points{};
    for (int32_t a = 0; a <= kCurveLines; ++a) {
        const float t = static_cast<float>(a) * kCurveStep;
        std::array<float, 4> point{0.0F, 0.0F, 0.0F, 1.0F};
        for (std::size_t i = 0; i < 3; ++i) {
            // The three weights add up to 1, so the curve starts at the first point, ends at the
            // last and is only drawn towards the control point. At step 6, t is 0.4 and the
            // weights are 0.36, 0.48 and 0.16.
            point[i] = (1.0F - t) * (1.0F - t) * first[i] + 2.0F * t * (1.0F - t) * control[i] + t * t * last[i];
        }
        if (transform_points) {
            std::array<float, 4> mapped{};
            MVMUL(matrix, point, mapped);
            point = mapped;
        }
        points[static_cast<std::size_t>(a)] = {point[0], point[1], point[2]};
    }
    // Points already mapped are placed by the identity, so that the matrix
    // does not act twice.
    std::array<float, 16> identity{};
    const PrimitiveMatrix placement = transform_points ? PrimitiveMatrix(identity) : matrix;
    // The placement is a view, not a copy. Without transform_points this resets the caller's own
    // matrix to the identity and the points go out as given; with it only the local array is
    // written.
    set_identity(placement);
    for (std::size_t a = 0; a < kCurveLines; ++a) {
        std::array<float, 6> data{points[a][0],     points[a][1],     points[a][2],
                                  points[a + 1][0], points[a + 1][1], points[a + 1][2]};
        VRGORX(kPrimitiveLine, {kPlainIdentifier, 0}, {}, data, placement, now);
    }
}

}  // namespace krv

