#pragma once
// Texts that follow a component's records: its spool text, its link point
// and text, its weld numbers, its tag and the joint labels at its ends, and
// the connection text at a pipe end.
// Implemented in component_texts.cpp and connection_texts.cpp.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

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
// The kind 251 records of the weld numbers: words 2-9, 11, 13 and 14, the
// twelfth number starting a second record.
std::vector<IsoRecord> component_weld_records(std::span<const int32_t> numbers);
// The joint label of the current component's end (1 or 2; negative takes the
// next joint letter in place of the number) with its dimension point.
void JNTREC(IsoPoint position, int32_t end);
// The texts of the component group's tag: its box of blanks and its
// attribute values, the dimension point first unless dimensioned says it
// was written.
void TAGREC(int32_t group, bool dimensioned, IsoPoint position, int32_t dimension_word5);
// The connection text (kind -30) at a pipe end: with flag 2 the name of the
// element the pipe's drawing reference names, with 1 the pipe's name, with 4
// what the connected element is joined by (texts, bore, specification).
void CNTREC(int32_t flags, std::span<const int32_t, 2> connected, std::span<const int32_t, 2> own_end);
// The joint letters restart from "A".
void reset_joint_letters();

}  // namespace krv
