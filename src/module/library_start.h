#pragma once
// The start of the module's libraries: the module's own start-up under its
// name and module code, and the database library's.
// Implemented in pending.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// The library start-up of the module: the name (its first length
// characters) and the module code, which becomes the current module.
void LIBINI(std::string_view name, int32_t length, int32_t module);
// The database library's start-up.
void DBLINI();

}  // namespace krv
