#pragma once
// The command synonyms of the input processor: ordinary synonyms, words
// replaced in the line by their text with up to nine parameters, and global
// synonyms, named texts a line refers to as "$:" name "$:". Both live in one
// fixed synonym space of the size CISTSY gave: text records grow from the
// bottom, two sorted indexes (ordinary, then global) grow from the top.
// Implemented in synonym_space.cpp, synonym_definitions.cpp and
// synonym_expansion.cpp.
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

// The directives $S, $G, $U, $O (the directive letter read).
void CISYDF();
void CISYGD();
void CISYUP();
void CISYOF();
// Lists the ordinary synonyms ($QS), or the global ones ($QG).
void CISYLS(bool global);
// The synonym space in use, in words.
int32_t ci_synonym_words_used();

// Bisection of an index range (positions first to last) for the name:
// found and its position, or not found and the position the name would
// take (entries before it are smaller).
bool CISYFD(std::span<const int32_t> name, int32_t first, int32_t last, int32_t& position);
// Deletes the synonym of the index position; one protected by $U stays
// unless forced. False when it stayed.
bool CISYDL(int32_t position, bool force);
// Whether the word at the tokeniser's current token is an ordinary synonym
// to expand there (first token of the line or not restricted to it).
bool ci_synonym_to_expand(std::span<const int32_t> word, bool first_token);
// Replaces the word at the current token by the synonym's text, its
// parameters read from the line after it; false (the error raised) when the
// result does not fit.
bool CISYNX();
// The first piece of the global synonym's text; empty when there is none.
std::vector<int32_t> ci_global_synonym_text(std::span<const int32_t> name);

// The synonym space's state copied into words (the low and high index
// position, the top, the number of text words, the text words, then the
// index words from the low position to the top): needed := its length;
// status 1 with nothing copied when the buffer holds fewer words
// (capacity), else 0.
void SYNSAV(std::span<int32_t> buffer, int32_t& needed, int32_t capacity, int32_t& status);
// The space restored from such a state: status 0, or 1 with the space as it
// was when the state does not fit the space or its records and index do not
// hang together.
void SYNRST(std::span<const int32_t> buffer, int32_t length, int32_t& status);

}  // namespace krv
