#pragma once
// Whether an element's ends match its neighbours': connection types, bores
// and alignment at the arrive or leave side or at a p-point. The element is
// current; each routine leaves it so. Implemented in krvgetattlib/.
#include <cstdint>
#include <span>

namespace krv {

bool GTQCON(std::span<const int32_t, 2> element, int32_t type, int32_t& status);
bool GTLQCO(std::span<const int32_t, 2> element, int32_t type, int32_t& status);
bool GTPQCO(std::span<const int32_t, 2> element, int32_t type, int32_t number, int32_t& status);
// Bores agree within 0.005 on the side the word names, or at the p-point.
bool GTQBOR(std::span<const int32_t, 2> element, int32_t type, int32_t side, int32_t& status);
bool GTPQBO(std::span<const int32_t, 2> element, int32_t type, int32_t number, int32_t& status);
// The misalignment (degrees and millimetres) on the side, or at the p-point.
void GTQANG(std::span<const int32_t, 2> element, int32_t type, int32_t side, float& angle, float& offset,
            int32_t& status);
void GTPQAN(std::span<const int32_t, 2> element, int32_t type, int32_t number, float& angle, float& offset,
            int32_t& status);

}  // namespace krv
