#pragma once
// Reads of an item's own element that stay in place when the element is
// current already, as each member is while the member walk makes its item:
// a go-to with its saved and restored stack is most of what an item costs.
#include "geometry/backend/access/element_access.h"

namespace krv::item_reads {

inline bool is_current(const DB_Ref& reference) {
    return !reference.isNull() && element_access::own_reference() == reference;
}

// Makes the element current unless it is; false when it cannot be.
inline bool make_current(const DB_Ref& reference) { return is_current(reference) || element_access::go_to(reference); }

// The element's type; 0 when it cannot be read.
inline int32_t type_of(const DB_Ref& reference) {
    return is_current(reference) ? element_access::element_type() : element_access::type_of(reference);
}

}  // namespace krv::item_reads
