#pragma once
// The macro-language variable lookups of the module for the graphics code's
// distance formatting.
// Implemented in variable_lookup.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// The token of the variable named by the first length characters of name
// among the top-level variables (global when the flag is non-zero); 0 when
// there is none.
int32_t zek_find_variable(std::string_view name, int32_t length, int32_t flag);

}  // namespace krv
