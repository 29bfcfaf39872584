#pragma once
// The command synonyms of the input processor: the directives $S, $G, $U and
// $O, which define, undefine and switch them, and the listings $QS and $QG.
// Implemented in module/pending.cpp (synonyms are not built: the directives
// say so and end the line; the listings find none; the saved state is that
// of an empty table).
#include <cstdint>
#include <span>

namespace krv {

void CISYDF();
void CISYGD();
void CISYUP();
void CISYOF();
// Lists the ordinary synonyms, or the global ones.
void CISYLS(bool global);
// The synonym space in use, in words.
int32_t ci_synonym_words_used();

// The synonym table's state copied into words (the low and high index, a
// spare word, the count of the fixed part, the fixed part, then the words
// from the low to the high index): needed := its length; status 1 with
// nothing copied when the buffer holds fewer words (capacity), else 0.
void SYNSAV(std::span<int32_t> buffer, int32_t& needed, int32_t capacity, int32_t& status);
// The table restored from such a state: status 0, or 1 with the table as it
// was when the length is 3 or less or the state does not fit the space.
void SYNRST(std::span<const int32_t> buffer, int32_t length, int32_t& status);

}  // namespace krv
