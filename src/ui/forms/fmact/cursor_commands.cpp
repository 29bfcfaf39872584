// The cursor commands: each records the kind of value it wants from the
// cursor and gives up the rest of the line, where the pick takes over.
// CURSOR IDENTIFY may first name the element types the pick may take. A
// cursor marker's own steps give up the line handed out up to it.

#include "module/idact/identification_list.h"
#include "module/sp/input_processor.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/cursor_actions.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

void wait_for(int32_t code) {
    SCURIN(code);
    CISKIP();
}

}  // namespace

void CURPO(int32_t& step) {
    const RoutineTrace<kFormsFlag> trace("fmact/CURPO");
    wait_for(step == 2 ? cursor_code::SNAPPED_POSITION : cursor_code::POSITION);
}

void CURPP(int32_t& /*step*/) {
    const RoutineTrace<kFormsFlag> trace("fmact/CURPP");
    wait_for(cursor_code::PPOINT);
}

void CURPD(int32_t& step) {
    const RoutineTrace<kFormsFlag> trace("fmact/CURPD");
    wait_for(step == 2 ? cursor_code::PPOINT_DIRECTION_REVERSED : cursor_code::PPOINT_DIRECTION);
}

void CURTH(int32_t& /*step*/) {
    const RoutineTrace<kFormsFlag> trace("fmact/CURTH");
    wait_for(cursor_code::THROUGH);
}

void CURID(int32_t& step) {
    const RoutineTrace<kFormsFlag> trace("fmact/CURID");
    CursorTypes& types = cursor_types();
    switch (step) {
        case 2: wait_for(cursor_code::IDENTIFY_ELEMENT); break;
        case 3: wait_for(cursor_code::IDENTIFY_MEMBER); break;
        case 4: types.count = 0; break;
        case 5:
            // The count goes on past the room so that the list's length is
            // known, but nothing is stored beyond it.
            if (types.count < kCursorTypeRoom) types.types[static_cast<std::size_t>(types.count)] = IDNOUN();
            if (types.count < INT32_MAX) ++types.count;
            break;
        default: wait_for(cursor_code::IDENTIFY); break;
    }
}

void CURMRK(int32_t& /*step*/) {
    const RoutineTrace<kFormsFlag> trace("fmact/CURMRK");
    // The line up to a marker: the reader takes the kind of value from the
    // word before the marker and runs the line again with the value, so the
    // steps of this part of it are given up and the cursor input is left as
    // the reader keeps it.
    CISKIP();
}

void CRPLN(int32_t& /*step*/) {
    const RoutineTrace<kFormsFlag> trace("fmact/CRPLN");
    wait_for(cursor_code::PLANE);
}

}  // namespace krv
