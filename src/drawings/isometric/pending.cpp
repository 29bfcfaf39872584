// ---- Isometric start-up ------------------------------------------------------------
// Isometric symbols are not built: there are no definitions to keep.
#include "drawings/isometric/isometric_start.h"

namespace krv {

void iso_symbol_definitions_start() {}

}  // namespace krv

// ---- Specification questions ---------------------------------------------------------
// The isometric specification answers are not built: no question is answered.
#include "drawings/isometric/symbols/symbol_helpers.h"

namespace krv {

void QUESTH(const std::array<int32_t, 2>& /*element*/, int32_t /*question*/, int32_t& answer) { answer = 0; }

}  // namespace krv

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
