// ---- Checks not built yet ---------------------------------------------------------------
// The joint, section, hanger and catalogue checks are not built: the walks reach them
// and they report nothing.
#include "checks/consistency/catalogue_checks.h"
#include "checks/consistency/structure_checks.h"

namespace krv {

void CHPJOI(std::span<const int32_t, 2> /*reference*/, int32_t /*type*/) {}
void CHSECT(std::span<const int32_t, 2> /*reference*/, int32_t /*type*/) {}
void CHSJOI(std::span<const int32_t, 2> /*reference*/, int32_t /*type*/) {}
void CHCJOI(std::span<const int32_t, 2> /*reference*/, int32_t /*type*/) {}
void CHSUBJ(std::span<const int32_t, 2> /*reference*/, int32_t /*type*/) {}

void CHCATR() {}
void CHCATA(std::span<const int32_t, 2> /*reference*/, int32_t /*type*/) {}
void CHNBOR(std::span<const int32_t, 2> /*reference*/, int32_t /*type*/) {}

}  // namespace krv
