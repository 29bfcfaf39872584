#pragma once
// The upward walks of the wrappers and factories, bounded: on a corrupt
// database whose owners form a cycle a walk gives up after as many steps as
// the routine layer's owner climbs take.
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/objects/db_element.h"

namespace krv {

// Calls visit with the element and then with each owner upwards, until
// visit answers false or the top is passed. False when the bound ended the
// walk.
template <typename Visit>
bool walk_owners(DB_Element element, Visit visit) {
    for (int32_t step = 0; step <= kMaxOwnerSteps; ++step) {
        if (element.isNull() || !visit(element)) return true;
        element = element->owner();
    }
    return false;
}

}  // namespace krv
