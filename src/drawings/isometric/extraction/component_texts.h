#pragma once
// Texts that follow a component's records: its spool text.
// Implemented in component_texts.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Text kind -28 for a shop component (units digit 1 of spool_word) when
// spools are numbered on the drawing and the run draws no trim; marked in
// comparison runs when the text changed.
void SPLREC(int32_t spool_word, std::string_view text, bool changed);

}  // namespace krv
