// ---- Modelling start-up ------------------------------------------------------------
// Positioning, pins and connections are not built: there is no state to set.
#include "model/modelling/modelling_start.h"

namespace krv {

void PININI() {}
void CONINI() {}
void HOFINI() {}
void clear_two_d_origin() {}

}  // namespace krv
