#pragma once
// Small shared pieces of the spool-numbering routines: the mode (kept as part
// numbering's spool-removal flag, which is what it is) and the raw write of a
// spool-number text onto the current element.
// Implemented in spool_text_writes.cpp and spool_numbering_record.cpp.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "drawings/spool/splnum/spool_numbering.h"

namespace krv {

int32_t spool_numbering_mode();
void set_spool_numbering_mode(int32_t mode);
// Puts the text into the attribute of the current element; (61, 296) and
// false when it cannot be written.
bool put_spool_text(int32_t attribute, std::string_view value);

// The stored text of an element's attribute (empty when unreadable), and its
// trailing number.
std::string element_text(const std::array<int32_t, 2>& element, int32_t attribute);
bool element_number(const std::array<int32_t, 2>& element, int32_t attribute, int32_t& number);
// SPLSSP on the element; the current element is kept.
void write_element_text(const std::array<int32_t, 2>& element, int32_t attribute, SpoolTextOperation operation);
// The element's break marker set ("A", "L") or cleared ("").
void write_element_marker(const std::array<int32_t, 2>& element, std::string_view marker);

}  // namespace krv
