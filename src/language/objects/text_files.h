#pragma once
// The text-file areas of the macro language's FILE objects, as the routine
// layer writes to them.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Sets every area free and creates their memory area, once at module start.
void TXFINI();

// Writes the text (one character per word) as one record of the area; status
// not 0 when the write failed.
void TXFWRI(int32_t area, std::span<const int32_t> text, int32_t& status);

// Reports a failed call of a text-file area: area 0 takes insert as the
// message insert, areas 1 to 10 their file's name.
void TXFERR(std::string_view insert, int32_t area, int32_t status);

}  // namespace krv
