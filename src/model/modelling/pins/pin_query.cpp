// Q PIN: the current pin's position, direction, one co-ordinate, state or
// number, in the frame of a named element or of the current element's owner.
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/project/command_abort.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/modelling/pins/pin_table.h"
#include "model/modelling/position/given_values.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Answers the pin query one step per QPIN call. Step 2, or any step outside 3 to 7, settles the
// frame: a world transform is read, inverted and kept in a static record. Steps 3 to 7 each print
// one item about the current pin, and 3, 4 and 5 convert the pin's world values through that
// record, so the frame step has to come before them. Until a frame step succeeds the record holds
// the identity, which prints world values.
constexpr int32_t kHeadingModule = 62;
constexpr int32_t kPositionHeading = 91;
constexpr int32_t kDirectionHeading = 92;
constexpr int32_t kStateHeading = 105;
constexpr int32_t kOwnerAttribute = name_code("OWNER");
constexpr int32_t kWorldTransform = name_code("WTRANS");

struct PinQueryRecord {
    // From the world into the frame of the element the query refers to.
    std::array<float, 12> into_frame{1.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F};
};

PinQueryRecord& pin_query_record() {
    static PinQueryRecord record;
    return record;
}

void take_frame(std::span<const int32_t, 2> element, int32_t type) {
    std::array<float, 12> world{};
    int32_t count = 0;
    int32_t status = 0;
    GATRAR(element, type, kWorldTransform, world, count, status);
    // A read that succeeds with fewer than 12 reals is refused too, since the transform needs nine
    // for the turn and three for the shift. Both refusals return before the record is written.
    if (status != 0 || count < 12) {
        MOLMES(status != 0 ? status : kWorldTransform);
        LABORT();
        return;
    }
    INTRAM(world);
    pin_query_record().into_frame = world;
}

void frame_of_named() {
    ElementRef element{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status != 0) {
        MOLMES(status);
        LABORT();
        return;
    }
    take_frame(element, type);
}

void frame_of_owner() {
    ElementRef owner{};
    int32_t type = 0;
    CGETF(kOwnerAttribute, owner, type);
    // An element without an owner answers in its own frame; the type is replaced along with the
    // reference so that take_frame gets a matching pair.
    if (is_null_reference(owner)) {
        owner = current_reference();
        type = current_element_type();
    }
    take_frame(owner, type);
}

std::array<float, 3> position_in_frame(int32_t pin) {
    std::array<float, 3> position{};
    // The index is not checked here, so callers must have passed is_pin_number first.
    TRAVEC(position, pin_query_record().into_frame, pin_table().position[static_cast<std::size_t>(pin - 1)]);
    return position;
}

}  // namespace

void QPIN(int32_t& step) {
    const PinTable& table = pin_table();
    const int32_t pin = table.current_pin;
    // The frame steps come before the pin check because they need no pin; with current_pin still
    // 0, steps 3 to 7 print nothing.
    if (step == 2) return frame_of_owner();
    if (step < 3 || step > 7) return frame_of_named();
    if (!is_pin_number(pin)) return;
    const auto index = static_cast<std::size_t>(pin - 1);
    switch (step) {
        case 3:
            QADMSQ(kPositionHeading, kHeadingModule);
            QADPOS(position_in_frame(pin));
            QADNL();
            return;
        case 4: {
            std::array<float, 3> direction{};
            // Only the nine rotation terms apply, because a direction turns with the frame but
            // does not shift.
            MVMULT(direction, std::span<const float, 12>(pin_query_record().into_frame).first<9>(),
                   table.direction[index]);
            QADMSQ(kDirectionHeading, kHeadingModule);
            QADDIR(direction, 0);
            QADNL();
            return;
        }
        case 5: {
            const std::array<float, 3> position = position_in_frame(pin);
            std::array<int32_t, 3> flags{};
            DLGET(flags[0], flags[1], flags[2]);
            // The first flagged axis in x, y, z order is printed, and a negative flag turns the
            // sign: flags {0, -1, 0} with position {100, 250, 0} print -250. With no flag set,
            // only the line end goes out.
            for (std::size_t axis = 0; axis < 3; ++axis) {
                if (flags[axis] == 0) continue;
                QADDST(flags[axis] < 0 ? -position[axis] : position[axis]);
                break;
            }
            QADNL();
            return;
        }
        case 6:
            QADMSG(kStateHeading, kHeadingModule);
            QADCHS(table.on[index] ? "On" : "Off");
            QADAS1('\n');
            return;
        default:
            QADCHL("Pin ", 4);
            QADI1(pin);
            QADNL();
            return;
    }
}

}  // namespace krv
