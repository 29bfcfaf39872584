#pragma once
// The schematic reference database's readers. The element readers append
// the current element's (label, value) pairs to a list element's strings
// (string 2k - 1 a label, 2k its value), each at most 120 characters without
// trailing blanks; an empty text or a null reference reads "Unset". The
// reference passed names the element for its "NAME" pair only.
// A mapping table of 0 maps nothing.
// Implemented in cmpdblib/.
#include <cstdint>
#include <span>
#include <string_view>

#include "checks/compare/comparison_area.h"

namespace krv {

void RFGTIT(std::span<const int32_t, 2> item, int32_t mapping, int32_t list, int32_t& status);
void RFGTPL(std::span<const int32_t, 2> pipeline, int32_t unused, int32_t list, int32_t& status);
void RFGTLK(std::span<const int32_t, 2> link, int32_t mapping, int32_t list, int32_t& status);
void RFGTCN(std::span<const int32_t, 2> connection, int32_t unused, int32_t list, int32_t& status);
// The current element's user attributes of the comparison-attribute set.
void RFITAT(int32_t list, int32_t& status);
// One pair through the mapping table: the new label and value blank-padded
// into their fields, with their lengths.
void RFEDIT(int32_t mapping, std::string_view label, std::string_view value, std::span<char> new_label,
            int32_t& new_label_length, std::span<char> new_value, int32_t& new_value_length, int32_t& status);
// The current sheet's three identifying texts, each a count and one
// character per word (room for 121 characters).
using SheetText = std::span<int32_t, 122>;
void RFGTSH(SheetText first, SheetText second, SheetText third);
// The sheet of the selected reference database with these three texts; the
// null reference when none has them.
void RFGTRT(std::span<const int32_t, 122> first, std::span<const int32_t, 122> second,
            std::span<const int32_t, 122> third, std::span<int32_t, 2> sheet);
// The element's picture-text font name and number; status 1 when the name
// is empty or the number 0. The current element is kept.
void RFGTPC(std::span<const int32_t, 2> element, std::span<char> font, int32_t& font_length, int32_t& number,
            int32_t& status);

}  // namespace krv
