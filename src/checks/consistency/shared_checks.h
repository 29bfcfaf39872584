#pragma once
// The small checks the walk and the component, section and catalogue checks
// share: the length range of a type, the minimum tube of a bore, a text
// element that names the branch to check in its place, and the symbol-key,
// discarded-specification and p-point direction checks. Failures are
// component error lines; the letter is the caller's report type. Each keeps
// the current-element stack as it found it (CHTEXT on success excepted).
// Implemented in length_checks.cpp, text_checks.cpp, symbol_key_checks.cpp
// and direction_checks.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// True when the length (mm) lies in the type's range, ends included.
bool LENGOK(int32_t type, float length);
// The minimum tube length (mm) for a nominal bore.
float TUBE(float bore);

// True when the current text element of a drawing names a branch or pipe,
// which is then current with its type in type; otherwise the stack and type
// are as they were.
bool CHTEXT(int32_t& type);

// The symbol key of a specification's detail, checked against the legal
// keys and the user's list; the key read stays in the scratch for CHISO.
void CHSKEY(std::span<const int32_t, 2> specification, int32_t type);
// A specification that lies in the discarded-specification area.
void CHLIMB(std::span<const int32_t, 2> specification);
// The p-point directions of a catalogue component by its symbol key.
using CheckVector = std::array<float, 3>;
void CHISO(int32_t type, const CheckVector& d1, const CheckVector& d2, const CheckVector& d3, const CheckVector& d4,
           const CheckVector& p1, const CheckVector& p2, bool has3, bool has4);

// The key CHSKEY read last: its length and up to five characters.
struct SymbolKeyScratch {
    int32_t length = 0;
    std::array<int32_t, 5> characters{};
};
SymbolKeyScratch& symbol_key_scratch();

}  // namespace krv
