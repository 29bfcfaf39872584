#pragma once
// The conversions the access helpers share between the routine layer's words
// and reals and the object layer's values.
#include <cstdint>
#include <span>

#include "database/objects/db_ref.h"
#include "geometry/values/d3_point_vector.h"

namespace krv::element_access {

// The name codes of the element's own reference and type.
inline constexpr int32_t kOwnReferenceCode = 535968;
inline constexpr int32_t kElementTypeCode = 642215;

inline std::span<const int32_t, 2> words_of(const DB_Ref& reference) {
    return std::span<const int32_t, 2>(reference.asPointer(), 2);
}

inline D3_Point point_of(std::span<const float, 3> p) { return D3_Point(p[0], p[1], p[2]); }
inline D3_Vector vector_of(std::span<const float, 3> v) { return D3_Vector(v[0], v[1], v[2]); }

}  // namespace krv::element_access
