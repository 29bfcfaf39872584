#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/access_values.h"
#include "geometry/backend/access/element_access.h"

namespace krv::element_access {

int32_t integer_attribute_of(const DB_Ref& reference, int32_t code) {
    const DB_StackGuard keep;
    if (!go_to(reference)) return 0;
    return integer_attribute(code);
}

int32_t type_of(const DB_Ref& reference) { return integer_attribute_of(reference, kElementTypeCode); }

bool reference_attribute_of(const DB_Ref& reference, int32_t code, DB_Ref& out) {
    const DB_StackGuard keep;
    return go_to(reference) && reference_attribute(code, out);
}

}  // namespace krv::element_access
