#pragma once
// What the sub-mode needs of the generation run: the font-file fields and
// the transfer and return file names set at entry, the macro work file of
// the stand-alone sub-module, the area error handler of every isometric
// area, and production from a saved transfer file.
// Implemented in pending.cpp until the generation run is built.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

void FNTNAM();
void FNMINI();
void MACINI();
[[noreturn]] void KESTROE(int32_t routine, int32_t error, std::string_view message);
void PROCTF(std::span<const int32_t> name);

}  // namespace krv
