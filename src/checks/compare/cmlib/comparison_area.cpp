// The comparison memory area, made once a process.
#include "checks/compare/comparison_area.h"

#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

struct ComparisonAreaRecord {
    int32_t area = 0;
};

ComparisonAreaRecord& comparison_area_record() {
    static ComparisonAreaRecord record;
    return record;
}

}  // namespace

int32_t CMSPAR() {
    const RoutineTrace<kQueryLibrariesFlag> trace("cmlib/CMSPAR");
    ComparisonAreaRecord& record = comparison_area_record();
    if (record.area > 0) return record.area;
    int32_t area = 0;
    // A tree area: graphs keep their object records as children.
    HCRTAR("TREE", area);
    if (area <= 0) return area;
    HTAGAR(area, "Zezave/CMSPAR");
    record.area = area;
    return area;
}

}  // namespace krv
