// ---- Modelling start-up ------------------------------------------------------------
// Connections are not built: there is no state to set.
#include "model/modelling/modelling_start.h"

namespace krv {

void CONINI() {}
void HOFINI() {}

}  // namespace krv

// ---- Positioning -----------------------------------------------------------------
// Until connections are built, none is made.
#include "model/modelling/positioning.h"

namespace krv {

void CONECT(bool& done) { done = false; }

void CONDOR(bool& done) { done = false; }

bool& connect_option() {
    static bool option = false;
    return option;
}

}  // namespace krv
