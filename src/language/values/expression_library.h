#pragma once
// The expression actions' library of the macro language: its start, its
// trace word, the types compared by the engine's own value comparison, and
// the equality of two values.
// Implemented in zizoz/method_table.cpp, zizoz/object_methods.cpp and
// zizoz/string_values.cpp.
#include <cstdint>
#include <span>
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

// The STRING value of a variable, or the STRING member of an object, set
// from or read into a text of one character code a word. In the multibyte
// character mode the value holds the escaped form: codes are escaped on the
// way in and unescaped on the way out, at most 256 words each way, and the
// length given back is the converted one. The getters answer false when
// there is no such value; a setter leaves a variable of another type alone.
void NXSFSV(int32_t token, std::span<const int32_t> text, int32_t length);
bool NXGFSV(int32_t token, std::span<int32_t> text, int32_t text_length, int32_t& length);
void NXSFOS(int32_t token, std::string_view member, int32_t member_length, std::span<const int32_t> text,
            int32_t length);
bool NXGFOS(int32_t token, std::string_view member, int32_t member_length, std::span<int32_t> text,
            int32_t text_length, int32_t& length);

}  // namespace krv
