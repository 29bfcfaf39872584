#pragma once
// The context in which catalogue values are evaluated (the design element
// they are evaluated for, the type it is treated as, the catalogue element
// being read and the error state of the last evaluation).
// Implemented in pplib/.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

struct CatalogueContextRecord {
    std::array<int32_t, 2> design{};     // the design element; zeros for none
    int32_t type = 0;                    // the type word it is treated as
    std::array<int32_t, 2> catalogue{};  // the catalogue element being read; zeros between evaluations
    int32_t error = 0;                   // 0, 1 parameter missing, 2 p-point missing, 3 expression failed
    bool inhibit = false;                // evaluation failures give no message
    int32_t suppress = 0;                // low bit: parameter failures neither reported nor cleared
    std::array<int32_t, 2> visibility{1, 2};
};
CatalogueContextRecord& catalogue_context();

// The design element and type word of the context, read and set.
void CGTCT2(std::span<int32_t, 2> reference, int32_t& word);
void CSTCT2(std::span<const int32_t, 2> reference, int32_t word);
// The element as the design element, treated as its own type.
void CSTCAT(std::span<const int32_t, 2> reference);
// The current element as the design element (the nesting count of element
// operands reset), then its specification element and that one's catalogue
// component made current; status 7 (the specification element cannot be
// reached) or 4 (its catalogue component cannot).
void CGOCAT(std::span<const int32_t, 2> spec, int32_t ignored, int32_t& status);
// The context at module start: no design element, the type word TUBI.
void PPINI();
// Sets the message inhibit; clears the catalogue element and error state.
void PPIHIB(bool inhibit);
int32_t PPQERR();  // the error state
void CATFSV(int32_t word);
void CATFGT(int32_t& word);
// False when the mode is the first visibility mode and bit 0 of the flags is
// set, or the second and bit 1 is set.
bool LPPSEE(int32_t mode, int32_t flags);
// Reports a failed lookup of value index of the list attribute (status in:
// the lookup's, out: 0) while an evaluation is in progress.
void DEMES(int32_t attribute, int32_t index, int32_t& status);
// Message 42/(|n| - 100) unless messages are inhibited.
void PPMES(int32_t n);

}  // namespace krv
