// The kept list of the attributes a position evaluation read, and its copy
// into a caller's list.
#include "language/values/zarevav/dependency_list.h"

#include <vector>

#include "language/values/position_operands.h"
#include "language/values/value_libraries.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace krv {
namespace zarevav {

// A single record, shared by all callers, holds the scratch list of the last evaluation.
// keep_dependencies swaps that list, DOPINI empties the record, and DOATST appends the list's
// words to a caller's list while the kept one stays in place.
PositionDependencyRecord& position_dependencies() {
    static PositionDependencyRecord record;
    return record;
}

void keep_dependencies(int32_t list) {
    PositionDependencyRecord& kept = position_dependencies();
    // Handing back the list already kept must not delete it, and a number whose element is gone is
    // skipped.
    if (kept.list != 0 && kept.list != list && HQEXST(kept.list)) HDLTEL(kept.list);
    kept.list = list;
}

}  // namespace zarevav

void DOPINI() {
    const RoutineTrace<kDatabaseAccessFlag> trace("zarevav/DOPINI");
    zarevav::keep_dependencies(0);
}

void DOATST(int32_t& list) {
    const RoutineTrace<kDatabaseAccessFlag> trace("zarevav/DOATST");
    const int32_t kept = zarevav::position_dependencies().list;
    if (kept == 0 || !HQEXST(kept)) return;
    if (list == 0 || !HQEXST(list)) {
        PCRTAR();
        PCRTEL(0, 0, list);
    }
    // Appending the kept list to itself would double its entries.
    if (list == 0 || list == kept) return;
    const std::span<const int32_t> words = HQIXIR(kept);
    // Copied first, so that the append does not read through a span into scratch storage while
    // that storage changes.
    const std::vector<int32_t> copy(words.begin(), words.end());
    if (!copy.empty()) HPUTIA(list, HQLNIR(list) + 1, copy, static_cast<int32_t>(copy.size()));
}

}  // namespace krv
