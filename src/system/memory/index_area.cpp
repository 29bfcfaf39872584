// The choice of the memory area that holds every index table in an element.
#include "system/memory/index_area.h"

#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

IndexTableArea& index_table_area() {
    static IndexTableArea record;
    return record;
}

void DXINIT(int32_t area, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag, 2> trace("ixlibx/DXINIT");
    status = 0;
    IndexTableArea& remembered = index_table_area();
    if (remembered.area != 0) return;
    if (area != 0) {
        remembered.area = area;
        return;
    }
    int32_t created = 0;
    HCRTAR(" ", created);
    if (created <= 0) {
        status = 1;
        return;
    }
    HTAGAR(created, "Zezave/DXINIT");
    remembered.area = created;
}

}  // namespace krv
