#pragma once
// Reading and growing the composition tree in its memory area.
#include <cstdint>
#include <span>
#include <vector>

namespace krv::compose {

// The relations HQTREE reads the tree by.
inline constexpr int32_t next_sibling = 4;
inline constexpr int32_t first_member = 5;
inline constexpr int32_t last_member = 6;

// Words from..from + count - 1 of an element, cut at the words it has.
std::vector<int32_t> words_of(int32_t element, int32_t from, int32_t count);

// A text stored as a length word at position at and its characters after it,
// at most limit characters.
std::vector<int32_t> counted_text_of(int32_t element, int32_t at, int32_t limit);

// The members of an owner in order.
std::vector<int32_t> members_of(int32_t owner);

// The characters of a line element.
std::vector<int32_t> line_characters(int32_t line);

// Appends a line element of the type under the column: its display width,
// then its characters.
void append_line(int32_t area, int32_t column, int32_t type, int32_t width,
                 std::span<const int32_t> characters);

// Deletes every line element of the column.
void delete_lines(int32_t column);

}  // namespace krv::compose
