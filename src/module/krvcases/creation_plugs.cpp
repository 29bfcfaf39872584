// The plugs of elements that appear: created, copied, brought back by undo,
// redo or getting work, and given copied attributes.
#include <algorithm>

#include "checks/clash/spatial_map_lists.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/cache/pline_cache.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/change/element_changes.h"
#include "graphics/drawlist/draw_list.h"
#include "model/catalogue/catalogue_parameters.h"
#include "module/creation_cascade.h"
#include "module/host_events.h"
#include "module/krvcases/database_event_plugs.h"
#include "module/krvcases/plug_support.h"
#include "module/krvmain/start_mode.h"
#include "module/module_plugs.h"

namespace krv {
namespace {

// A classification list holding 1 marks types whose copied members are
// coloured only where they carry their own segment.
constexpr int32_t kListTopMembersClass = 1;

// The colour rules of every member below the current element, depth first.
void evaluate_members(bool list_tops_only) {
    // Member numbers start at 1 and the loop ends at the first number move_down cannot reach.
    // Every descent is undone by return_up, so that the next number counts among the same owner's
    // members; if the way up fails, this level stops.
    for (int32_t number = 1; move_down(kDbDirectionFromStart, number); ++number) {
        const int32_t type = current_element_type();
        // With list_tops_only a member that fails LISTOP gets no rule of its own, but the walk
        // still goes on below it.
        if (!list_tops_only || LISTOP(type)) EVALNW(current_reference(), type);
        evaluate_members(list_tops_only);
        if (!return_up()) return;
    }
}

}  // namespace

// DECSCD comes before EVALNW, so the colour rules meet an element that already holds the values
// taken from its owner.
void VKRVCR(PlugElement element, int32_t type) {
    const PlugTrace trace("krvcases/VKRVCR");
    SCSPOL(type, 0);
    DECSCD(element, type);
    // Only the colour rules depend on the start mode; the spatial map and the host hear of the
    // element in every mode.
    if (KRVMOD() != kStartModeVelgrum) EVALNW(element, type);
    MLSADD(element, type, false);
    send_host_event(kHostElementCreated, reference_text(element), "");
}

// Unlike VKRVCR, nothing is cascaded from the owner here, and neither MLSADD nor a host event
// follows. The answer is true whatever happens.
bool KRVCRT(std::span<const int32_t, 2> element, int32_t type) {
    const PlugTrace trace("krvcases/KRVCRT");
    SCSPOL(type, 0);
    if (KRVMOD() != kStartModeVelgrum) {
        drawlist_add_walk(element, kDefaultDrawColour, 0, false);
        EVALNW(element, type);
    }
    set_database_changed();
    return true;
}

// EVALNW covers the copied element itself and NWSCAN what lies below it, so both calls are needed.
void VKRVMC(PlugElement element, int32_t type, PlugElement /*source*/) {
    const PlugTrace trace("krvcases/VKRVMC");
    EVALNW(element, type);
    MLSADD(element, type, false);
    NWSCAN(element);
    set_database_changed();
}

void VKRVAC(PlugElement element, int32_t type, PlugElement /*source*/) {
    const PlugTrace trace("krvcases/VKRVAC");
    // The cache is emptied before EVALCD asks for the rebuild, so plines kept from before the
    // attribute copy are not reused.
    pline_cache_clear();
    GTPINI();
    EVALCD(element, kChangeRebuild);
    MLSADD(element, type, false);
    set_database_changed();
    NWSCAN(element);
}

void NWSCAN(PlugElement element) {
    const PlugTrace trace("krvcases/NWSCAN");
    // The walk moves the current element; the guard gives the caller's back on every return.
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return;
    int32_t status = 0;
    const std::vector<int32_t> list = classification_list(current_element_type(), status);
    evaluate_members(std::find(list.begin(), list.end(), kListTopMembersClass) != list.end());
    db_clear_error();
}

}  // namespace krv
