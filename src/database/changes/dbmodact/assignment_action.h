#pragma once
// The action of the attribute-setting command: an attribute of the current
// element given new values of its kind (numbers, a text, elements, logicals,
// words, a position, direction or orientation), by index into an array, or
// no value at all, collected step by step and written through the guarded
// puts.
// Implemented in assignment_action.cpp.
#include <array>
#include <cstdint>

namespace krv {

// What the command collected (a shared record, from step 1 to its execute
// step).
struct AssignmentRecord {
    static constexpr int32_t kRoom = 500;

    std::array<int32_t, 2> element{};
    int32_t element_type = 0;
    int32_t attribute = 0;
    int32_t kind = 0;  // 1 integer .. 9 orientation
    int32_t first = 1;
    int32_t last = 1;
    int32_t qualifier = 0;
    int32_t unit_kind = 0;
    int32_t size = 0;
    int32_t limit = 0;
    int32_t count = 0;
    int32_t filled = 0;
    std::array<float, kRoom> reals{};
    std::array<int32_t, kRoom> words{};
    std::array<int32_t, kRoom> logicals{};
    std::array<int32_t, 2 * kRoom> references{};
    // Also the counted text: word 0 the number of characters, then one
    // character a word.
    std::array<int32_t, kRoom + 1> integers{};
    bool locked_alone = false;  // LOCK without a value: the lock command did it
};
AssignmentRecord& assignment_command();

// 1 start; values: 2 a number, 3 a text, 4 an element, 5 a logical, 6 a
// word, 7 a position, direction or orientation; 8 remove the value, 9 write
// the values, 10 an index among the values, 11 no value, 12 the null word,
// 13 the null reference; 14 and 15 the write override around the command.
// Any other step prints (2, 160) and abandons the command.
void SETADJ(int32_t& step);

}  // namespace krv
