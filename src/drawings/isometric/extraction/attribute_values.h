#pragma once
// One attribute value of an element as the drawing shows it (names, numbers
// in the output units, bores in inches and fractions, logicals as the
// option's words, references as names, positions with their direction
// words, orientations as axis letters) and its text record, preceded by the
// element's dimension point.
// Implemented in attribute_values.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "drawings/isometric/extraction/pipe_records.h"

namespace krv {

// The sheet text n (201 to 500): the user's text when set, else the default.
std::string iso_sheet_text(int32_t n);
// Inches and fraction of a bore in sixteenths: "2.1/2", "1/2", "3".
std::string inch_fraction_text(int32_t sixteenths);
// The value text of one attribute; empty when it cannot be read.
std::string attribute_value_text(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
                                 int32_t qualifier, int32_t data_type, int32_t max_length);
// The value with its prefix, cut to the maximum (message 534) when one is
// given, written as a text of that kind when the kind is not 0 and the value
// is not empty; with a dimension flag, the dimension point is written first
// once per element. value_length is the text's length.
void ATTOUT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t qualifier,
            int32_t data_type, int32_t kind, int32_t max_length, std::string_view prefix, bool* dimension_written,
            IsoPoint position, int32_t dimension_word5, int32_t& value_length);
// The value of the bolting item-code table for a specification component's
// user-defined attribute; false when it has none.
bool CHDTAB(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::string& text);

}  // namespace krv
