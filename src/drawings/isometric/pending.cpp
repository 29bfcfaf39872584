// ---- The isometric sub-mode ------------------------------------------------------------
// Leaving the sub-mode takes the sub-module down and gives the command line
// back to the module, as the numbering and spooling exit will.
#include "drawings/isometric/isometric_submode.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"

namespace krv {

void ISOEXI(int32_t& /*step*/) {
    ISSEXI();
    CISMOD(KRVSYN, KRVACT);
}

}  // namespace krv
