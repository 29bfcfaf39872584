#pragma once
// The rows of an integer-table attribute, which no evaluation answers as one
// value: each row its key words, a bar and its data words.
// Implemented in table_values.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Whether the attribute of the element is an integer table.
bool is_integer_table(std::span<const int32_t, 2> element, int32_t attribute);
// Appends the table's rows ("{k1 k2 | d1}" each, separated by blanks, or on
// lines of their own for a person, mode 1) and a new line. Answers 0, or
// kDamagedRows with its inserts where the rows could not all be read.
int32_t QPTITB(std::span<const int32_t, 2> element, int32_t attribute, int32_t mode);

}  // namespace krv
