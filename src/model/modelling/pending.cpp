// ---- Modelling start-up ------------------------------------------------------------
// Pins and connections are not built: there is no state to set.
#include "model/modelling/modelling_start.h"

namespace krv {

void PININI() {}
void CONINI() {}
void HOFINI() {}

}  // namespace krv

// ---- Positioning -----------------------------------------------------------------
// Until positioning is built, a flip exchanges the arrive and leave p-point
// numbers (for components that have them) and connections are never made.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/modelling/positioning.h"
#include "system/text/name_codes.h"

namespace krv {

void STFLIP() {
    constexpr int32_t kArrive = name_code("ARRI");
    constexpr int32_t kLeave = name_code("LEAV");
    int32_t arrive = 0;
    int32_t leave = 0;
    if (!read_integer(kArrive, arrive) || !read_integer(kLeave, leave)) return;
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    bool ok = false;
    APUTI(kArrive, leave, element, type, ok);
    if (ok) APUTI(kLeave, arrive, element, type, ok);
}

void CONECT(bool& done) { done = false; }

void CONDOR(bool& done) { done = false; }

bool& connect_option() {
    static bool option = false;
    return option;
}

}  // namespace krv
