// Positions picked with the cursor: the point under the cursor in a view
// looking along an axis, its depth from a second pick in the view turned
// through a right angle (DEIS3D) or from the two-dimensional origin (DEIS2D), or
// the point alone (DEIAX3); snapped to the working grid and written in the
// current distance unit.
#include <array>
#include <cmath>

#include "graphics/drawlist/pick/pick_command.h"
#include "model/catalogue/unit_settings.h"
#include "model/modelling/position/positioning_state.h"
#include "module/cursor_pick.h"
#include "module/krvmain/cursor_identification.h"
#include "module/krvmain/cursor_pick_frame.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmdevice/working_grid.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/gadget_events.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kTwoPickPrompt = 523;
constexpr int32_t kSecondPickPrompt = 525;
constexpr int32_t kPlanePrompt = 530;
constexpr int32_t kPositionText = 450;
constexpr int32_t kNoAxis = 565;
// The slot the turned view is saved in while the second pick waits: the
// last of the view's six, which the view's popup menu does not offer.
constexpr int32_t kSecondPickSlot = 6;

// The axis the view looks along (0 to 2), -1 when it looks along none: the
// view's direction snapped to the nearest axis leaves a unit component.
int32_t view_axis(int32_t view) {
    std::array<float, 3> direction{};
    V3XDIR(view, direction);
    int32_t axis = 0;
    for (int32_t i = 1; i < 3; ++i) {
        if (std::fabs(direction[static_cast<std::size_t>(i)]) > std::fabs(direction[static_cast<std::size_t>(axis)])) {
            axis = i;
        }
    }
    const float length = std::hypot(direction[0], direction[1], direction[2]);
    if (length <= 0.0F) return -1;
    // Snapped to the nearest axis only when the view looks along it.
    constexpr float kAlongAxis = 0.9999F;
    return std::fabs(direction[static_cast<std::size_t>(axis)]) / length >= kAlongAxis ? axis : -1;
}

void refuse_view(int32_t& status) {
    ERROR(kCursorModule, kNoAxis, true);
    status = cursor_status::kNoPick;
}

// Snapped to the grid, in the current unit, as message (61, 450).
void put_position(std::span<char> answer, std::array<float, 3> position) {
    GRDPOS(position);
    if (QDISUN() != kMillimetreUnit) {
        for (float& c : position) c /= kMillimetresInAnInch;
    }
    for (int32_t i = 0; i < 3; ++i) MRSREL(i + 1, position[static_cast<std::size_t>(i)]);
    put_message_answer(answer, kPositionText);
}

}  // namespace

void VP3DPT(int32_t view, std::span<const float, 3> direction, std::string_view letter,
            std::array<float, 3>& position, int32_t& status) {
    const Trace trace("krvinter/VP3DPT");
    V3SAVE(view, kSecondPickSlot);
    V3DIRN(view, direction);
    FUP3VW(view);
    status = cursor_status::kNoPick;
    for (;;) {
        MRSNCH(1, letter, -1);
        std::array<char, 1> none{};
        int32_t picked = 0;
        if (!cursor_pick_waited(kSecondPickPrompt, none, picked)) break;
        if (cursor_pick_record().view != view) {
            ERROR(kCursorModule, kNoAxis, true);
            continue;
        }
        position = cursor_pick_record().position;
        status = 0;
        break;
    }
    V3REST(view, kSecondPickSlot);
    FUP3VW(view);
}

void DEIS3D(std::span<char> answer, int32_t& result, int32_t& status) {
    const Trace trace("krvinter/DEIS3D");
    if (!cursor_pick_waited(kTwoPickPrompt, answer, status)) return;
    const int32_t view = cursor_pick_record().view;
    std::array<float, 3> position = cursor_pick_record().position;
    const int32_t axis = view_axis(view);
    if (axis < 0) return refuse_view(status);
    const bool looks_down = axis == 2;
    const std::array<float, 3> turned = looks_down ? std::array<float, 3>{1, 0, 0} : std::array<float, 3>{0, 0, -1};
    std::array<float, 3> second{};
    VP3DPT(view, turned, looks_down ? "E" : "U", second, status);
    if (status != 0) return;
    position[static_cast<std::size_t>(axis)] = second[static_cast<std::size_t>(axis)];
    put_position(answer, position);
    result = 1;
}

void DEIS2D(std::span<char> answer, int32_t& result, int32_t& status) {
    const Trace trace("krvinter/DEIS2D");
    // The two-dimensional origin the position commands keep (TWODP).
    const std::array<float, 3> stored = two_dimension_settings().position;
    for (int32_t i = 0; i < 3; ++i) MRSREL(i + 1, stored[static_cast<std::size_t>(i)]);
    if (!cursor_pick_waited(kPlanePrompt, answer, status)) return;
    std::array<float, 3> position = cursor_pick_record().position;
    const int32_t axis = view_axis(cursor_pick_record().view);
    if (axis < 0) return refuse_view(status);
    position[static_cast<std::size_t>(axis)] = stored[static_cast<std::size_t>(axis)];
    put_position(answer, position);
    result = 1;
}

void DEIAX3(std::span<char> answer, int32_t& result, int32_t& status) {
    const Trace trace("krvinter/DEIAX3");
    if (!cursor_pick_waited(kTwoPickPrompt, answer, status)) return;
    put_position(answer, cursor_pick_record().position);
    result = 0;
}

}  // namespace krv
