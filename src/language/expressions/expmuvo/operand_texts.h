#pragma once
// Pieces of operand texts that the element-operand printer and the p-point
// printer share.
#include <cstdint>
#include <span>
#include <string>

namespace krv::operand_text {

// The letters of a name code (nothing for one that has none).
std::string name_of(int32_t code);
// The dictionary name of an attribute; empty when it has none.
std::string attribute_name(int32_t attribute);
// A qualifier word: below 531442 an integer, otherwise a name.
std::string qualifier_text(int32_t qualifier);
// The text of an identifier block; false with the status when it fails.
bool identifier_text(std::span<const int32_t> block, std::string& text, int32_t& status);
// The text of a position, direction or orientation block.
bool position_text(std::span<const int32_t> block, std::string& text, int32_t& status);
// The text of a code stream nested in an operand.
bool expression_text(std::span<const int32_t> code, std::string& text, int32_t& status);

}  // namespace krv::operand_text
