#pragma once
// The catalogue types and attributes by which the catalogue segments choose
// what to draw, and the messages they raise.
#include <array>
#include <cstdint>

#include "database/changes/type_roles.h"
#include "system/text/name_codes.h"

namespace krv::catalogue_roles {

// A component's set references; the first is also drawn for its origin.
// Geometry, p-points and p-lines; the other two slots are left null.
inline constexpr std::array<int32_t, 5> kSetReferences = {name_code("GMRE"), name_code("PTRE"),
                                                          name_code("PSTR"), 0, 0};
// The set types drawn as sets; the fourth also gives its origin.
inline constexpr std::array<int32_t, 5> kSetTypes = {name_code("PTSE"), name_code("NGMS"), name_code("PTSS"),
                                                     name_code("GMSE"), name_code("GMSS")};
inline constexpr int32_t kOriginSetType = kSetTypes[3];
// Members of a sub-set that are notes, never drawn.
inline constexpr int32_t kSkippedSubMember = name_code("TEXT");
// A further member type drawn whatever the settings say; no type plays it.
inline constexpr int32_t kAlwaysDrawnType = type_roles::kUnboundRole;

// P-lines.
inline constexpr int32_t kPlineType = name_code("PLIN");
inline constexpr int32_t kLevelRange = name_code("LEVE");
inline constexpr int32_t kCentreLineFlag = name_code("CLFL");
inline constexpr int32_t kTubeFlag = name_code("TUFL");
inline constexpr int32_t kPlineKey = name_code("PKEY");
inline constexpr int32_t kPlineDirection = name_code("PLAX");

// P-points: the number, the position parameters a p-point reference takes,
// the direction code a reference goes on with, and the reference from a
// p-point to the set it is looked up in.
inline constexpr int32_t kPpointNumber = name_code("NUMB");
inline constexpr int32_t kPositionX = name_code("PX");
inline constexpr int32_t kPositionY = name_code("PY");
inline constexpr int32_t kPpointDirection = name_code("PAXI");
inline constexpr int32_t kPpointSet = name_code("OWNER");

// The messages (module 16 unless said) the catalogue segments raise.
inline constexpr int32_t kMessageModule = 16;
inline constexpr int32_t kBadDirectionDigits = 22;
inline constexpr int32_t kComponentUnreachable = 249;
inline constexpr int32_t kPpointReachedTwice = 301;
inline constexpr int32_t kSetUnreachable = 304;
inline constexpr int32_t kPpointFromPline = 307;
inline constexpr int32_t kPpointMessageModule = 73;
inline constexpr int32_t kPpointKeyMissing = 9;

}  // namespace krv::catalogue_roles
