// ---- Comparison start-up -----------------------------------------------------------
// The comparison view is not built yet: it lists no picture, so reverting,
// updating and posting find nothing to do, and the views define no picture
// bundles.
#include <algorithm>

#include "checks/compare/comparison_start.h"
#include "checks/compare/cvlib/comparison_view.h"

namespace krv {

void CVINIT() {}
void CVRVRT() {}
void CVUPDT(std::span<const int32_t, 2> /*element*/, int32_t /*state*/) {}
void CVUPGR() {}
void CMPVBS(int32_t /*widget*/) {}

// No sheet has a picture yet, so there is no current item to mark and no
// layer to switch.
void CVGTPC(std::span<const int32_t, 2> /*sheet*/, int32_t& picture, std::span<float, 4> extent, int32_t& status) {
    picture = 0;
    std::fill(extent.begin(), extent.end(), 0.0F);
    status = 4;
}
void CVCURR(std::span<const int32_t, 2> /*element*/) {}
void CVSUND(int32_t /*picture*/, int32_t /*layer*/, bool /*visible*/) {}
std::vector<PictureLayer> picture_layers(int32_t /*picture*/) { return {}; }

}  // namespace krv

