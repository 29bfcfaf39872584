#pragma once
// Small routines of the symbol area that the part numbering, the spooling and
// the isometric extraction call.
// Implemented in component_questions.cpp, bolt_list.cpp, weld_gap.cpp and
// numbering_getters.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The answer word of the element just below the first element of the wanted
// type along the element's chain of references; 0 when none.
void QUESTH(const std::array<int32_t, 2>& element, int32_t wanted_type, int32_t& answer);
// Whether the tube from point a along direction b arrives at point c.
bool ARRTUB(std::span<const float, 3> a, std::span<const float, 3> b, std::span<const float, 3> c, bool flag);
// Whether the end (end_code: the second end's name code, else the first) of
// the element was already recorded in the bolt list element; records it when not.
bool BLTBRN(int32_t list_element, const std::array<int32_t, 2>& element, int32_t end_code);
// The distance from the current component's start p-point to the next welded
// connection in the walking direction; -1.0 when a flanged joint comes first.
float GETWAF(int32_t direction, int32_t start_attribute, int32_t far_attribute, bool flag);
// The part numbering's getters: mode 0 or below reads the current element,
// above 0 the referenced element through the general getters.
void PNGETI(int32_t mode, int32_t attribute, const std::array<int32_t, 2>& element, int32_t element_type,
            int32_t& value, int32_t& status);
void PNGETA(int32_t mode, int32_t attribute, const std::array<int32_t, 2>& element, int32_t element_type,
            std::span<int32_t> values, int32_t& count);

}  // namespace krv
