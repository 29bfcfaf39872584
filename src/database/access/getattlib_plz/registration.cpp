// The multi-location family's registration: its ten routines for database type
// 11 in slot order.
#include "database/access/family_registration.h"
#include "database/access/getattlib_plz/location_family.h"
#include "database/changes/dbswilib/pseudo_routines.h"

namespace krv {

void PLZPPG() {
    constexpr int32_t kLocations = 11;
    int32_t status = 0;
    STDPLU(kPseudoReferenceSlot, kLocations, plug_value(&PLZPRF), status);
    STDPLU(kPseudoLogicalSlot, kLocations, plug_value(&PLZPLO), status);
    STDPLU(kPseudoRealSlot, kLocations, plug_value(&PLZPRE), status);
    STDPLU(kPseudoIntegerSlot, kLocations, plug_value(&PLZPIN), status);
    STDPLU(kPseudoWordSlot, kLocations, plug_value(&PLZPWD), status);
    STDPLU(kPseudoTextSlot, kLocations, plug_value(&PLZPTX), status);
    STDPLU(kPseudoDirectionSlot, kLocations, plug_value(&PLZPDI), status);
    STDPLU(kPseudoPositionSlot, kLocations, plug_value(&PLZPPO), status);
    STDPLU(kPseudoIdentifierSlot, kLocations, plug_value(&PLZPID), status);
    STDPLU(kPseudoOrientationSlot, kLocations, plug_value(&PLZPOR), status);
}

}  // namespace krv
