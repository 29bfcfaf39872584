#pragma once
// The command synonyms of the input processor: the directives $S, $G, $U and
// $O, which define, undefine and switch them, and the listings $QS and $QG.
// Implemented in module/pending.cpp (synonyms are not built: the directives
// say so and end the line; the listings find none).
#include <cstdint>

namespace krv {

void CISYDF();
void CISYGD();
void CISYUP();
void CISYOF();
// Lists the ordinary synonyms, or the global ones.
void CISYLS(bool global);
// The synonym space in use, in words.
int32_t ci_synonym_words_used();

}  // namespace krv
