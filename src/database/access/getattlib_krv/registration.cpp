// The modelling family's registration: the caches its rows read are reset,
// then its ten routines are registered for database type 1 in slot order.
#include "checks/clash/maplib/spatial_map_keys.h"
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
    register_pseudo_family(kModelling,
                           {plug_value(&KRVPRF), plug_value(&KRVPLO), plug_value(&KRVPRE), plug_value(&KRVPIN),
                            plug_value(&KRVPWD), plug_value(&KRVPTX), plug_value(&KRVPDI), plug_value(&KRVPPO),
                            plug_value(&KRVPID), plug_value(&KRVPOR)});
}

}  // namespace krv
