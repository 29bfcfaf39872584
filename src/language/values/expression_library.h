#pragma once
// The expression actions' library of the macro language: its start, its
// trace word, the types compared by the engine's own value comparison, and
// the equality of two values.
// Implemented in zizoz/method_table.cpp and zizoz/object_methods.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// The library initialiser, called once by the scanner's start-up: the
// built-in value types' methods and those of every object registered (once
// a process: the engine keeps them for good).
void NXINIT();
// Bit 0 set: every routine of the library reports its entry and exit.
void NXFLAG(int32_t word);
// Files the type name among those whose equality is the engine's own value
// comparison, unless it is there.
void NXRGTY(std::string_view name, int32_t length);
// Whether the two values are equal: true with equal set, or false with the
// token of the error that stopped the comparison.
bool NXTKEQ(int32_t first, int32_t second, bool& equal, int32_t& error);

}  // namespace krv
