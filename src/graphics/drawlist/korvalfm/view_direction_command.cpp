// How the current 3D view looks at the model: its direction, given,
// along an axis or isometric; projection; through point, eye and the point
// it turns towards, given or taken from an element; radius, range and walk.
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "geometry/values/mathlib_vectors.h"
#include "graphics/drawlist/korvalfm/view_commands.h"
#include "graphics/drawlist/korvalfm/view_gadgets.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/gadget_events.h"

namespace krv {
namespace {

constexpr float kIsometricUp = 0.7071068F;
constexpr float kDefaultIsometric = 4.0F;

// The view the command works on, taken at its first step, and the world
// position of the element it named last.
struct VolumCommandRecord {
    int32_t view = 0;
    std::array<float, 3> stored_point{};
};

VolumCommandRecord& volum_record() {
    static VolumCommandRecord record;
    return record;
}

// The identified element's origin in the world.
void store_element_point() {
    std::array<int32_t, 2> element{};
    if (!identified_element(element)) return;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        LABORT();
        return;
    }
    std::array<float, 12> world{};
    int32_t status = 0;
    WSTRAM(world, status);
    db_clear_error();
    volum_record().stored_point = {world[9], world[10], world[11]};
}

void look_along(int32_t view, std::array<float, 3> direction) {
    V3DIRN(view, direction);
    FUP3VW(view);
}

void positive_value(int32_t view, float value, int32_t refusal, void (*setter)(int32_t, float)) {
    if (value > 0.0F) {
        setter(view, value);
        FUP3VW(view);
    } else {
        ERROR(61, refusal, true);
    }
}

// The steps that take a point: the given one or the stored one.
void point_step(int32_t step, int32_t view) {
    using PointSetter = void (*)(int32_t, std::span<const float, 3>);
    const PointSetter setter = step <= 11 ? V3THRU : step <= 17 ? V3FROM : V3TWDS;
    std::array<float, 3> point = volum_record().stored_point;
    if ((step == 10 || step == 16 || step == 19) && !given_world_value(point)) return;
    setter(view, point);
    FUP3VW(view);
}

}  // namespace

std::array<float, 3> isometric_direction(float number) {
    const float t = std::numbers::pi_v<float> * std::fabs(std::fabs(number) / 2.0F - 0.25F);
    std::array<float, 3> d{-std::sin(t), -std::cos(t), number < 0.0F ? kIsometricUp : -kIsometricUp};
    int32_t error = 0;
    VNORM(d, error);
    return d;
}

void VOLUM(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("korvalfm/VOLUM");
    VolumCommandRecord& record = volum_record();
    const int32_t view = record.view;
    switch (step) {
        case 2: {
            std::array<float, 3> direction{};
            if (given_world_value(direction)) look_along(view, direction);
            break;
        }
        case 3: look_along(view, isometric_direction(TKVALR())); break;
        case 7: look_along(view, isometric_direction(kDefaultIsometric)); break;
        case 4: look_along(view, {0.0F, 0.0F, -1.0F}); break;
        case 5: look_along(view, {0.0F, -1.0F, 0.0F}); break;
        case 6: look_along(view, {-1.0F, 0.0F, 0.0F}); break;
        case 22: look_along(view, {0.0F, 1.0F, 0.0F}); break;
        case 23: look_along(view, {1.0F, 0.0F, 0.0F}); break;
        case 8:
        case 9:
            V3PERS(view, step == 8 ? kPerspective : kParallel);
            FUP3VW(view);
            break;
        case 10:
        case 11:
        case 16:
        case 17:
        case 19:
        case 20: point_step(step, view); break;
        case 12: positive_value(view, TKVALR(), view_command_message::kRadiusNotPositive, V3RADI); break;
        case 18: positive_value(view, TKVALR(), view_command_message::kRangeNotPositive, V3RANG); break;
        case 13:
        case 14:
            V3WALK(view, step == 13 ? 1 : 0);
            FUP3VW(view);
            break;
        case 15:
            V3STEP(view, TKVALR());
            FUP3VW(view);
            break;
        case 21: store_element_point(); break;
        default:
            // A command aimed at no 3D view would write into whatever element
            // the handle names, or into none.
            record.view = forms_command_record().current_gadget;
            if (!is_3d_view(record.view)) {
                record.view = 0;
                refuse_command(61, view_command_message::kNoView);
            }
            break;
    }
}

}  // namespace krv
