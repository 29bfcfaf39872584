#pragma once
// The loaded symbol library: its symbols (children of the library root) and
// their strings, as the key lookups and the row building read them.
// Implemented in symbol_library.cpp.
#include <cstdint>
#include <functional>
#include <string>

namespace krv {

// Calls visit for each symbol of the loaded library in order, while it
// answers true; nothing when no library is loaded.
void for_each_library_symbol(const std::function<bool(int32_t)>& visit);
// The children of an element in order, while visit answers true.
void for_each_child_element(int32_t element, const std::function<bool(int32_t)>& visit);
// String n of an element, blank-padded to at least four characters.
std::string library_symbol_string(int32_t element, int32_t n);

}  // namespace krv
