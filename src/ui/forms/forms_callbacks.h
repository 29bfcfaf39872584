#pragma once
// What the main loop asks of the callbacks: a callback element set with a
// text and its argument element, its execution with an action, and the
// external request another program sends to a form.
// Implemented in pending.cpp until the callbacks are built.
#include <cstdint>
#include <string_view>

namespace krv {

// Sets the callback element: the text and the element it belongs to.
void FSTCBK(int32_t callback, int32_t argument, std::string_view text);
// Runs the callback with the action; 0 or the token of a macro error.
int32_t FEXCBK(int32_t callback, std::string_view action);
// An external request (value, text) for the element's form; 0 or the token
// of a macro error.
int32_t FZXPEC(int32_t element, int32_t value, std::string_view text);

}  // namespace krv
