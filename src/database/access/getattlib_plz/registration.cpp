// The multi-location family's registration: its ten routines for database type
// 11 in slot order.
#include "database/access/family_registration.h"
#include "database/access/getattlib_plz/location_family.h"
#include "database/changes/dbswilib/pseudo_routines.h"

namespace krv {

void PLZPPG() {
    constexpr int32_t kLocations = 11;
    register_pseudo_family(kLocations,
                           {plug_value(&PLZPRF), plug_value(PLZPLO), plug_value(PLZPRE), plug_value(PLZPIN),
                            plug_value(PLZPWD), plug_value(&PLZPTX), plug_value(PLZPDI), plug_value(PLZPPO),
                            plug_value(&PLZPID), plug_value(PLZPOR)});
}

}  // namespace krv
