// Stand-ins for the value operations until they are built. The expression
// library has no types or methods to register yet, and the units element is
// not read: the units stay as the catalogue's unit settings hold them.
#include "language/values/expression_library.h"
#include "language/values/unit_settings.h"

namespace krv {

void NXINIT() {}

void USUNIT(const std::array<int32_t, 2>& /*reference*/) {}

void UNISET() {}

void INIUNI() {}

}  // namespace krv

// ---- Start-up of the element-identifier library ------------------------------
// The identifier library keeps no state that needs setting at start-up yet.
#include "language/values/value_libraries.h"

namespace krv {

void IDINIT() {}

}  // namespace krv

// ---- Start-up of the position and direction library ---------------------------
// The position and direction library keeps no state that needs setting at
// start-up yet.
#include "language/values/value_libraries.h"

namespace krv {

void DOPINI() {}

}  // namespace krv
