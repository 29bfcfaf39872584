#pragma once
// The actions of the commands that take their value from the cursor, of
// the command that makes the element of !CE current, and of GRID. A cursor
// action picks nothing itself: it records the kind of value its command
// waits for in the cursor record (input_modes.h) and abandons the rest of
// the line, and the picking layer takes it from there.
// Implemented in fmact/.
#include <cstdint>

namespace krv {

// The cursor-input codes the actions record.
namespace cursor_code {
enum : int32_t {
    POSITION = 1,
    IDENTIFY = 4,
    IDENTIFY_MEMBER = 6,
    PPOINT = 7,
    THROUGH = 17,
    PLANE = 19,
    PPOINT_DIRECTION = 20,
    PPOINT_DIRECTION_REVERSED = 21,
    IDENTIFY_ELEMENT = 23,
    SNAPPED_POSITION = 25,
};
}  // namespace cursor_code

void CURPO(int32_t& step);
void CURPP(int32_t& step);
void CURPD(int32_t& step);
void CURTH(int32_t& step);
void CURID(int32_t& step);
void CRPLN(int32_t& step);
// A cursor marker where 1 an element, 2 a position, 3 a p-point, 4 a
// p-line stands: the rest of the line handed out up to it is given up.
void CURMRK(int32_t& step);
void PINSTB(int32_t& step);
void GRID(int32_t& step);

}  // namespace krv
