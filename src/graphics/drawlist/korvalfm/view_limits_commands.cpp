// LIMITS, the box the current 3D view shows, and AUTOLIMITS, the box of
// every view with automatic limits on and of the views made later: given by
// two corners or as the box of up to twenty elements.
#include <array>
#include <cstdint>
#include <span>

#include "database/project/command_abort.h"
#include "geometry/backend/element_boxes.h"
#include "graphics/drawlist/korvalfm/view_commands.h"
#include "graphics/drawlist/korvalfm/view_gadgets.h"
#include "graphics/drawlist/korvalfm/view_limits.h"
#include "graphics/managers/views/view_registry.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/gadget_events.h"

namespace krv {
namespace {

constexpr int32_t kNoBox = 79;
constexpr int32_t kMostElements = 20;

// Limits in the order east minimum, east maximum, north minimum, north
// maximum, up minimum, up maximum; the elements listed for a box, two words
// each, and the word index of the last one stored (-1 when none is).
struct LimitsCommandRecord {
    std::array<float, 6> limits{};
    std::array<int32_t, 2 * kMostElements> elements{};
    int32_t fill = -1;
};

LimitsCommandRecord& alimi_record() {
    static LimitsCommandRecord record;
    return record;
}

LimitsCommandRecord& alall_record() {
    static LimitsCommandRecord record;
    return record;
}

// The corner just given, into the minimum (0) or maximum (1) limits; false,
// the failure printed and the command abandoned, when it has no value.
bool take_corner(LimitsCommandRecord& record, int32_t which) {
    std::array<float, 3> corner{};
    if (!given_world_value(corner)) return false;
    for (std::size_t axis = 0; axis < 3; ++axis)
        record.limits[2 * axis + static_cast<std::size_t>(which)] = corner[axis];
    return true;
}

void add_element(LimitsCommandRecord& record) {
    std::array<int32_t, 2> element{};
    if (!identified_element(element)) return;
    if (record.fill + 2 >= 2 * kMostElements) {
        refuse_command(61, view_command_message::kTooManyElements);
        return;
    }
    record.fill += 2;
    record.elements[static_cast<std::size_t>(record.fill - 1)] = element[0];
    record.elements[static_cast<std::size_t>(record.fill)] = element[1];
}

// The limits become the common box of the listed elements; false, with
// (42, 79) and the command abandoned, when they have none.
bool take_box(LimitsCommandRecord& record) {
    const int32_t count = (record.fill + 1) / 2;
    std::array<float, 6> box{};
    int32_t status = 0;
    BOXLST(std::span<const int32_t>(record.elements).first(static_cast<std::size_t>(2 * count)), count, box, status);
    if (status != 0) {
        refuse_command(42, kNoBox);
        return false;
    }
    record.limits = {box[0], box[3], box[1], box[4], box[2], box[5]};
    return true;
}

bool inverted(const std::array<float, 6>& limits) {
    return limits[0] > limits[1] || limits[2] > limits[3] || limits[4] > limits[5];
}

void apply_to_current_view(const LimitsCommandRecord& record) {
    const int32_t view = forms_command_record().current_gadget;
    // Limits are words of a 3D view: no other element may take them.
    if (!is_3d_view(view)) {
        refuse_command(61, view_command_message::kNoView);
        return;
    }
    int32_t status = 0;
    gfx_view_limits(view, record.limits, status);
    if (status != 0) {
        refuse_command(61, view_command_message::kLimitsRefused);
        return;
    }
    FUP3VW(view);
}

void apply_to_automatic_views(const LimitsCommandRecord& record) {
    int32_t status = 0;
    V3ALLM(record.limits, status);
    if (status != 0) {
        refuse_command(61, view_command_message::kLimitsRefused);
        return;
    }
    PUTLIM(true, record.limits);
}

}  // namespace

void ALIMI(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("korvalfm/ALIMI");
    LimitsCommandRecord& record = alimi_record();
    switch (step) {
        case 2: add_element(record); break;
        case 3: take_corner(record, 0); break;
        case 4: take_corner(record, 1); break;
        case 5: apply_to_current_view(record); break;
        case 6:
            if (take_box(record) && inverted(record.limits)) refuse_command(61, view_command_message::kLimitsRefused);
            break;
        default: record.fill = -1; break;
    }
}

void ALALL(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("korvalfm/ALALL");
    LimitsCommandRecord& record = alall_record();
    switch (step) {
        case 2: take_corner(record, 1); break;
        case 3: apply_to_automatic_views(record); break;
        case 4: record.fill = -1; break;
        case 5: add_element(record); break;
        case 6: take_box(record); break;
        default: take_corner(record, 0); break;
    }
}

}  // namespace krv
