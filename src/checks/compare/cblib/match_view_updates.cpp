// The comparison view brought up to date from the match buffers.
#include <array>

#include "checks/compare/cblib/match_area.h"
#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/cvlib/comparison_view.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "database/changes/dbscroutines/element_references.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/immessage/message_boxes.h"

namespace krv {
namespace {

// Sends the keys of match nodes, each with what the node shows, to the comparison view and then
// closes the batch with CVUPGR. CBUPDT picks the list by update mode: modes 1 and 2 replay the
// changed list and then empty it, while mode 3 replays the index and leaves it as it is. With no
// area, an empty list or another mode, the view is not touched.
constexpr int32_t kComparisonMessages = 77;
constexpr int32_t kGoOnQuestion = 245;

void empty_changed_list() {
    const int32_t changed = match_buffers().changed;
    if (HQLNIR(changed) > 0) HEXTIR(changed, 1, -HQLNIR(changed));
}

}  // namespace

void CBUPGR(int32_t list) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cblib/CBUPGR");
    const int32_t area = match_buffers().area;
    for (int32_t w = 1; w <= HQLNIR(list); ++w) {
        const int32_t node = HGETI1(list, w);
        // A node replaced after it was listed is gone.
        if (!match_area::is_node(area, node)) continue;
        std::array<int32_t, 2> key{};
        HGETIA(node, match_node::kKey, key, 2);
        const int32_t shown = HGETI1(node, match_node::kShown);
        CVUPDT(key, shown);
        int32_t count = 0;
        int32_t status = 0;
        GHRQNL(key, count, status);
        // A failed count is taken as no merged references, so the node's own key, already updated
        // above, is all that is shown.
        if (status != 0) count = 0;
        // Runs only for two or more references: a count of 3 reads entries 1 to 3, and the one
        // equal to the key is skipped because it has had its update.
        for (int32_t j = 1; count > 1 && j <= count; ++j) {
            std::array<int32_t, 2> merged{};
            GHRQLN(key, j, merged, status);
            if (status == 0 && !EQREF(merged, key)) CVUPDT(merged, shown);
        }
    }
    CVUPGR();
}

void CBUPDT(int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cblib/CBUPDT");
    status = 0;
    const MatchBuffers& b = match_buffers();
    if (b.area == 0) return;
    switch (b.update_mode) {
        case 1:
            if (HQLNIR(b.changed) == 0) return;
            CBUPGR(b.changed);
            empty_changed_list();
            return;
        case 2:
            if (HQLNIR(b.changed) == 0) return;
            CBUPGR(b.changed);
            if (!CONFIR(kComparisonMessages, kGoOnQuestion)) status = 1;
            // Emptied whatever the answer was: the view has already taken these nodes, and keeping
            // them would replay them at the next update.
            empty_changed_list();
            return;
        case 3:
            if (HQLNIR(b.index) > 0) CBUPGR(b.index);
            return;
        default:
            return;
    }
}

}  // namespace krv
