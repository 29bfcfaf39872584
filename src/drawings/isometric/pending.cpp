// ---- Isometric start-up ------------------------------------------------------------
// Isometric symbols are not built: there are no definitions to keep.
#include "drawings/isometric/isometric_start.h"

namespace krv {

void iso_symbol_definitions_start() {}

}  // namespace krv
