/*
 * Holds the single user material table that all callers share.
 */
#include "drawings/isometric/options/user_material_table.h"

namespace krv {

IsoUserMaterialTable& iso_user_material_table() {
    static IsoUserMaterialTable table;
    return table;
}

}  // namespace krv
