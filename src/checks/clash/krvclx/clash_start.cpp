// The start of the clash facility with the module: its memory area, its
// settings, and the obstruction list standing for every element.
#include "checks/clash/clash_start.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_clash/element_lists.h"

namespace krv {

void DCXINI() {
    clash_area();
    CLXINI();
    CLOALL();
}

}  // namespace krv
