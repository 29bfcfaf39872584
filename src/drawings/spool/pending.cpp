// ---- Spooling start-up -------------------------------------------------------------
// Numbering and spooling are not built: nothing to set up.
#include "drawings/spool/spool_start.h"

namespace krv {

void PRTINI() {}
void set_spool_number_prefix(bool /*on*/) {}

}  // namespace krv
