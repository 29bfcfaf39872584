#pragma once
// The argument messages that the function interface's calls share; each
// begins with the caller prefix.
#include <cstdint>
#include <string_view>

// 2013: prefix " arg. " n " - Index out of range".
void gm_refuse_index(std::string_view prefix, int32_t argument);
// code: prefix followed by text.
void gm_refuse(int32_t code, std::string_view prefix, std::string_view text);
