// The catalogue family's registration: its ten routines for database type 2
// in slot order.
#include "database/access/family_registration.h"
#include "database/access/getattlib_cat/catalogue_family.h"
#include "database/changes/dbswilib/pseudo_routines.h"

namespace krv {

void CATPPG() {
    constexpr int32_t kCatalogue = 2;
    int32_t status = 0;
    STDPLU(kPseudoReferenceSlot, kCatalogue, plug_value(&CATPRF), status);
    STDPLU(kPseudoLogicalSlot, kCatalogue, plug_value(&CATPLO), status);
    STDPLU(kPseudoRealSlot, kCatalogue, plug_value(&CATPRE), status);
    STDPLU(kPseudoIntegerSlot, kCatalogue, plug_value(&CATPIN), status);
    STDPLU(kPseudoWordSlot, kCatalogue, plug_value(&CATPWD), status);
    STDPLU(kPseudoTextSlot, kCatalogue, plug_value(&CATPTX), status);
    STDPLU(kPseudoDirectionSlot, kCatalogue, plug_value(&CATPDI), status);
    STDPLU(kPseudoPositionSlot, kCatalogue, plug_value(&CATPPO), status);
    STDPLU(kPseudoIdentifierSlot, kCatalogue, plug_value(&CATPID), status);
    STDPLU(kPseudoOrientationSlot, kCatalogue, plug_value(&CATPOR), status);
}

}  // namespace krv
