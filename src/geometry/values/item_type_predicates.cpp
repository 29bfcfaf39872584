/*
 * Tests against fixed lists that share no code, so a type is composite, primitive or neither.
 */
#include "geometry/values/item_type_predicates.h"

namespace krv {

bool gm_isCompositeType(int32_t type) { return type == 7 || type == 12 || type == 35 || type == 44; }

bool gm_isPrimitiveType(int32_t type) {
    return type == 17 || (type >= 19 && type <= 25) || (type >= 27 && type <= 32) || type == 47;
}

}  // namespace krv
