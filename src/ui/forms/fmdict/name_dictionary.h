#pragma once
// The name dictionary of a form or gadget (an element of kind DICTIONARY):
// its strings are the names in sorted order (shorter first, then by text,
// letter case ignored) and entry p also owns words 3p-2 to 3p: the entry's
// type, data word 1 and data word 2. p counts entries from 1.
// Implemented in name_dictionary.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Entry types.
namespace dictionary_entry {
enum : int32_t { MEMBER = 1, GADGET = 2, VARIABLE = 3, INMODE = 4, MENU = 5 };
}
// How a member's value is stored: an integer, real or logical word, or a string.
namespace member_storage {
enum : int32_t { INTEGER = 0, REAL = 1, LOGICAL = 2, TEXT = 3 };
}

// Enter the first length characters of name as entry p (the insertion point
// of the sorted search) with the data word value, shifting later entries.
void FZADGB(int32_t dictionary, int32_t p, int32_t length, std::string_view name, int32_t value);
void FZADMB(int32_t dictionary, int32_t p, int32_t length, std::string_view name, int32_t value);
void FZADVB(int32_t dictionary, int32_t p, int32_t length, std::string_view name, int32_t value);
void FZADIB(int32_t dictionary, int32_t p, int32_t length, std::string_view name, int32_t value);

// Enters a member (a, b, c, d, e) packed as (a x 10000 + c x 1000 + d,
// b x 10000 + e) at its sorted place; the result is the index of the entry's
// type word. 0 and nothing entered when the name is there already, or when a
// number does not fit its place in the packing (c 0 to 9, d 0 to 999, e 0 to
// 9999, a and b not negative and small enough for a word).
int32_t FZADPB(int32_t dictionary, int32_t length, std::string_view name, int32_t a, int32_t b, int32_t c,
               int32_t d, int32_t e);

// Entry p: its type; for a member (type 1) out[0..4] := (a, b, c, d, e), for
// types 2 to 5 out[0] := data word 1. Any other type, or no entry p: 0, and
// out untouched.
int32_t FZGDYB(int32_t dictionary, int32_t p, std::span<int32_t, 5> out);

// Sorted search: found with its entry number and data word 1, else p is the
// insertion point and value 0.
void FZFNDY(int32_t dictionary, int32_t length, std::string_view name, bool& found, int32_t& p, int32_t& value);

// The next entry after p (p <= 0: from the first) of the type (-1: any);
// p := 0 at the end.
void FZFTDY(int32_t dictionary, int32_t type, int32_t& p);

// Advances p by one (p <= 0: to the first) and answers that entry's type; past
// the last entry p := 0 and the answer is 0.
int32_t FZNXDY(int32_t dictionary, int32_t& p);

// The number of entries.
int32_t dictionary_size(int32_t dictionary);

}  // namespace krv
