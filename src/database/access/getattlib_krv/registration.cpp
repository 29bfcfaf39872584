// The modelling family's registration: the caches its rows read are reset,
// then its ten routines are registered for database type 1 in slot order.
#include "checks/clash/spatial_map_keys.h"
#include "database/access/family_registration.h"
#include "database/access/getattlib_krv/modelling_family.h"
#include "database/changes/dbswilib/pseudo_routines.h"
#include "geometry/backend/computed_values.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_parameters.h"

namespace krv {

void KRVPPG() {
    constexpr int32_t kModelling = 1;
    PPINI();
    PPIHIB(false);
    PLLINI();
    MAPINI();
    GTPINI();
    GATINS(-1);
    NBORIN();
    int32_t status = 0;
    STDPLU(kPseudoReferenceSlot, kModelling, plug_value(&KRVPRF), status);
    STDPLU(kPseudoLogicalSlot, kModelling, plug_value(&KRVPLO), status);
    STDPLU(kPseudoRealSlot, kModelling, plug_value(&KRVPRE), status);
    STDPLU(kPseudoIntegerSlot, kModelling, plug_value(&KRVPIN), status);
    STDPLU(kPseudoWordSlot, kModelling, plug_value(&KRVPWD), status);
    STDPLU(kPseudoTextSlot, kModelling, plug_value(&KRVPTX), status);
    STDPLU(kPseudoDirectionSlot, kModelling, plug_value(&KRVPDI), status);
    STDPLU(kPseudoPositionSlot, kModelling, plug_value(&KRVPPO), status);
    STDPLU(kPseudoIdentifierSlot, kModelling, plug_value(&KRVPID), status);
    STDPLU(kPseudoOrientationSlot, kModelling, plug_value(&KRVPOR), status);
}

}  // namespace krv
