// A reference element's user attributes: the words of its attribute
// records, concatenated in member order, read as one packed list.
#include <algorithm>
#include <array>

#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace krv {
namespace {

constexpr int32_t kRecordWords = 20;
constexpr int32_t kRecordAttribute = name_code("SCATTW");
constexpr int32_t kMemory = 2;

// The pseudo attributes read user attributes in the ordinary module, where
// the comparison never started: the lists and their name sets start here.
int32_t attribute_list_area() {
    const int32_t area = graph_store_area();
    if (area > 0) return area;
    const int32_t comparison = CMSPAR();
    if (comparison <= 0) return 0;
    ALINIT(comparison);
    register_comparison_name_sets();
    return comparison;
}

}  // namespace

void GHRGAL(int32_t& list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRGAL");
    list = 0;
    status = 0;
    const ScratchElement scratch(InArea{attribute_list_area()}, 0, 0);
    if (scratch.element() == 0) {
        status = kMemory;
        return;
    }
    DBEFOR();
    db_clear_error();
    int32_t records = 0;
    for (;;) {
        DFINDI(kDbDirectionForward, kTypeAttribute, reference_kind::kAttributeRecord,
               reference_kind::kAttributeRecord);
        if (db_last_error() != 0) {
            db_clear_error();
            break;
        }
        std::array<int32_t, kRecordWords> words{};
        int32_t count = kRecordWords;
        DGETIA(kRecordAttribute, words, count);
        const bool read = db_last_error() == 0;
        db_clear_error();
        DRETUR();
        if (!read || db_last_error() != 0) {
            db_clear_error();
            status = reference_status::kDatabase;
            return;
        }
        // The database is written outside this system: never more than a
        // record holds, whatever count the kernel hands back.
        ++records;
        const int32_t taken = std::clamp(count, 0, kRecordWords);
        if (taken > 0) HADDIA(scratch.element(), HQLNIR(scratch.element()) + 1, words, taken);
    }
    DBEFOR();
    // An element of a kind without members has no position to set back.
    const bool reset = db_last_error() == 0;
    db_clear_error();
    if (!reset && records > 0) {
        status = reference_status::kDatabase;
        return;
    }
    if (HQLNIR(scratch.element()) > 0) {
        ALUNPK(scratch.element(), list, status);
    } else {
        ALCREA(list, status);
    }
}

}  // namespace krv
