#pragma once
// Environment variables as blank-padded texts.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Reads the variable named by name (made upper case, a to z, and cut at its
// last non-blank). Answers 1 with the value copied into value, blank-padded and
// cut at its length, when the variable is set; 0 otherwise.
int32_t SYGENV(std::string_view name, std::span<char> value);

}  // namespace krv
