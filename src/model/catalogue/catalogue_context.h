#pragma once
// The element context in which catalogue parameters are evaluated, and the
// leave and arrive p-points of the current component.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Reads and sets the context: the element's reference and one word of state.
void CGTCT2(std::span<int32_t, 2> reference, int32_t& word);
void CSTCT2(std::span<const int32_t, 2> reference, int32_t word);

// The leave and arrive p-points of the current element: position, direction,
// bore and connection type; found false when the element has none.
void PLEAVE(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
            bool& found);
void PARRIV(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
            bool& found);

}  // namespace krv
