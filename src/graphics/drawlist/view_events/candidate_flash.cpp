// The flash of a pick candidate: its p-lines under a p-line pick, else its
// body with one marker for each place its p-points stand.
#include <array>
#include <cmath>
#include <vector>

#include "graphics/drawlist/pick_services.h"
#include "graphics/drawlist/view_events.h"
#include "module/cursor_pick.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr int32_t kBodyClass = 0;
constexpr int32_t kMarkerClass = 10;
constexpr int32_t kPlineClass = 19;
constexpr int32_t kVisible = 1;
// Markers nearer than this (the sum of the coordinate distances) to an
// earlier marker of the segment stand at the same place and flash once.
constexpr float kMarkerSeparation = 2.0F;

using Point = std::array<float, 3>;

bool apart(const Point& a, const Point& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) >= kMarkerSeparation;
}

}  // namespace

void FLASHI(std::span<const int32_t, 2> segment) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krv_feedback/FLASHI");
    const pelvane::SegmentName name{segment[0], segment[1]};
    PickStateRecord& state = pick_state_record();
    pelvane::GLGOTO(name);
    pelvane::GLSPAT(kBodyClass, state.null_reference, kVisible, 0);
    const bool line_pick = QCURIN() == kPickLineKind;
    if (line_pick || state.kind == kPickLineKind) {
        int32_t error = 0;
        FLPLIN(segment, line_pick ? false : state.expression_given, state.expression, false, 0, error);
    } else {
        pelvane::GLSPAT(kBodyClass, state.null_reference, kVisible, 1);
        pelvane::GLSPAT(kPlineClass, state.null_reference, kVisible, 0);
        pelvane::GLSPAT(kMarkerClass, state.null_reference, kVisible, 0);
        std::vector<Point> shown;
        pelvane::SegmentName identifier{};
        int32_t kind = 0;
        for (int32_t index = 0; pelvane::GLGPRI(index, identifier, kind); ++index) {
            if (kind != kMarkerClass) continue;
            Point point{};
            if (!pelvane::GLGPPT(index, identifier, point)) continue;
            bool alone = true;
            for (const Point& earlier : shown) alone = alone && apart(point, earlier);
            // Every marker counts as a place, shown or not: one nearer than
            // the separation to a hidden one stays hidden too.
            shown.push_back(point);
            if (alone) pelvane::GLSPAT(kMarkerClass, identifier, kVisible, 1);
        }
    }
    pelvane::GLFL(name, state.null_reference);
}

}  // namespace krv
