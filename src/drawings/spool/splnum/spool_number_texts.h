#pragma once
// Spool-number texts: their trailing number and prefix, the prefix a run
// takes over from texts already written, and the writing or checking of one
// text attribute of the current element.
// Implemented in spool_number_texts.cpp.
#include <cstdint>
#include <span>

#include "drawings/spool/splnum/spool_numbering_record.h"

namespace krv {

// True when the counted text ends in a non-negative integer (at most
// 2,147,483,647): number is that integer, prefix the counted text before it.
// Otherwise number 0 and an empty prefix.
bool SPLGSP(std::span<const int32_t> counted, int32_t& number, SpoolNumberText& prefix);

// While the run's working prefix is empty, takes it from the current
// element's first spool-number text that ends in a number (a branch's head
// text; a component's own text, then its leave-tube text), cut to 40
// characters.
void SPLPRE();

// The current element's text attribute as a counted text, trailing blanks
// removed; false (empty text, kernel error cleared) when it cannot be read.
bool read_spool_text(int32_t attribute, SpoolNumberText& text);

}  // namespace krv
