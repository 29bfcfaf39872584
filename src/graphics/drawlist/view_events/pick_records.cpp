// The records the view handlers share with the cursor commands, and the
// p-point number a p-point pick saves for them.
#include "graphics/drawlist/view_events.h"
#include "module/cursor_pick.h"

namespace krv {
namespace {

int32_t& saved_point_number() {
    static int32_t number = 0;
    return number;
}

}  // namespace

CursorPickRecord& cursor_pick_record() {
    static CursorPickRecord record;
    return record;
}

PickStateRecord& pick_state_record() {
    static PickStateRecord record;
    return record;
}

std::array<int32_t, 2>& held_pick_candidate() {
    static std::array<int32_t, 2> held{};
    return held;
}

void SAVNOP(int32_t number) { saved_point_number() = number; }
void GETNOP(int32_t& number) { number = saved_point_number(); }

}  // namespace krv
