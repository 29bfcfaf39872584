// The comparison's switch and its start with the module: the area, the
// libraries in their fixed order, the name sets and the exclusion lists.
#include "checks/compare/calib/object_caches.h"
#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/cdlib/comparison_driver.h"
#include "checks/compare/cminit/start_record.h"
#include "checks/compare/cminit/topology_start.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/cvlib/comparison_view.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/txlib/edit_strings.h"
#include "database/kernel/lookup_tables/element_area.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_area.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

struct ComparisonSwitch {
    bool enabled = false;
};

ComparisonSwitch& comparison_switch() {
    static ComparisonSwitch record;
    return record;
}

// A new empty exclusion list of the area: word 1, the last used word, is 1.
int32_t new_exclusion_list(int32_t area) {
    int32_t list = 0;
    HCRTEL(area, 0, 0, list);
    if (list != 0) HADDI1(list, 0, 1);
    return list;
}

}  // namespace

ComparisonStartRecord& comparison_start_record() {
    static ComparisonStartRecord record;
    return record;
}

void CMSENA(bool enabled) { comparison_switch().enabled = enabled; }
void CMQENA(bool& enabled) { enabled = comparison_switch().enabled; }

void register_comparison_name_sets() {
    for (const ComparisonNameSet& set : kComparisonNameSets) {
        // A second start finds them registered; that is no failure.
        int32_t ignored = 0;
        ALRGNS(set.name, set.type, ignored);
    }
}

void CMPINI(int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cminit/CMPINI");
    MTRSFL(kGeneralCommandsFlag, 0);
    status = 0;
    ComparisonStartRecord& start = comparison_start_record();
    const int32_t area = CMSPAR();
    start.area = area;
    if (area <= 0) {
        status = 1;
        return;
    }
    // A library that failed reports its own errors when it is used, so the
    // statuses are not looked at here.
    int32_t ignored = 0;
    GHINIT(area);
    ALINIT(area);
    TXINIT(area);
    DXINIT(area, ignored);
    MUINIT(area, ignored);
    MGINIT(area, ignored);
    CCINIT(ignored);
    ELINIT(ignored);
    CDINIT();
    CAINIT(area);
    CVINIT();
    CBINIT();
    GEWORL();
    // Without an MDB (the module starts before a project is open) there is
    // no world to go to; the miss must not stay pending for the next call.
    if (KERGET() != 0 || db_last_error() != 0) {
        db_clear_error();
        KERSET(0);
    }
    register_comparison_name_sets();
    start.reference_exclusions = new_exclusion_list(area);
    start.model_exclusions = new_exclusion_list(area);
}

}  // namespace krv
