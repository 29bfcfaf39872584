#pragma once
// The keyword tokens of the phrases: the name code each keyword step writes
// after code 20, and the result kind it sets.
#include <cstdint>

namespace krv::ppoint_phrase {

inline constexpr int32_t kKeepKind = 0;

struct PhraseWord {
    int32_t code;  // 0: the word the scanner read
    int32_t kind;  // kKeepKind: the kind stays
};

// The word of a keyword step of PPID (11 to 29, 31 to 40, 43 to 45), PLNPOS,
// PLNDIR and PLNGEN; null for a step that has none.
const PhraseWord* ppoint_word(int32_t step);
const PhraseWord* pline_position_word(int32_t step);
const PhraseWord* pline_direction_word(int32_t step);
const PhraseWord* pline_general_word(int32_t step);

// Code 20 and the word's code, and its kind.
void keyword_token(const PhraseWord& word);
// Code 2 and the identification just finished.
void identification_item();

}  // namespace krv::ppoint_phrase
