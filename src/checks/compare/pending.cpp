// ---- Comparison start-up -----------------------------------------------------------
// The comparison view is not built yet: it lists no picture, so reverting,
// updating and posting find nothing to do, and the views define no picture
// bundles.
#include "checks/compare/comparison_start.h"
#include "checks/compare/cvlib/comparison_view.h"

namespace krv {

void CVINIT() {}
void CVRVRT() {}
void CVUPDT(std::span<const int32_t, 2> /*element*/, int32_t /*state*/) {}
void CVUPGR() {}
void CMPVBS(int32_t /*widget*/) {}

}  // namespace krv

