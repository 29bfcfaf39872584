#pragma once
// The modelling library's item kinds that the item-tree drawing tells
// apart, the element types it treats specially, and the 16-real primitive
// matrix of an item transform.
#include <array>
#include <cstdint>
#include <span>

#include "geometry/values/mathlib_matrices.h"
#include "system/text/name_codes.h"

namespace krv::item_kind {

inline constexpr int32_t kCombinationDifference = 7;
inline constexpr int32_t kSectionOfTen = 10;
inline constexpr int32_t kCombinationTwelve = 12;
inline constexpr int32_t kCollar = 17;
inline constexpr int32_t kRevolution = 19;
inline constexpr int32_t kExtrusion = 20;
inline constexpr int32_t kRectangularTorus = 21;
inline constexpr int32_t kCircularTorus = 22;
inline constexpr int32_t kDishFirst = 23;
inline constexpr int32_t kDishSecond = 24;
inline constexpr int32_t kSphere = 25;
inline constexpr int32_t kPyramid = 27;
inline constexpr int32_t kSnout = 28;
inline constexpr int32_t kCylinder = 29;
inline constexpr int32_t kBlock = 30;
inline constexpr int32_t kSlopedCylinder = 31;
inline constexpr int32_t kPolyhedron = 32;
inline constexpr int32_t kSectionOfThirtyThree = 33;
inline constexpr int32_t kSectionOfThirtyFive = 35;
inline constexpr int32_t kStraight = 39;
inline constexpr int32_t kBezier = 40;
inline constexpr int32_t kArc = 41;
inline constexpr int32_t kMark = 42;
inline constexpr int32_t kCombinationFortyFour = 44;
inline constexpr int32_t kCutSurface = 46;
inline constexpr int32_t kProfile = 47;

constexpr bool is_combination(int32_t kind) {
    return kind == kCombinationDifference || kind == kCombinationTwelve || kind == kSectionOfThirtyFive ||
           kind == kCombinationFortyFour;
}

}  // namespace krv::item_kind

namespace krv::item_element_type {

// Placed by their own transform besides the component classes.
inline constexpr int32_t kFitting = name_code("FITT");
inline constexpr int32_t kPanelFitting = name_code("PFIT");
// Drawn as a wire box of its first three parameters.
inline constexpr int32_t kWireBox = name_code("PVOL");

}  // namespace krv::item_element_type

namespace krv {

// The primitive matrix (axes in rows 1 to 3, shift in row 4) of a transform
// of 12 reals (rotation by columns, then the shift).
inline std::array<float, 16> item_matrix(std::span<const float, 12> transform) {
    std::array<float, 16> matrix{};
    MAT16(matrix, transform.first<9>(), transform.last<3>());
    return matrix;
}

}  // namespace krv
