#pragma once
// What the reference readers share: appending pairs to a label-value list
// and reading the current element's attributes into them.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv::reader_pairs {

inline constexpr int32_t kMostCharacters = 120;
inline constexpr std::string_view kUnset = "Unset";

std::string trimmed(std::string_view text);
// Appends the pair, label and value cut to 120 characters and trimmed.
void append(int32_t list, std::string_view label, std::string_view value);
// String k of the list (at most 120 characters).
std::string string_of(int32_t list, int32_t k);
// Reports message (77, number) with the integer insert, at once.
void report(int32_t number, int32_t insert);

// The element's name form, empty when it has none.
std::string name_of(std::span<const int32_t, 2> reference);
// Pairs of the current element: a text ("Unset" when empty; left out when
// the kernel cannot read it), a reference's name ("Unset" when null or
// unreadable), an integer in decimal (left out when unreadable).
void text_pair(int32_t list, std::string_view label, int32_t attribute);
void reference_pair(int32_t list, std::string_view label, int32_t attribute);
void integer_pair(int32_t list, std::string_view label, int32_t attribute);
// A text attribute of the current element; false, the error cleared, when
// the kernel cannot read it.
bool read_text(int32_t attribute, std::string& text);

// Maps every pair of the list through the table (0: nothing to map).
void apply_mapping(int32_t mapping, int32_t list, int32_t& status);

}  // namespace krv::reader_pairs
