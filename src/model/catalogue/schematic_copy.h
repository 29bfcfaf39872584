#pragma once
// Choose and copy: a piping component built after the current element from
// an item of the schematic reference database, its specification component
// the one the item names (copy) or one the user picks from the item's
// specification with the item's attributes as answers (choose).
// Implemented in pcopy/.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The action of the schematic commands, with the step reached.
void PCPY(int32_t& step);
// Status 0, or 1 after the error was raised.
void PCHOOS(std::span<const int32_t, 2> item, int32_t& status);
void PCOPY(std::span<const int32_t, 2> item, int32_t& status);
// The questions down the specification's first members for the type word:
// count in the most to take, out the number found; status 1 when there are
// more than that.
void SPLIST(std::span<const int32_t, 2> specification, int32_t type_word, std::span<int32_t> questions,
            int32_t& count, int32_t& status);
// The required bore of an item's SIZE text in the current bore unit, in
// millimetres; false when the text is no number.
bool schematic_bore(std::string_view size, float& bore);

}  // namespace krv
