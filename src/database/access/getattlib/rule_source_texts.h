#pragma once
// The text of an attribute as a family answers it where a catalogue may keep
// an expression in its place: when the element lies in a catalogue database
// and holds a compiled expression under the attribute's negated code, that
// expression's source text (220 when none can be formed); otherwise the text
// as stored (GATRTX). One character a word, within the room.
// Implemented in rule_source_texts.cpp.
#include <cstdint>
#include <span>

namespace krv {

int32_t rule_source_or_stored_text(int32_t attribute, std::span<int32_t> text, int32_t& length, bool& found);

// The source text of a compiled expression, one character a word; 220 when
// it cannot be formed, 154 when it does not fit.
int32_t expression_source_text(std::span<const int32_t> code, std::span<int32_t> text, int32_t& length);

}  // namespace krv
