#pragma once
// The element types and attributes of p-points: the catalogue's p-point sets
// and their members, and the positioned p-points that other elements keep as
// members of their own, read by the element p-points and by the catalogue.
#include <array>
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::ppoint_attributes {

// The design element's references to its specification component and, for
// elements that name their catalogue component directly, to that.
inline constexpr int32_t kSpecReference = name_code("SPRE");
inline constexpr int32_t kCatalogueReferenceAttribute = name_code("CATR");

inline constexpr int32_t kSetType = name_code("PTSE");
inline constexpr int32_t kSetReference = name_code("PTRE");

// The four kinds that catalogue expressions place.
inline constexpr int32_t kCartesian = name_code("PTCA");
inline constexpr int32_t kAxial = name_code("PTMI");
inline constexpr int32_t kDistance = name_code("PTAX");
inline constexpr int32_t kGeneral = name_code("PTPOS");
// The three kinds placed by plain attributes.
inline constexpr int32_t kPositionedCartesian = name_code("PTCAR");
inline constexpr int32_t kPositionedDirection = name_code("PTDIR");
inline constexpr int32_t kPositionedCylindrical = name_code("PTCYL");

constexpr bool is_catalogue_kind(int32_t type) {
    return type == kCartesian || type == kAxial || type == kDistance || type == kGeneral;
}
constexpr bool is_positioned_kind(int32_t type) {
    return type == kPositionedCartesian || type == kPositionedDirection || type == kPositionedCylindrical;
}

inline constexpr int32_t kNumber = name_code("NUMB");
// Catalogue expressions (four-word dimensions, compiled forms under the
// negated code).
inline constexpr int32_t kX = name_code("PX");
inline constexpr int32_t kY = name_code("PY");
inline constexpr int32_t kZ = name_code("PZ");
inline constexpr int32_t kCompiledDirection = name_code("PTCD");
inline constexpr int32_t kCompiledPosition = name_code("PTCP");
inline constexpr int32_t kAxis = name_code("PAXI");
inline constexpr int32_t kDistanceAlong = name_code("PDIS");
inline constexpr int32_t kBoreExpression = name_code("PBOR");
inline constexpr int32_t kConnectionExpression = name_code("PCON");
// The two extra words of a p-point element.
inline constexpr int32_t kExtraWord = name_code("PEXA");
inline constexpr int32_t kSecondExtraWord = name_code("PEXB");
// The plain attributes of the positioned kinds.
inline constexpr int32_t kBasePosition = name_code("POS");
inline constexpr int32_t kOrientation = name_code("ORI");
inline constexpr int32_t kDirection = name_code("PDIR");
inline constexpr int32_t kRadius = name_code("RADI");
inline constexpr int32_t kAngle = name_code("ANGL");
inline constexpr int32_t kHeight = name_code("HEIG");
inline constexpr int32_t kPlainBore = name_code("PBORE");
inline constexpr int32_t kPlainConnection = name_code("PCONN");

}  // namespace krv::ppoint_attributes
