#pragma once
// Reads of the current element that the selection makes, each giving its
// default when the element lacks the attribute (the kernel's error cleared).
// Implemented in selection_elements.cpp.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace krv {

using ElementReference = std::array<int32_t, 2>;

// The arrive or leave p-point number, or the default.
int32_t arrive_number(int32_t missing);
int32_t leave_number(int32_t missing);
std::optional<float> element_real(int32_t attribute);
std::optional<int32_t> element_word(int32_t attribute);
// A null reference when the attribute is missing.
ElementReference element_reference(int32_t attribute);
// The letters of a name code, one character a word.
std::vector<int32_t> code_letters(int32_t code);

// The modules of the selection's messages and of the search's.
inline constexpr int32_t kSelectionModule = 61;
inline constexpr int32_t kAnswerModule = 42;
// The type answers of the tube and the rod after a component.
inline constexpr std::array<int32_t, 4> kTubeWord = {'T', 'U', 'B', 'E'};
inline constexpr std::array<int32_t, 3> kRodWord = {'R', 'O', 'D'};

}  // namespace krv
