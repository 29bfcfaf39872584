#pragma once
// The action of the creation command NEW: its type, name, reference number
// and place relative to a member collected step by step, the element made
// below the nearest element that may own it and made current.
// Implemented in creation_action.cpp.
#include <array>
#include <cstdint>

namespace krv {

// What the command collected (a shared record, from step 1 to its end).
struct CreationCommandRecord {
    int32_t saved_stack = 0;
    bool stack_saved = false;
    int32_t type = 0;
    int32_t position = 0;  // the word for NEXT or PREVIOUS
    int32_t name_length = 0;
    std::array<int32_t, 120> name{};
    bool with_reference = false;
    std::array<int32_t, 2> reference{};
};
CreationCommandRecord& creation_command();

// 1 start, 2 create relative to the identified member, 3 create at the list
// position, 4 the name, 5 the type, 6 before, 7 the reference number, 8 end;
// any other step does nothing.
void CREATD(int32_t& step);

}  // namespace krv
