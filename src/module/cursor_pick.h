#pragma once
// The cursor routines' shared state: the element reference that the cursor,
// feedback and structure routines share, and the pick state word.
// Implemented in pending.cpp.
#include <array>
#include <cstdint>

namespace krv {

struct CursorPickRecord {
    std::array<int32_t, 2> element{};
    int32_t pick_state = 0;
};
CursorPickRecord& cursor_pick_record();

}  // namespace krv
