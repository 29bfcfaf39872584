#pragma once
// What every cursor routine does around its pick: the prompt, the wait,
// the cancel, and the answer filled with the value text.
// Implemented in cursor_request.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "module/cursor_pick.h"

namespace krv {

inline constexpr int32_t kCursorModule = 61;

// Blanks the answer, shows prompt (61, prompt) and waits for a pick. False
// with status kNoPick (the cursor input cleared) when it was cancelled or no
// pick ended the wait; else the prompt is hidden and the status tells
// whether a text may be built (14 becomes 0 with no text).
bool cursor_pick_waited(int32_t prompt, std::span<char> answer, int32_t& status);
// The answer: the text, blank-padded (cut to the answer's length).
void put_answer(std::span<char> answer, std::string_view text);
// The answer: message (61, number) with the inserts set.
void put_message_answer(std::span<char> answer, int32_t number);
// An element's name as the name routines give it.
std::string element_name(std::span<const int32_t, 2> reference);

}  // namespace krv
