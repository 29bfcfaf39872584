#pragma once
// The symbol routines' shared steps on the definition rows and the library.
// Implemented in symbol_definitions.cpp and symbol_file_reader.cpp.
#include <cstdint>

namespace krv {

// Deletes the area elements of rows 1 to N (rows marked deleted stay so).
void delete_symbol_row_elements();
// Deletes the loaded library's area, if any, and clears the library flag.
void delete_symbol_library();
// A new element of the definition area holding the point store's range
// first..last (1-based, last = first - 1 for none); 0 when it cannot be made.
int32_t symbol_points_element(int32_t first, int32_t last);

}  // namespace krv
