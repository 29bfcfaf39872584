#pragma once
// The frames of fittings on sections, of panel fittings and of
// sub-fittings: orientation and origin. Statuses are the p-line statuses.
// Implemented in pending.cpp until the fitting frames are built.
#include <cstdint>
#include <span>

namespace krv {

// FITT and CMFI.
void GFIORI(std::span<const int32_t, 2> fitting, std::span<float, 9> orientation, int32_t& status);
void GFIORG(std::span<const int32_t, 2> fitting, std::span<float, 3> origin, int32_t& status);
// PFIT, CMPF and COFI.
void GPFORI(std::span<const int32_t, 2> fitting, std::span<float, 9> orientation, int32_t& status);
void GPFORG(std::span<const int32_t, 2> fitting, std::span<float, 3> origin, int32_t& status);
// SBFI.
void GSFORI(std::span<const int32_t, 2> fitting, std::span<float, 9> orientation, int32_t& status);
void GSFORG(std::span<const int32_t, 2> fitting, std::span<float, 3> origin, int32_t& status);

}  // namespace krv
