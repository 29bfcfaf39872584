// ---- Comparison start-up -----------------------------------------------------------
// The comparison view is not built yet: it lists no picture and can get
// none, so reverting, updating and posting find nothing to do, a pick finds
// nothing, and the views define no picture bundles.
#include "checks/compare/comparison_start.h"
#include "checks/compare/cvlib/comparison_view.h"

namespace krv {

void CVINIT() {}
void CVEXIT() {}
void CVGTPC(std::span<const int32_t, 2> /*sheet*/, int32_t& picture, std::array<float, 4>& extent, int32_t& status) {
    picture = 0;
    extent = {};
    status = 4;
}
void CV2DPK(int32_t /*picture*/, std::span<const float, 2> /*point*/, int32_t /*level*/,
            std::span<int32_t, 2> reference, PickElement& item, int32_t& found, int32_t& kind) {
    reference[0] = 0;
    reference[1] = 0;
    item = {};
    found = 0;
    kind = 0;
}
void CVRVRT() {}
void CVUPDT(std::span<const int32_t, 2> /*element*/, int32_t /*state*/) {}
void CVUPGR() {}
void CMPVBS(int32_t /*widget*/) {}

}  // namespace krv
