#pragma once
// Texts that follow a component's records: its spool text, its link point
// and text, its weld numbers and the joint labels at its ends.
// Implemented in component_texts.cpp.
#include <cstdint>
#include <string_view>

#include "drawings/isometric/extraction/pipe_records.h"

namespace krv {

// Text kind -28 for a shop component (units digit 1 of spool_word) when
// spools are numbered on the drawing and the run draws no trim; marked in
// comparison runs when the text changed.
void SPLREC(int32_t spool_word, std::string_view text, bool changed);
// The link point of the current element (the middle of its ends with
// two_ends) and its link text "##=a/b 'name'", when links are drawn.
void HYPDET(bool two_ends);
// The weld numbers of the current component (kind 251 records, 11 a record)
// and their texts; a number below 1 fails the pipe.
void COMWEL();
// The joint label of the current component's end (1 or 2; negative takes the
// next joint letter in place of the number) with its dimension point.
void JNTREC(IsoPoint position, int32_t end);
// The joint letters restart from "A".
void reset_joint_letters();

}  // namespace krv
