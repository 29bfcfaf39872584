#pragma once
// The internal failures of the modelling library met by the primitive
// tests, each reported once per check. Implemented in
// primitive_failures.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The failures the error word's bits 0 (expansion) and 1 (contraction) name.
void CLRXFL(int32_t error, std::span<const int32_t, 2> reference, int32_t representation, float distance);
// One failure, listed and reported when it is new.
void CLRXFS(int32_t kind, std::span<const int32_t, 2> reference, int32_t representation, float distance);
// Reports one failure.
void CLRXFI(int32_t kind, std::span<const int32_t, 2> reference, int32_t representation, float distance);
// Empties the list of failures reported.
void clear_primitive_failures();

}  // namespace krv
