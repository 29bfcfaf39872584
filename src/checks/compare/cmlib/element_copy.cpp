// Copies of elements into the comparison area.
#include "checks/compare/cmlib/comparison_helpers.h"
#include "checks/compare/comparison_area.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

// Copies an element into the shared comparison area, which CMSPAR makes on first use; without an
// area, or for an element that does not exist, it answers 0 before trying any copy.
int32_t CMCPSP(int32_t element) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cmlib/CMCPSP");
    const int32_t area = CMSPAR();
    if (area <= 0 || !HQEXST(element)) return 0;
    int32_t copy = 0;
    HCPYEL(element, area, copy);
    return copy;
}

}  // namespace krv
