// Which elements of the reference database take part in the comparison,
// and the exclusion test both graph drivers use.
#include <algorithm>
#include <vector>

#include "checks/compare/cminit/start_record.h"
#include "checks/compare/gh_reference/reference_state.h"
#include "query/element_selection.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

using namespace reference_graph;
using namespace reference_status;

bool EXCLIS(bool reference_side, std::span<const int32_t, 2> element, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/EXCLIS");
    status = 0;
    const ComparisonStartRecord& start = comparison_start_record();
    const int32_t list = reference_side ? start.reference_exclusions : start.model_exclusions;
    if (list == 0 || !HQEXST(list) || HQLNIR(list) < 1) return false;
    // The lists are filled by commands: never read past the element, nor a
    // selection past the list's last used word.
    const int32_t last = std::min(HGETI1(list, 1), HQLNIR(list));
    if (last <= 1) return false;
    const KeptStack kept;
    int32_t kind = 0;
    if (!kind_of(element, kind)) {
        status = kDatabase;
        return false;
    }
    // Each selection starts with its own length, which counts that word too. With last 6, a length
    // of 3 at word 2 covers words 2 to 4, and the next selection, of length 2, covers words 5 and
    // 6.
    for (int32_t at = 2; at < last;) {
        const int32_t length = HGETI1(list, at);
        // A length below 1 would never move the loop on, and one past the end would read foreign
        // words. Either ends the search with the element taken as not excluded.
        if (length < 1 || length > last - at + 1) return false;
        std::vector<int32_t> selection(static_cast<std::size_t>(length));
        HGETIA(list, at, selection, length);
        int32_t tested = 0;
        const bool selected = LSELCE(selection, element, kind, tested);
        // A selection that LSELCE cannot test also ends the search as not excluded, with status
        // still 0; later selections are not tried.
        if (tested != 0) return false;
        if (selected) return true;
        at += length;
    }
    return false;
}

namespace {

// An end of a link decides its comparability when it runs into an excluded
// item with at most one connection.
bool end_decides(std::span<const int32_t, 2> end, bool& decided, int32_t& status) {
    // The return value says whether the test could be made, and decided carries the answer. On
    // false, status may still be 0, and the caller then fills it in.
    decided = false;
    if (is_null(end)) return true;
    ReferenceId item{};
    if (!owner_of(end, item)) return false;
    int32_t kind = 0;
    if (is_null(item)) return true;
    if (!kind_of(item, kind)) return false;
    if (kind != reference_kind::kItem) return true;
    const bool excluded = EXCLIS(true, item, status);
    // EXCLIS gives false both for an item that is not excluded and for a failure, so status tells
    // the two apart.
    if (!excluded) return status == 0;
    std::vector<ReferenceId> connections;
    if (!connections_of(item, connections)) return false;
    decided = connections.size() <= 1;
    return true;
}

}  // namespace

void GHRSIG(std::span<const int32_t, 2> element, bool& comparable, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRSIG");
    status = 0;
    // Comparable is the starting answer and stays true on the error returns, so callers must look
    // at status before using it.
    comparable = true;
    const KeptStack kept;
    if (!go_to(element)) {
        status = kUnreachable;
        return;
    }
    int32_t kind = 0;
    if (!kind_of(element, kind)) {
        status = 4;
        return;
    }
    if (kind != reference_kind::kItem && kind != reference_kind::kLink) {
        status = kNeitherItemNorLink;
        return;
    }
    const bool excluded = EXCLIS(true, element, status);
    if (status != 0) return;
    if (excluded) {
        comparable = false;
        return;
    }
    // For an item the exclusion lists alone decide. A link goes on to have its two ends examined.
    if (kind == reference_kind::kItem) return;
    ReferenceId in{};
    ReferenceId out{};
    if (!plain_ends(element, in, out)) {
        status = kDatabase;
        return;
    }
    for (const ReferenceId& end : {in, out}) {
        bool decided = false;
        if (!end_decides(end, decided, status)) {
            // A status set by EXCLIS is kept; the general database status is used only when none
            // was given.
            if (status == 0) status = kDatabase;
            return;
        }
        if (decided) {
            // The first end that decides settles the link through GHRLIR, and the other end is not
            // examined. If neither decides, the link stays comparable.
            comparable = GHRLIR(element);
            return;
        }
    }
}

}  // namespace krv
