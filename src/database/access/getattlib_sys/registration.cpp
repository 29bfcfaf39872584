// The system family's registration: its ten routines for database type
// 10 in slot order.
#include "database/access/family_registration.h"
#include "database/access/getattlib_sys/system_family.h"
#include "database/changes/dbswilib/pseudo_routines.h"

namespace krv {

void SYSPPG() {
    constexpr int32_t kSystem = 10;
    register_pseudo_family(kSystem,
                           {plug_value(&SYSPRF), plug_value(&SYSPLO), plug_value(SYSPRE), plug_value(&SYSPIN),
                            plug_value(&SYSPWD), plug_value(&SYSPTX), plug_value(SYSPDI), plug_value(SYSPPO),
                            plug_value(&SYSPID), plug_value(SYSPOR)});
}

}  // namespace krv
