#pragma once
// The actions of the REORDER and INCLUDE commands, which move an identified
// element next to a member of the current element or to its list position
// (within the list or from another owner), and of UNTIE, which clears the
// tie references below the current template.
// Implemented in order_action.cpp and untie_action.cpp.
#include <array>
#include <cstdint>

namespace krv {

// What the ordering command collected (a shared record, from step 1 to its
// end).
struct OrderCommandRecord {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t position = 0;  // the word for NEXT or PREVIOUS
    int32_t saved_stack = 0;
    bool stack_saved = false;
};
OrderCommandRecord& order_command();

// 1 start, 2 the element to move, 3 before, 4 reorder next to the identified
// member, 5 reorder at the list position, 6 include next to the identified
// member, 7 include at the list position; any other step does nothing.
void ORDER(int32_t& step);
// 1 clears the tie references of the current template's hierarchy; any
// other step does nothing.
void UNTIE(int32_t& step);

}  // namespace krv
