#pragma once
// What the administration listings share: the option word's tests, blanks to
// a column step in the query buffer, the wrapped name lists, the element
// reads that replace what cannot be read, and the description line.
// Implemented in listing_support.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/project/sysdblib/session_values.h"

namespace krv::listing {

// Whether the option (blank-padded) is the word.
bool option_is(std::string_view option, std::string_view word);
// Whether it is one of the words.
bool option_in(std::string_view option, std::initializer_list<std::string_view> words);
// Whether its first three characters are "ALL".
bool option_begins_all(std::string_view option);

// Blanks to the next multiple of the step (at least one) on the buffer's line.
void pad_to(int32_t step);
// The names, each followed by blanks to the next multiple of the step; a
// name that would pass the terminal width starts a new line of seven blanks.
// "None" (43/169) when there is none; the line is not ended.
void wrapped_names(const std::vector<std::string>& names, int32_t step);

// The stored name of the element; empty when it cannot be reached. The
// current element is kept.
std::string stored_name_of(std::span<const int32_t, 2> element);
// Tests alone switch the keeping of read names off, to list both ways.
void set_kept_names(bool on);
// The stored name less its first characters; empty when it cannot be read.
std::string name_less(std::span<const int32_t, 2> element, std::size_t characters);
// The current element's stored name less its first characters.
std::string current_name_less(std::size_t characters);

// A text attribute of the current element, stored or computed, up to the
// room; false when it cannot be had.
bool current_attribute_text(int32_t attribute, std::size_t room, std::string& text);

// The current element's description (up to 256 characters), when it is not
// empty: a new line and a blank first when asked, message 63/582 (query mode
// 1) and the text, then a new line when asked.
void description_line(bool blank_line_first, bool end_line);

// The number right-aligned in three columns (two blanks below 10, one below
// 100).
void right_in_three(int32_t number);
// The type word of a database type index (1 to 13) as text.
std::string database_type_word(int32_t index);

// The file name of the inter-database macro of that number (macro_listing.cpp).
std::string macro_file_name(int32_t macro);

// The names of the elements a relation list of the system database gives
// for the element (sysdblib/relation_lists.h), each less its first
// characters; those that cannot be named are left out.
using RelationList = void (*)(std::span<const int32_t, 2>, int32_t, std::span<int32_t>, int32_t&, int32_t&);
std::vector<std::string> related_names(RelationList list, std::span<const int32_t, 2> element, int32_t type,
                                       std::size_t less);

// References of a list: two words each.
std::vector<ElementWords> references_of(const std::vector<int32_t>& words, int32_t count);

}  // namespace krv::listing
