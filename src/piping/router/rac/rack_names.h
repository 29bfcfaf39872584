#pragma once
// The element types and attributes the rack router reads and writes, as name
// codes.
#include <array>
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::rack_names {

inline constexpr int32_t kBranch = name_code("BRAN");
inline constexpr int32_t kRackType = name_code("PVOL");
inline constexpr int32_t kTerminalA = name_code("NOZZ");
inline constexpr int32_t kElbow = name_code("ELBO");
inline constexpr int32_t kBend = name_code("BEND");
inline constexpr int32_t kThreeWay = name_code("TEE");
inline constexpr int32_t kHeadPosition = name_code("HPOS");
inline constexpr int32_t kTailPosition = name_code("TPOS");
inline constexpr int32_t kHeadBore = name_code("HBOR");
inline constexpr int32_t kComponentPosition = name_code("POS");
inline constexpr int32_t kHeadReference = name_code("HREF");
inline constexpr int32_t kTailReference = name_code("TREF");
inline constexpr int32_t kConnectionReference = name_code("CREF");
inline constexpr int32_t kReferenceArray = name_code("CRFA");
inline constexpr int32_t kInsulationThickness = name_code("INTHK");
inline constexpr std::array<int32_t, 3> kSizeAttributes{name_code("XLEN"), name_code("YLEN"), name_code("ZLEN")};

// Message numbers of module 11 used in more than one file.
inline constexpr int32_t kNoRack = 7;
inline constexpr int32_t kTooManyLegsOrHits = 11;

}  // namespace krv::rack_names
