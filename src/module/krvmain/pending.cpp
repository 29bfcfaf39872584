// ---- Caches refreshed on entering an MDB -------------------------------------------
// Of the module's caches only the bore and bolt tables and the connection
// compatibility table are built: entering an MDB reloads them from its
// databases.
#include "drawings/isometric/compatibility_table.h"
#include "model/catalogue/bore_tables.h"
#include "module/module_plugs.h"

namespace krv {

void VKRVMI() {
    NBORIN();
    COMPTA();
}

}  // namespace krv
