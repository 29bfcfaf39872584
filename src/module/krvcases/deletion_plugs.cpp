// The plugs of elements that leave: deleted, taken away by undo, redo or
// getting work, and included into another owner.
#include <array>

#include "checks/clash/clash_display.h"
#include "checks/clash/spatial_map_lists.h"
#include "database/changes/access_control.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/line_tables.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_queries.h"
#include "drawings/spool/spool_drawing.h"
#include "graphics/drawlist/add/representation_rebuilds.h"
#include "graphics/drawlist/change/element_changes.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "graphics/drawlist/markers/axes_markers.h"
#include "model/modelling/structures/structural_references.h"
#include "module/creation_cascade.h"
#include "module/host_events.h"
#include "module/krvcases/database_event_plugs.h"
#include "module/krvcases/plug_support.h"
#include "module/module_plugs.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr int32_t kSpoolDatabase = 6;

void remove_walk(PlugElement element) { ADDREM(element, kDefaultDrawColour, 0, 0, REMELE); }

void rebuild_walk(PlugElement element) {
    ADDREM(element, kDefaultDrawColour, 0, 0,
           [](DrawListRef walked, int32_t /*colour*/, int32_t /*translucency*/, int32_t /*edges*/) { REPELE(walked); });
}

// The colour rules that depend on the element, before it leaves its place:
// the leave connection of a component concerns the member after it.
void dependent_rules(PlugElement element, int32_t type) {
    if (IPCOMP(type) > 0 || IHCOMP(type) > 0) EVALAT(element, type, drawlist_names::kAdjacentMemberAttribute);
    EVALAT(element, type, drawlist_names::kAnyAttribute);
}

// What the 3D views lose with the element: it leaves the draw lists, or,
// for catalogue geometry, the shown catalogue component is drawn again.
void leave_drawing(PlugElement element, int32_t type) {
    GRELDL(element);
    if (MDBTYP(element) == kSpoolDatabase) {
        remove_walk(element);
        REPISO(element, false);
    } else if (IGMCOM(type) > 0 || IPTCOM(type) > 0) {
        const std::array<int32_t, 2> shown = draw_list_record().catalogue_drawn;
        if (!is_null_reference(shown)) rebuild_walk(shown);
    } else {
        dependent_rules(element, type);
        remove_walk(element);
    }
}

// Whether the line owner is the element's new owner or above it.
bool owns_through(PlugElement line_owner, PlugElement new_owner) {
    const DB_StackGuard keep;
    if (!go_to_reference(new_owner)) return false;
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        const ElementRef here = current_reference();
        if (here[0] == line_owner[0] && here[1] == line_owner[1]) return true;
        if (!return_up()) break;
    }
    db_clear_error();
    return false;
}

}  // namespace

void VKRVDL(PlugElement element, int32_t type) {
    const PlugTrace trace("krvcases/VKRVDL");
    SCSPOL(type, 0);
    const bool checking = DACOFF();
    unhook_hierarchy(element);
    if (IPCOMP(type) > 0) SCROUC(element, type);
    SCLREM(element, type);
    if (checking) DACON();
    MPDEL(element, type);
    // The change layer deletes the element with its members once every plug
    // has seen it whole.
    if (in_graphics_mode()) {
        leave_drawing(element, type);
        set_database_changed();
        if (highlight_count() > 0) CHLLOL();
    }
    send_host_event(kHostElementDeleted, reference_text(element), "");
}

void KRVDLG(std::span<const int32_t, 2> element, int32_t type) {
    const PlugTrace trace("krvcases/KRVDLG");
    SCSPOL(type, 0);
    if (in_graphics_mode()) {
        const DB_StackGuard keep;
        if (go_to_reference(element)) {
            leave_drawing(element, type);
            if (highlight_count() > 0) CHLLOL();
        }
        db_clear_error();
    }
    set_database_changed();
}

void VKRVI1(PlugElement element, int32_t type, PlugElement new_owner) {
    const PlugTrace trace("krvcases/VKRVI1");
    MPDEL(element, type);
    std::array<int32_t, 2> line_owner{};
    int32_t count = 0;
    int32_t index = 0;
    if (QLNSET(element, line_owner, count, index) && !owns_through(line_owner, new_owner)) SCLREM(element, type);
    const DB_StackGuard keep;
    if (go_to_reference(element)) SCINC2(element, type);
    db_clear_error();
}

void SCINC2(PlugElement element, int32_t type) {
    const PlugTrace trace("krvcases/SCINC2");
    if (!in_graphics_mode()) return;
    GRELDL(element);
    dependent_rules(element, type);
    remove_walk(element);
}

}  // namespace krv
