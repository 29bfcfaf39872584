#include "graphics/drawlist/highlight/clip_box.h"

#include <array>

#include "database/project/command_abort.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "graphics/drawlist/highlight/highlight_messages.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "language/expressions/position_actions.h"
#include "module/sp/token_accessors.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using namespace highlight_messages;

constexpr int32_t kPositionKind = 1;
constexpr int32_t kOrientationKind = 3;
// A side at or below this gives no box a view could be clipped to.
constexpr float kSmallestSide = 0.01F;
// The drawn box lies this much inside the clip box in each side, so that
// its edges are not clipped away with what lies outside.
constexpr float kDrawnInset = 1.0F;

constexpr pelvane::SegmentName kClipSegment{kClipBoxSegment, 0};
constexpr pelvane::SegmentName kAidsParent{2, 0};

int32_t record_element() { return clip_box_record().element; }

std::array<float, 3> reals_at(int32_t word) {
    std::array<float, 3> values{};
    HGETRA(record_element(), word, values, 3);
    return values;
}

// Words from the first of three: the command's position or orientation in
// world coordinates, when it is of the kind.
void put_evaluated(int32_t word, int32_t wanted) {
    std::array<float, 3> values{};
    int32_t kind = 0;
    int32_t status = 0;
    DOPWOR(values, kind, status);
    if (status != 0) {
        MOLMES(status);
        return LABORT();
    }
    if (kind != wanted) return refuse_command(kValueModule, kWrongKind);
    HPUTRA(record_element(), word, values, 3);
}

void put_side(int32_t side) {
    const float value = TKVALR();
    if (!(value > kSmallestSide)) {
        MRSHSH(1, drawlist_names::kClipSideNames[static_cast<std::size_t>(side - 1)]);
        return refuse_command(kCommandModule, kSideTooSmall);
    }
    HPUTR1(record_element(), clip_word::kSides + side - 1, value);
}

void redraw() {
    if (pelvane::GLXIST(kClipSegment) == 1) pelvane::GLDELE(kClipSegment);
    if (HGETI1(record_element(), clip_word::kOn) == 0) return;
    const std::array<float, 3> sides = reals_at(clip_word::kSides);
    const std::array<float, 3> angles = reals_at(clip_word::kAngles);
    const std::array<float, 3> centre = reals_at(clip_word::kCentre);
    std::array<float, 9> rotation{};
    GTORI1(rotation, angles);
    std::array<float, 16> matrix{};
    MAT16(matrix, rotation, centre);
    pelvane::GLGOTO(kAidsParent);
    pelvane::GLDFSG(pelvane::kChildSegment, kClipSegment);
    pelvane::GLSATT(pelvane::kAttributeColour, kClipBoxColour);
    pelvane::GLSMAT(matrix);
    WDPVOL(false, matrix, sides[0] - kDrawnInset, sides[1] - kDrawnInset, sides[2] - kDrawnInset);
}

}  // namespace

ClipBoxRecord& clip_box_record() {
    static ClipBoxRecord record;
    return record;
}

void CLPINI() {
    const int32_t element = record_element();
    if (element == 0) return;
    HLENIR(element, clip_word::kWords);
    const std::array<int32_t, clip_word::kWords> start{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    HPUTIA(element, 1, start, clip_word::kWords);
}

void QICLLS(int32_t& handle) { handle = record_element(); }

void CLIPS(int32_t& step) {
    const Trace trace("highlight/CLIPS");
    ClipBoxRecord& record = clip_box_record();
    if (record.element == 0) return;
    switch (step) {
        case 2: case 3: record.side = step; break;
        case 4: put_side(record.side); break;
        case 5: put_evaluated(clip_word::kAngles, kOrientationKind); break;
        case 9: put_evaluated(clip_word::kCentre, kPositionKind); break;
        case 10: HPUTI1(record_element(), clip_word::kOn, TKONOF() & 1); break;
        case 6: case 7: case 8: break;
        case 11: redraw(); break;
        default: record.side = 1; break;
    }
}

}  // namespace krv
