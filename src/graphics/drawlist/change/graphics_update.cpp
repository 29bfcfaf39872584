/*
 * Brings the drawing, the host and the observers up to date once a command has run. In graphics
 * mode the recorded changes are drawn, the current group is coloured and the change list is
 * emptied, in that order; outside it the database changes are transmitted and the host is told,
 * with no drawing.
 */
#include "graphics/drawlist/change/graphics_update.h"

#include <array>

#include "checks/clash/clash_display.h"
#include "database/objects/db_element.h"
#include "database/objects/db_user_changes.h"
#include "database/objects/undo/undo_entries.h"
#include "geometry/backend/cache/pline_cache.h"
#include "graphics/drawlist/aids/construction_aids.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/change/change_support.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/krv_observable.h"
#include "module/current_element.h"
#include "module/dll_dbce.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/gadgets/fmselector/selector_gadget.h"

namespace krv {
namespace {

void tell_host_current_element() {
    std::array<int32_t, 2> reference{};
    int32_t identification = 0;
    IDGTCE(reference, identification);
    DLL_DBce::invokeNewCe(DB_Element(DB_Ref(reference[0], reference[1])));
}

}  // namespace

void UPDATD() {
    const RoutineTrace<kGeneralCommandsFlag> trace("change/UPDATD");
    ChangeListRecord& changes = change_list_record();
    if (changes.pline_changed) pline_cache_clear();
    if (in_graphics_mode()) {
        DB_UserChanges::TransmitChanges();
        UPGRPH();
        // UPGRPH gives changed elements their own colour back, so a group colour set before it
        // would be lost.
        UPCACP();
        if (highlight_count() > 0) UPCLSH();
        if (draw_list_record().draw_list_changed) {
            KRVDBP();
            tell_host_current_element();
        }
        // Length 0 empties the list UPGRPH has just walked; left filled, its triples would be
        // drawn again by the next update.
        HLENIR(changes.change_list, 0);
        if (aid_settings().ce_arrow_on) DRCEAR();
        FMDBCU();
        if (change_observers_told()) KRV_KorvalProxy::instance()->notifyWhenPending();
    } else {
        DB_UserChanges::TransmitChanges();
        tell_host_current_element();
    }
    draw_list_record().draw_list_changed = false;
}

}  // namespace krv
