#pragma once
// Reference-style forms of the journal, listing, debug, monitoring, memory
// and version functions. File names come as character words, one character
// in the low byte of each.
#include <cstdint>
#include <span>

namespace krv {

// The version text cut at 20 words and padded with blanks (code 32).
void GMQVER(std::span<int32_t, 20> text);
// The name is the first n words; n below 0 or beyond the array gives 2013
// (argument 2) and opens nothing.
void GMFLIS(std::span<const int32_t> name, int32_t n);
void GMFLSX();
void GMOALL();
void GMOALB();
void GMOTRE(int32_t item);
void GMOTRB(int32_t item);
void GMOITM(int32_t object);
// The facets are normalised when flag is above 0.
void GMDOFC(int32_t item, int32_t flag);
void GMFLOG(std::span<const int32_t> name, int32_t n);
void GMFLGX();
void GMDBUG(int32_t level);
void GMDEIF();
void GMMLEV(int32_t level);
void GMMOUT();
void GMMOFL(std::span<const int32_t> name, int32_t n);
void GMMINI();
void GMMMEM();
int32_t GMQMUO(int32_t object);
int32_t GMQMUT(int32_t item);
int32_t GMQMUF();

// The version plug: the first length characters of the field take the
// version text, cut there and padded with blanks.
void GMQVTX(std::span<char> text, int32_t length);

}  // namespace krv
