// Taking elements off the draw list.
#include <array>

#include "checks/clash/clash_display.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/changes/list_tops.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_queries.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/add/draw_list_words.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/drawing_services.h"
#include "graphics/drawlist/drawlist_start.h"
#include "graphics/drawlist/markers/axes_markers.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using namespace draw_list_words;


bool listed(const ElementRef& element) {
    int32_t word = 0;
    int32_t colour = 0;
    int32_t translucency = 0;
    bool edges = false;
    return LADDED(element, word, colour, translucency, edges);
}

// The clash colour, the markers and the segments of one drawn element.
void remove_segments(const ElementRef& element, int32_t type) {
    CHLITM(element);
    UNMELE(element, type);
    SEGDEL(element);
    if (IPCOMP(type) > 0 || IHCOMP(type) > 0) SEGDEL(std::array<int32_t, 2>{-element[0], element[1]});
}

}  // namespace

void REMELE(DrawListRef element, int32_t /*colour*/, int32_t /*translucency*/, int32_t /*edges*/) {
    const Trace trace("add/REMELE");
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    const ElementRef removed{element[0], element[1]};
    const int32_t type = current_element_type();
    ElementRef top{};
    const bool drawn = LTOPLE(type, top) ? listed(top) : MDBTYP(element) == kCatalogueDatabase;
    // The subtree, except what stands on the list itself: that is queued
    // for its own removal and its members left to it.
    DDEST(-1);
    db_clear_error();
    for (;;) {
        int32_t reached_type = 0;
        int32_t status = 0;
        XTREE(reached_type, status);
        if (status != 0) break;
        const ElementRef reached = current_reference();
        if (listed(reached)) {
            EVALST(draw_list_record().walk_list, reached, kWalkLevel);
            DRETUR();
            db_clear_error();
        } else if (drawn) {
            remove_segments(reached, reached_type);
        }
    }
    db_clear_error();
    if (drawn) {
        // TOPDEL leaves the marker list alone, so that a rebuilt element
        // gets its marker back; an element leaving the list takes it along.
        if (listed(removed)) UNMELE(removed, type);
        if (DRWREM(removed)) {
            TOPDEL(removed);
        } else {
            remove_segments(removed, type);
        }
    }
    db_clear_error();
}

void REMALL() {
    const Trace trace("add/REMALL");
    CHLLOL();
    UNMALL();
    const int32_t entries = DRLLEN();
    for (int32_t k = 1; k <= entries; ++k) {
        TOPDEL(draw_list_entry(k).element);
    }
    ADDINI();
    drawlist_change_notice(kMembershipChange);
}

}  // namespace krv
