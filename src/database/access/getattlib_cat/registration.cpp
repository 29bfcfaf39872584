// The catalogue family's registration: its ten routines for database type 2
// in slot order.
#include "database/access/family_registration.h"
#include "database/access/getattlib_cat/catalogue_family.h"
#include "database/changes/dbswilib/pseudo_routines.h"

namespace krv {

void CATPPG() {
    constexpr int32_t kCatalogue = 2;
    register_pseudo_family(kCatalogue,
                           {plug_value(&CATPRF), plug_value(&CATPLO), plug_value(&CATPRE), plug_value(&CATPIN),
                            plug_value(&CATPWD), plug_value(&CATPTX), plug_value(&CATPDI), plug_value(&CATPPO),
                            plug_value(&CATPID), plug_value(&CATPOR)});
}

}  // namespace krv
