#pragma once
// The PICK command: a macro asks the user to pick an element, a p-point or a
// p-line in a 3D view, waits in a nested event loop while the cursor
// handler takes the pick, and gets the answer as texts in an ARRAY: element
// 1 what was picked, element 2 the pick line. The conversions of a pick into
// text are shared with the pick modes.
// Implemented in pick_command.cpp, pick_waits.cpp and pick_texts.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace krv {

// A counted text: the count, then one character code a word.
using CountedText = std::vector<int32_t>;

// The state of one PICK command between its steps.
struct PickCommandRecord {
    std::vector<int32_t> variable;  // the result variable's descriptor
    CountedText text{0};
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
};
PickCommandRecord& PICKRS();

// The command's action: 1 the variable, 2 the selection expression, 3 a
// p-line, 5 an element and 6 a p-point picked, 4 the answer stored.
void PICK(int32_t& step);

// Shows prompt (61, prompt), its inserts set before, and runs the event
// loop until the cursor handler ends it after a pick; false, with (61, 528)
// raised, when the prompt was cancelled, and false alone when the events ran
// out with nobody left to pick or to answer an error (a script at its end).
bool waited_for_pick(int32_t prompt);

// The waits: status 0 after a pick, 100 when it was cancelled or gave
// nothing.
void PKPLN(std::array<int32_t, 2>& element, std::array<int32_t, 2>& pline, std::array<float, 3>& position,
           std::array<float, 3>& direction, int32_t& status);
void PKPPT(std::array<int32_t, 2>& element, int32_t& number, std::array<float, 3>& position,
           std::array<float, 3>& direction, int32_t& status);
void PKANY(std::array<int32_t, 2>& element, std::array<float, 3>& position, std::array<float, 3>& direction,
           int32_t& status);

// The texts, each at most capacity - 1 codes.
void PKCVPT(std::span<const int32_t, 2> element, int32_t number, CountedText& text, int32_t capacity);
void PKCVPL(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, CountedText& text,
            int32_t capacity);
void PKCVLN(std::span<const float, 3> position, std::span<const float, 3> direction, CountedText& text,
            int32_t capacity);
void PKCVP2(std::span<const int32_t, 2> pline, CountedText& text, int32_t capacity);
// A text as a counted text of at most capacity - 1 codes.
CountedText counted_text(std::string_view text, int32_t capacity);

}  // namespace krv
