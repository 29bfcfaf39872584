// The start of the clash facility with the module: its memory area, its
// settings, the obstruction list standing for every element and the two
// lists of the display; and the display's read-mode flag.
#include "checks/clash/clash_display.h"
#include "checks/clash/clash_start.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "checks/clash/krvclx/highlight_list.h"

namespace krv {

ClashDisplayRecord& clash_display_record() {
    static ClashDisplayRecord record;
    return record;
}

void DCXINI() {
    clash_area();
    highlight_list();
    display_list();
    CLXINI();
    CLOALL();
}

}  // namespace krv
