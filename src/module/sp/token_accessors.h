#pragma once
// The token accessors through which command actions read the token the graph
// interpreter consumed (made current by CICURT), and the value cells that one
// action of a command leaves for another (the assembled number, an expression
// value, an on/off option, a sign, a variable identification).
//
// Array forms copy one character per word into the caller's array, at most
// its size, and answer the whole length. Text forms write the characters into
// the caller's field, at most its size, and leave the rest of the field as it
// was; TKNUMT of an empty buffer blanks the field (at most 256 characters).
// Implemented in token_accessors.cpp and token_cells.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

int32_t TKNUMA(std::span<int32_t> array);
int32_t TKNUMT(std::span<char> text);
int32_t TKWRDA(std::span<int32_t> array);
int32_t TKWRDT(std::span<char> text);
int32_t TKWRDH();  // name code of the word's first four letters
int32_t TKWRD6();  // name code of the word's first six letters
int32_t TKNAMA(std::span<int32_t> array);
int32_t TKNAMT(std::span<char> text);
int32_t TKUNDA(std::span<int32_t> array);
int32_t TKUNDT(std::span<char> text);
int32_t TKVNMA(std::span<int32_t> array);
int32_t TKVNMT(std::span<char> text);
int32_t TKDNMA(std::span<int32_t> array);
int32_t TKDNMT(std::span<char> text);
void TKREFN(std::array<int32_t, 2>& pair);
void TKFRAC(int32_t& numerator, int32_t& denominator);
void TKTIME(std::array<int32_t, 2>& pair);
int32_t TKTYPE();
int32_t TKTYP2();
void TKSTYP(int32_t code);
// The class of the token made current last: what an action that takes a
// token of any kind reads it by.
int32_t TKCLAS();
int32_t TKATTR();
void TKSATT(int32_t code);
// The word that an attribute operand leaves for the scanner about the
// attribute context of what follows.
int32_t TKACX();
void TKSACX(int32_t code);

// ---- Value cells ------------------------------------------------------------

int32_t TKVALI();
void TKSVLI(int32_t value);
float TKVALR();
void TKSVLR(float value);
float TKSETV();
void TKSSTV(float value);
int32_t TKONOF();
void TKSONO(int32_t value);
float TKSIGN();
void TKSSGN(float value);
// The variable-identification record: 3 + n words, n its third word. TKVARI
// copies at most the record's size and answers its length in words.
int32_t TKVARI(std::span<int32_t> record);
void TKVARS(std::span<const int32_t> record);

// The type-ahead queue's entry (CIQUEU) under the accessors' name.
void TKQUEU(std::string_view text, int32_t flags);

}  // namespace krv
