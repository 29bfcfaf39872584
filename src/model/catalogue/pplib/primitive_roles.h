#pragma once
// The attributes of catalogue primitives, named by the role the size
// routines give them. Each dimension is a catalogue expression (a four-word
// dimension, its compiled form under the negated code); each axis two words.
#include <array>
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::primitive_roles {

inline constexpr int32_t kXLength = name_code("PXLE");
inline constexpr int32_t kYLength = name_code("PYLE");
inline constexpr int32_t kZLength = name_code("PZLE");
inline constexpr int32_t kX = name_code("PX");
inline constexpr int32_t kY = name_code("PY");
inline constexpr int32_t kZ = name_code("PZ");
inline constexpr int32_t kHeight = name_code("PHEI");
inline constexpr int32_t kDiameter = name_code("PDIA");
inline constexpr int32_t kOffset = name_code("POFF");
inline constexpr int32_t kRadius = name_code("PRAD");
inline constexpr int32_t kWidth = name_code("PWID");
inline constexpr int32_t kAngle = name_code("PANG");
inline constexpr int32_t kTopDistance = name_code("PTDI");
inline constexpr int32_t kBottomDistance = name_code("PBDI");
inline constexpr int32_t kTopDiameter = name_code("PTDM");
inline constexpr int32_t kBottomDiameter = name_code("PBDM");
// The slopes of a sloped cylinder: x and y at the top, x and y at the bottom.
inline constexpr std::array<int32_t, 4> kSlopes = {name_code("PXTS"), name_code("PYTS"), name_code("PXBS"),
                                                   name_code("PYBS")};
// The sides of a pyramid at its top and bottom, and its offsets.
inline constexpr std::array<int32_t, 4> kPyramidSides = {name_code("PBTP"), name_code("PBBT"), name_code("PCTP"),
                                                         name_code("PCBT")};
inline constexpr int32_t kXOffset = name_code("PBOF");
inline constexpr int32_t kYOffset = name_code("PCOF");
// The plain values of the plane sections, passed on as they are.
inline constexpr std::array<int32_t, 4> kPlainValues = {name_code("PVALA"), name_code("PVALB"), name_code("PVALC"),
                                                        name_code("PVALD")};

inline constexpr int32_t kAxis = name_code("PAXI");
inline constexpr int32_t kFirstAxis = name_code("PAA");
inline constexpr int32_t kSecondAxis = name_code("PBA");
inline constexpr int32_t kThirdAxis = name_code("PCA");
inline constexpr int32_t kPlineAxis = name_code("PLA");

// Sets and their references.
inline constexpr int32_t kGeometrySet = name_code("GMRE");
inline constexpr int32_t kAlternativeGeometrySet = name_code("AGMR");
inline constexpr int32_t kNegativeGeometrySet = name_code("NGMR");
inline constexpr std::array<int32_t, 2> kAlternativeGeometryTypes = {name_code("INST"), name_code("PCOM")};
inline constexpr std::array<int32_t, 11> kNegativeGeometryTypes = {
    name_code("BOX"),  name_code("CYLI"), name_code("EXTR"), name_code("REVO"), name_code("NOZZ"), name_code("VALV"),
    name_code("INST"), name_code("PCOM"), name_code("FLAN"), name_code("ELBO"), name_code("TEE")};
// Members of a set that are no primitive and are passed over by the walk.
inline constexpr int32_t kSkippedMember = name_code("TEXT");

// P-lines and their data: the changes of x and y towards a member's end and
// the axis words.
inline constexpr int32_t kPlineType = name_code("PLIN");
inline constexpr int32_t kPlineDx = name_code("PDX");
inline constexpr int32_t kPlineDy = name_code("PDY");
inline constexpr int32_t kPlineAxisWords = name_code("PLAX");

}  // namespace krv::primitive_roles
