#pragma once
// The element types and attributes by whose roles the catalogue's p-point
// routines read design elements and p-point elements, besides the p-point
// attributes of database/changes/ppoint_attributes.h.
#include <array>
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::ppoint_roles {

// Elbows and bends, whose end p-points follow from their angle when the
// catalogue gives none.
inline constexpr std::array<int32_t, 2> kImplicitEnds = {name_code("ELBO"), name_code("BEND")};
inline constexpr int32_t kDesignBore = name_code("LBOR");
inline constexpr int32_t kDesignAngle = name_code("ANGL");
inline constexpr int32_t kBranchContext = name_code("TUBI");
// The reference of a design element's p-point by number (qualifier).
inline constexpr int32_t kPpointReference = name_code("PPREF");

inline constexpr int32_t kArrive = name_code("ARRI");
inline constexpr int32_t kLeave = name_code("LEAV");
// Types that take their arrive p-point from the element they link to.
inline constexpr std::array<int32_t, 2> kLinkedArrive = {name_code("ATTA"), name_code("LJSE")};
inline constexpr int32_t kLink = name_code("CREF");

inline constexpr std::array<int32_t, 4> kHead = {name_code("HPOS"), name_code("HDIR"), name_code("HBOR"),
                                                 name_code("HCON")};
inline constexpr std::array<int32_t, 4> kTail = {name_code("TPOS"), name_code("TDIR"), name_code("TBOR"),
                                                 name_code("TCON")};
inline constexpr int32_t kBranch = name_code("BRAN");
inline constexpr int32_t kHanger = name_code("HANG");

// Outside diameters: PARAM 2 and the insulation in IPARAM 1.
inline constexpr int32_t kParam = name_code("PARA");
inline constexpr int32_t kIparam = name_code("IPARA");
// The element connected at a p-point (qualifier: its number).
inline constexpr int32_t kConnectedAt = name_code("PPCREF");

// The marked p-point: the key text whose forms carry none, the types that
// carry none, and the marker on the p-point element.
inline constexpr int32_t kKeyText = name_code("SKEY");
inline constexpr std::array<const char*, 13> kUnmarkedKeyPrefixes = {"IR", "IA", "OP", "II", "SB", "SR", "SP",
                                                                     "SG", "EX", "EZ", "OT", "EP", "RE"};
inline constexpr std::array<const char*, 2> kUnmarkedKeys = {"IDPL", "IDFL"};
inline constexpr std::array<int32_t, 3> kUnmarkedTypes = {name_code("WELD"), name_code("CLOS"), name_code("INST")};
inline constexpr int32_t kMarker = name_code("PSPI");
inline constexpr int32_t kMarkerValue = 1;

}  // namespace krv::ppoint_roles
