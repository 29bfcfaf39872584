#pragma once
// The answers of specification questions found along an element's chain of
// references.
// Implemented in pending.cpp.
#include <array>
#include <cstdint>

namespace krv {

// The answer word to the question from the element on up its chain; 0 when
// none answers.
void QUESTH(const std::array<int32_t, 2>& element, int32_t question, int32_t& answer);

}  // namespace krv
