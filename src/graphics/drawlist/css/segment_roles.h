#pragma once
// The element types and attributes by whose roles the segment routines
// place and name segments. Roles that no type of the dictionary plays yet
// are kUnboundRole, which no type equals.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "database/changes/type_roles.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "system/text/name_codes.h"

namespace krv::segment_roles {

using type_roles::kUnboundRole;

// A type whose structure is placed by the element one of its reference
// attributes names.
inline constexpr int32_t kPlacedByReferenceType = kUnboundRole;
inline constexpr int32_t kPlacingReference = kUnboundRole;
// Framework components take the frame of the nearest owner with a position;
// structural components that of their frame owner.
inline constexpr int32_t kFrameClimbAttribute = name_code("POS");
inline constexpr int32_t kFrameClimbException = kUnboundRole;
inline constexpr std::array<int32_t, 2> kFrameOwners = {name_code("TMPL"), name_code("STRU")};
// A point type drawn inside the segment of the element its reference
// attribute names, when that element is of type A or B.
inline constexpr int32_t kPointHost = kUnboundRole;
inline constexpr int32_t kHostTypeA = kUnboundRole;
inline constexpr int32_t kHostTypeB = kUnboundRole;
// The implied tube in front of a component.
inline constexpr int32_t kTubeLength = name_code("ATLEN");
// A type drawn by its tube-piece segment, translucent there.
inline constexpr int32_t kDrawnByTubeType = kUnboundRole;
// The types whose own tube piece stands inside their own segment, where the
// model building puts it: the branch-like list tops. Every other element's
// tube piece stands in its owner's segment, beside the element.
inline constexpr std::array<int32_t, 2> kTubeInsideOwnSegmentTypes = drawlist_names::kBranchLikeTypes;
// In the module S, the element whose members a coloured element stands for.
inline constexpr int32_t kColouredFor = kUnboundRole;

// The element of a segment name: both words made positive.
inline std::array<int32_t, 2> element_of(std::span<const int32_t, 2> name) {
    return {std::abs(name[0]), std::abs(name[1])};
}

}  // namespace krv::segment_roles
