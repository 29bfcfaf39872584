/*
 * Keeps the database selectors and attribute tables in step with the MDB, touching gadgets only in
 * graphics mode.
 */
#include "drawings/isometric/iso_util/mdb_plugs.h"

#include "database/dictionary/user_attributes.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fmselector/selector_gadget.h"

namespace krv {

void ISMDBX() {
    if (in_graphics_mode()) CLRDBP();
}

void ISMDBI() {
    if (in_graphics_mode()) KRVDBP();
    LXINIT();
}

}  // namespace krv
