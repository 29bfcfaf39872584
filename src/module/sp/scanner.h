#pragma once
// The command scanner: reads one token of command text through the input
// processor's reader and classifies it by a numeric token class; keeps the
// token's value in the value buffer of its kind (scanner_values.h); stores it
// into the token array, converts words to element types and attributes for
// the graph interpreter's class tests, and makes delivered token items
// current again for the token accessors.
// Implemented in scanner.cpp, scanner_numbers.cpp, scanner_names.cpp,
// token_values.cpp, token_store.cpp, class_conversion.cpp and class_names.cpp.
#include <cstdint>
#include <span>

#include "module/sp/scanner_values.h"

namespace krv {

// Token classes the scanner produces (the others are plain numbers: 7 to 18
// single characters, 25, 26 and 76 brackets and ampersand).
inline constexpr int32_t kClassIllegal = 0;
inline constexpr int32_t kClassNewline = 1;
inline constexpr int32_t kClassWord = 2;
inline constexpr int32_t kClassSdigit = 3;
inline constexpr int32_t kClassName = 4;
inline constexpr int32_t kClassReference = 5;
inline constexpr int32_t kClassText = 6;
inline constexpr int32_t kClassSpoint = 10;
inline constexpr int32_t kClassSlash = 12;
inline constexpr int32_t kClassStar = 13;
inline constexpr int32_t kClassEquals = 14;
inline constexpr int32_t kClassCursor = 15;
inline constexpr int32_t kClassPlus = 17;
inline constexpr int32_t kClassMinus = 18;
inline constexpr int32_t kClassUnderscoreName = 19;
inline constexpr int32_t kClassPointName = 20;
inline constexpr int32_t kClassSfeet = 21;
inline constexpr int32_t kClassLocalVariable = 22;
inline constexpr int32_t kClassGlobalVariable = 23;
inline constexpr int32_t kClassSfract = 24;
inline constexpr int32_t kClassTime = 27;
inline constexpr int32_t kClassReferenceUda = 28;
inline constexpr int32_t kClassElementType = 29;
inline constexpr int32_t kClassAnyAttribute = 30;
inline constexpr int32_t kClassAnyAttributeAtAll = 40;
inline constexpr int32_t kClassXdigit = 70;
inline constexpr int32_t kClassXpoint = 71;
inline constexpr int32_t kClassXfeet = 72;
inline constexpr int32_t kClassXfract = 73;
inline constexpr int32_t kClassMinusPoint = 74;
inline constexpr int32_t kClassPlusPoint = 75;
inline constexpr int32_t kClassAmpersand = 76;

// Scans one token starting at the line buffer's current character (already
// read). The class goes to the line buffer's current and last class words: 0
// for an illegal character (the caller raises (47, 50)), 10,001 when an error
// was raised, which ends the line. The character after the token is given
// back to the reader.
void CISCAN(bool preceded_by_blank);
// Off, a word's letters are read one at a time through the reader, as before
// runs of them were taken at once; for tests that compare the two.
void ci_set_character_runs(bool on);

// Stores the value buffer of the class as the current token's value words in
// the token array (CIPLCE). False when the token array has no room.
bool CISTOR(int32_t token_class);

// The value words CISTOR stores for the class, from its value buffer; their
// number.
int32_t token_value_words(int32_t token_class, std::span<int32_t, kMaxTokenValueWords> words);

// Fills the value buffer of a class above 2 from value words (as CISTOR
// wrote them); length is the number of value words.
void CISETV(int32_t token_class, int32_t length, std::span<const int32_t> value);
// Characters packed four to a word, the first in the most significant byte,
// as word tokens and long file names are stored; the number of words. And
// back: at most count characters, as many as letters and words hold.
int32_t pack_letters(std::span<const int32_t> letters, std::span<int32_t> words);
int32_t unpack_letters(std::span<const int32_t> words, int32_t count, std::span<int32_t> letters);

// Makes a delivered token item current: a word's letters are unpacked into
// the word buffer, classes above 2 go through CISETV, 0 and 1 do nothing.
void CICURT(int32_t token_class, int32_t length, std::span<const int32_t> value);

// Whether a token of class token_class, whose text in the line is text, may be
// taken as class wanted. A word converted to an element type (29) or an
// attribute (30 to 49) leaves its code in the element-type or attribute
// buffer; the caller stores it with CISTOR(wanted).
bool CICLAS(int32_t wanted, int32_t token_class, std::span<const int32_t> text);
// Whether some token of the class can pass the class test of wanted, as it
// stands or converted; words always may.
bool ci_class_may_pass(int32_t wanted, int32_t token_class);
// Whether some word can pass the class test of wanted: the word class itself,
// or one a word is converted to through the dictionary.
bool ci_word_may_pass(int32_t wanted);

// The class's name for listings, one character per word, trailing blanks
// removed; length 0 for a class without name. Writes at most name's size.
void CICLNM(int32_t token_class, std::span<int32_t> name, int32_t& length);

}  // namespace krv
