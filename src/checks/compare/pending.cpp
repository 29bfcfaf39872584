// ---- Comparison start-up -----------------------------------------------------------
// The libraries the comparison's start calls that are not built yet: each
// start does nothing, and the views define no picture bundles.
#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/cdlib/comparison_driver.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/cvlib/comparison_view.h"

namespace krv {

void CDINIT() {}
void CVINIT() {}
void CBINIT() {}
void CMPVBS(int32_t /*widget*/) {}

}  // namespace krv

// ---- The comparison's end ------------------------------------------------------
// The comparison keeps no match buffers yet: leaving the MDB frees nothing.
#include "checks/compare/comparison_start.h"

namespace krv {

void CBFIN() {}

}  // namespace krv
