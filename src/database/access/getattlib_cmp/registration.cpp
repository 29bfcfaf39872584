// The comparator family's registration: its ten routines for database type
// 9 in slot order.
#include "database/access/family_registration.h"
#include "database/access/getattlib_cmp/comparator_family.h"
#include "database/changes/dbswilib/pseudo_routines.h"

namespace krv {

void CMPPPG() {
    constexpr int32_t kComparator = 9;
    register_pseudo_family(kComparator,
                           {plug_value(CMPPRF), plug_value(CMPPLO), plug_value(&CMPPRE), plug_value(CMPPIN),
                            plug_value(CMPPWD), plug_value(&CMPPTX), plug_value(CMPPDI), plug_value(CMPPPO),
                            plug_value(CMPPID), plug_value(CMPPOR)});
}

}  // namespace krv
