#pragma once
// The element scan's way to the routine-layer primitive builders: its
// D3_Transform values go in and come back as twelve reals, its lengths and
// points as reals.
#include <array>
#include <cstdint>

#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/builders/primitive_builders.h"

namespace krv {

// The builders read and write the transform; the result is the item id.
inline int32_t ovx_build_element_primitive(int32_t& code, D3_Transform& transform) {
    std::array<float, 12> reals{};
    element_access::transform_to_reals(transform, reals);
    const int32_t id = CRKORV(code, reals);
    transform = element_access::transform_from_reals(reals);
    return id;
}

inline int32_t ovx_build_catalogue_primitive(D3_Transform& transform) {
    std::array<float, 12> reals{};
    element_access::transform_to_reals(transform, reals);
    int32_t id = 0;
    CRCATI(reals, id);
    transform = element_access::transform_from_reals(reals);
    return id;
}

inline std::array<float, 3> ovx_narrow_point(const D3_Point& p) {
    return {static_cast<float>(p.x()), static_cast<float>(p.y()), static_cast<float>(p.z())};
}

inline int32_t ovx_build_section_piece(int32_t type, D3_Transform& transform, double& length,
                                       const D3_Point& start_point, const D3_Point& start_normal,
                                       const D3_Point& end_point, const D3_Point& end_normal) {
    std::array<float, 12> reals{};
    element_access::transform_to_reals(transform, reals);
    float narrow_length = static_cast<float>(length);
    int32_t id = 0;
    CRC2DI(type, reals, narrow_length, ovx_narrow_point(start_point), ovx_narrow_point(start_normal),
           ovx_narrow_point(end_point), ovx_narrow_point(end_normal), id);
    length = narrow_length;
    transform = element_access::transform_from_reals(reals);
    return id;
}

}  // namespace krv
