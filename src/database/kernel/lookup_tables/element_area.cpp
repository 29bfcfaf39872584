#include "database/kernel/lookup_tables/element_area.h"

#include "system/memory/memory_areas.h"

namespace krv {

ZezaveElementArea& zezave_element_area() {
    static ZezaveElementArea record;
    return record;
}

// The memory manager reports its own failures through its handler; nothing
// here looks at them.
void ELINIT(int32_t& status) {
    status = 0;
    int32_t& area = zezave_element_area().area;
    HCRTAR(" ", area);
    HTAGAR(area, "Zezave/ELINIT");
}

}  // namespace krv
