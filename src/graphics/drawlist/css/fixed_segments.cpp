// The fixed segments made at start-up and the temporary segment numbers.
#include <limits>

#include "graphics/drawlist/css/element_segments.h"
#include "module/module_mode.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

constexpr pelvane::SegmentName kViewsRoot{0, 1000};
constexpr pelvane::SegmentName kAidsParent{2, 0};
constexpr int32_t kFirstAidGroup = 20;
constexpr int32_t kLastAidGroup = 26;
constexpr int32_t kFirstFreeTop = 28;
constexpr int32_t kLastFreeTop = 31;
constexpr int32_t kFirstTemporary = -100;
constexpr int32_t kFullAidsMode = 3;
constexpr int32_t kDrawingHint = 1;

// The counter of temporary segment numbers (a shared record).
struct TemporarySegments {
    int32_t counter = kFirstTemporary;
};

TemporarySegments& temporary_segments() {
    static TemporarySegments record;
    return record;
}

}  // namespace

void CSSINI() {
    const Trace trace("css/CSSINI");
    // Kind 301 defines the next sibling of the open segment: the aid groups
    // stand side by side under (2, 0), and the other tops beside (2, 0).
    pelvane::GLGOTO(kViewsRoot);
    pelvane::GLDFSG(pelvane::kChildSegment, kAidsParent);
    pelvane::GLDFSG(pelvane::kChildSegment, {kFirstAidGroup, 0});
    for (int32_t group = kFirstAidGroup + 1; group <= kLastAidGroup; ++group) {
        pelvane::GLDFSG(pelvane::kSiblingSegment, {group, 0});
    }
    pelvane::GLGOTO(kAidsParent);
    pelvane::GLDFSG(pelvane::kSiblingSegment, {4, 0});
    pelvane::GLDFSG(pelvane::kSiblingSegment, {1, 0});
    for (int32_t top = kFirstFreeTop; top <= kLastFreeTop; ++top) pelvane::GLDFSG(pelvane::kSiblingSegment, {top, 0});
    css_reset_segment_number(kFirstTemporary);
    pelvane::GLHINT(kDrawingHint, krv_module_mode() == kFullAidsMode ? 1 : 0);
}

int32_t css_reset_segment_number(int32_t value) {
    temporary_segments().counter = value;
    return value;
}

int32_t css_next_segment_number() {
    int32_t& counter = temporary_segments().counter;
    // Counting on past the smallest number would overflow.
    if (counter > std::numeric_limits<int32_t>::min() + 1) --counter;
    return counter;
}

}  // namespace krv
