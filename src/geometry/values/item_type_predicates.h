#pragma once
// The modelling library's item type codes as the drawing code sorts them:
// primitives it draws directly, composites whose members it inspects.
// Implemented in item_type_predicates.cpp.
#include <cstdint>

namespace krv {

// 7, 12, 35 and 44.
bool gm_isCompositeType(int32_t type);
// 17, 19 to 25, 27 to 32 and 47; not 18 (swept solid) nor 26 (null).
bool gm_isPrimitiveType(int32_t type);

}  // namespace krv
