#pragma once
// When and by whom an element was last modified: the session (mode 1 the
// element or its tree, 120 the tree below it), its date and its user, as one
// character a word. A status that is not 0 says it cannot be told.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

void MODSES(std::span<const int32_t, 2> element, int32_t mode, int32_t& session, int32_t& status);
void MODDAT(std::span<const int32_t, 2> element, std::span<int32_t> text, int32_t& length, int32_t& status);
void MODUSR(std::span<const int32_t, 2> element, std::span<int32_t> text, int32_t& length, int32_t& status);

}  // namespace krv
