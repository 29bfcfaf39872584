// The isometric family's registration: its ten routines for database type
// 6 in slot order.
#include "database/access/family_registration.h"
#include "database/access/getattlib_iso/spool_family.h"
#include "database/changes/dbswilib/pseudo_routines.h"

namespace krv {

void ISOPPG() {
    constexpr int32_t kSpooling = 6;
    register_pseudo_family(kSpooling,
                           {plug_value(&ISOPRF), plug_value(&ISOPLO), plug_value(&ISOPRE), plug_value(&ISOPIG),
                            plug_value(ISOPWD), plug_value(ISOPTX), plug_value(ISOPDI), plug_value(&ISOPPO),
                            plug_value(&ISOPID), plug_value(ISOPOR)});
}

}  // namespace krv
