// ---- Caches refreshed on entering an MDB -------------------------------------------
// Of the module's caches only the bore and bolt tables, the connection
// compatibility table and, in graphics mode, the automatic database selectors
// are built: entering an MDB reloads them from its databases.
#include "drawings/isometric/compatibility_table.h"
#include "model/catalogue/bore_tables.h"
#include "module/module_plugs.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fmselector/selector_gadget.h"

namespace krv {

void VKRVMI() {
    if ((QRYMOD() & 1) != 0) KRVDBP();
    NBORIN();
    COMPTA();
}

}  // namespace krv

// ---- Forms and database-event plugs ------------------------------------------------
// Of the forms plugs of the module only the database selector's is built, and
// of the database-event plugs only
// the one of an abandoned command, which resets the compile actions so that a
// half-compiled expression leaves nothing behind, the one of an entered MDB
// (VKRVMI, above), and those of structural references (the puts of
// references of given elements and the deletion of elements keep the back
// references). The selection's special list is compiled by the specification
// choice's scope (SELMSP). Every other forms hook and database event keeps its
// default.
#include "database/changes/dbscroutines/work_notifications.h"
#include "language/expressions/expression_evaluation.h"
#include "model/catalogue/component_choice.h"
#include "model/modelling/structures/structural_references.h"
#include "module/scmechanism/plug_table.h"
#include "ui/forms/fmdevice/database_selector.h"
#include "query/selection_plugs.h"

namespace krv {

void VKRVLA() { MLAINI(); }

void KRVPLG() { install_database_selector(); }
void DEMPGI() {
    STPLUG(kAbandonedActionPlug, plug_value(&VKRVLA));
    STPLUG(kMdbEnteredPlug, plug_value(&VKRVMI));
    STPLUG(kSpecialListCompilePlug, plug_value(&SELMSP));
    install_structure_plugs();
}

}  // namespace krv
