#pragma once
// Elements found by line names: the member of a line of a line owner's table.
// Implemented in krvdblib/line_edits.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The member of the line of that name (one character a word): searched in
// the nearest line owner at or above the element (the element itself when
// its type is the line-owner type), then in each line owner above; with
// second set only in one line owner: for a type of the keeper type, the one
// the expression context keeps, for any other the element's first member of
// the line-owner type. Status 0, or 180 when no such line is found.
void GTLNID(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> name, int32_t length,
            bool second, std::span<int32_t, 2> reference, int32_t& status);

// Reads the element reference the expression context keeps; the expression
// library installs its reader when it starts. Without one the context holds
// no element.
using ExpressionElementReader = void (*)(std::span<int32_t, 2> reference);
void install_expression_element_reader(ExpressionElementReader reader);

}  // namespace krv
