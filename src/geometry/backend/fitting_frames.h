#pragma once
// The frames of fittings on sections, of panel fittings and of
// sub-fittings: orientation, base point and origin. Statuses are the
// p-line statuses; a panel fitting's reference that cannot be followed
// gives 1.
// Implemented in plines/fitting_frames.cpp.
#include <cstdint>
#include <span>

namespace krv {

// FITT and CMFI: orientation, the point at its distance along the owning
// section's axis, and origin.
void GFIORI(std::span<const int32_t, 2> fitting, std::span<float, 9> orientation, int32_t& status);
void GFIPOS(std::span<const int32_t, 2> fitting, std::span<float, 3> point, int32_t& status);
void GFIORG(std::span<const int32_t, 2> fitting, std::span<float, 3> origin, int32_t& status);
// PFIT, CMPF and COFI.
void GPFORI(std::span<const int32_t, 2> fitting, std::span<float, 9> orientation, int32_t& status);
void GPFORG(std::span<const int32_t, 2> fitting, std::span<float, 3> origin, int32_t& status);
// SBFI.
void GSFORI(std::span<const int32_t, 2> fitting, std::span<float, 9> orientation, int32_t& status);
void GSFORG(std::span<const int32_t, 2> fitting, std::span<float, 3> origin, int32_t& status);

}  // namespace krv
