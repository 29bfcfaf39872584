#pragma once
// Elements found by line names: the member of a line of a line owner's table.
// Implemented in krvdblib/line_edits.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The member of the line of that name (one character a word): searched in
// the nearest line owner at or above the element (the element itself when
// its type is the line-owner type), then in each line owner above; with
// second set only in the element's first member of the line-owner type.
// Status 0, or 180 when no such line is found.
void GTLNID(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> name, int32_t length,
            bool second, std::span<int32_t, 2> reference, int32_t& status);

}  // namespace krv
