// ---- Checks not built yet ---------------------------------------------------------------
// The catalogue checks are not built: the walks reach them and they report
// nothing.
#include "checks/consistency/catalogue_checks.h"

namespace krv {

void CHCATR() {}
void CHCATA(std::span<const int32_t, 2> /*reference*/, int32_t /*type*/) {}
void CHNBOR(std::span<const int32_t, 2> /*reference*/, int32_t /*type*/) {}

}  // namespace krv
