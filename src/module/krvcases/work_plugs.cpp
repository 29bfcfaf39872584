// The plugs of the work as a whole: undo and redo, savework, getting other
// users' work, entering and leaving the MDB and the project, the end of the
// module and an abandoned command.
#include <algorithm>
#include <array>
#include <vector>

#include "checks/clash/clash_start.h"
#include "checks/clash/spatial_map_lists.h"
#include "checks/compare/comparison_start.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_module_table.h"
#include "database/project/session/db_mdb.h"
#include "database/project/sysdblib/session_values.h"
#include "drawings/isometric/compatibility_table.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/markers/axes_markers.h"
#include "graphics/drawlist/view_events.h"
#include "language/expressions/expression_evaluation.h"
#include "model/catalogue/bore_tables.h"
#include "module/current_element.h"
#include "module/font_index.h"
#include "module/font_setup.h"
#include "module/host_events.h"
#include "module/interdb_macros.h"
#include "module/krvcases/database_event_plugs.h"
#include "module/krvcases/plug_support.h"
#include "module/module_plugs.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/forms_start.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fmselector/selector_gadget.h"

namespace krv {
namespace {

constexpr int32_t kMapStartCheck = 3;

// The element a marker entry marks: an implied tube's segment name has its
// first word negated.
std::array<int32_t, 2> marked_element(const MarkerEntry& entry) {
    return {entry.segment[0] < 0 ? -entry.segment[0] : entry.segment[0], entry.segment[1]};
}

// Every marker made again from its element as it now stands; markers of
// elements that are gone are dropped.
void remake_markers() {
    std::vector<MarkerEntry>& entries = marker_list().entries;
    for (std::size_t i = entries.size(); i > 0; --i) {
        const MarkerEntry entry = entries[i - 1];
        const std::size_t before = entries.size();
        MRKDEL(static_cast<int32_t>(i));
        if (entries.size() == before) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i - 1));
        const std::array<int32_t, 2> element = marked_element(entry);
        const DB_StackGuard keep;
        if (go_to_reference(element)) MRKCRE(entry.segment, current_element_type(), entry.expression);
        db_clear_error();
    }
}

}  // namespace

void VKRVFW() {
    const PlugTrace trace("krvcases/VKRVFW");
    set_database_changed();
}

void VKRVBK() {
    const PlugTrace trace("krvcases/VKRVBK");
    set_database_changed();
}

void VKRVCM() {
    const PlugTrace trace("krvcases/VKRVCM");
    MPRCSS(current_reference());
    if (!UQBATC()) MACROS();
    macro_work_file_reopen();
    const int32_t module = current_module_code();
    if (module != kSpoolModule && module != kNoMapModule) MUSVMP();
    send_host_event(kHostWorkSaved, "", "");
}

void VKRVLA() {
    const PlugTrace trace("krvcases/VKRVLA");
    MLAINI();
}

void VKRVGW() {
    const PlugTrace trace("krvcases/VKRVGW");
    NEWCE();
    UPDATD();
}

void VKRVGT(bool already_done) {
    const PlugTrace trace("krvcases/VKRVGT");
    if (already_done) return;
    const int32_t module = current_module_code();
    if (std::find(std::begin(kMapCheckModules), std::end(kMapCheckModules), module) != std::end(kMapCheckModules)) {
        int32_t status = 0;
        MAPSTA(kMapStartCheck, status);
    }
    if (module == kSpoolModule) {
        forget_spool_state();
    }
    IDGOCE();
    COMPTA();
    if (!in_graphics_mode()) return;
    set_database_changed();
    remake_markers();
    if (!is_null_reference(current_reference()) && !is_null_reference(current_owner())) UPCACP();
    db_clear_error();
}

void VKRVMI() {
    if (in_graphics_mode()) KRVDBP();
    ATSINI();
    MPCNIT();
    int32_t status = 0;
    MAPSTA(kMapStartCheck, status);
    COMPTA();
    NBORIN();
}

void VKRVME() {
    // Drawings of this MDB are never checked ones of the next.
    forget_spool_state();
    bool comparing = false;
    CMQENA(comparing);
    if (comparing) {
        MGEXIT();
        CBFIN();
    }
    if (!in_graphics_mode()) return;
    VCCALL();
    REMALL();
    CLRDBP();
}

void VKRVFI(int32_t finishing, int32_t& status) {
    const PlugTrace trace("krvcases/VKRVFI");
    VKRVFF(finishing);
    status = 0;
}

void VKRVFF(int32_t finishing) {
    const PlugTrace trace("krvcases/VKRVFF");
    if ((finishing & 1) == 0 && !UQBATC()) MACROS();
    macro_work_file_end();
    CLFNTF();
    if (in_graphics_mode()) FWSEND();
}

void VKRVPR() {
    const PlugTrace trace("krvcases/VKRVPR");
    FONINI();
    // The project's fonts are known only now that it is open, so the font
    // index that the start-up could not build is built here.
    bool fonts_defined = true;
    FNTINX(fonts_defined);
}

}  // namespace krv
