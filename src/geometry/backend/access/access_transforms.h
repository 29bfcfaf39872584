#pragma once
// Transforms of the current element and between elements as D3_Transform
// values; the routine layer's form is twelve reals, the rotation by columns
// and then the shift.
// Implemented in access_transforms.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "database/objects/db_ref.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

namespace krv::element_access {

D3_Transform transform_from_reals(std::span<const float, 12> reals);
void transform_to_reals(const D3_Transform& transform, std::span<float, 12> reals);

// The current element into its owner's frame.
D3_Transform local_transform();
// The current element into its level-th owner's frame.
D3_Transform transform_to_owner_level(int32_t level);
// From b's frame into a's; the identity when it cannot be had.
D3_Transform transform_between(const DB_Ref& a, const DB_Ref& b);
// Between the structure owning the element and that owning its attached
// member.
D3_Transform section_transform(const DB_Ref& reference);
// The section frame of the element; status 0 or the routine's.
int32_t standard_transform(const DB_Ref& reference, D3_Transform& out);
// The same with the start and end positions and directions.
int32_t standard_transform(const DB_Ref& reference, D3_Transform& out, std::array<D3_Point, 2>& positions,
                           std::array<D3_Vector, 2>& directions);

}  // namespace krv::element_access
