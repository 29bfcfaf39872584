#pragma once
// Errors, prompts and confirmations: alerts and the status line in forms
// mode, the terminal otherwise.
// Implemented in message_boxes.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Forms mode: the bell and an "ERROR" alert; otherwise the error line (ERROR2).
void ERROR3(std::string_view text);
// The message as a prompt: the status line (kind "ESCAPE") or the channel "PROMPT".
void CPRMPT(int32_t module, int32_t number);
// The message as a question: yes for a CONFIRM alert's 1, or for an answer
// line starting with Y or y.
bool CONFIR(int32_t module, int32_t number);

}  // namespace krv
