// The split of a spatial-map key into its level, axis slot and value.
#include "checks/clash/maplib/spatial_map_keys.h"

namespace krv {

void MAPKY3(int32_t key, int32_t& level, int32_t& slot, int32_t& value) {
    constexpr int32_t kAxisFactor = 100000000;
    constexpr int32_t kAxes = 6;
    level = slot = value = 0;
    const int32_t axis = key / kAxisFactor;
    if (key <= 0 || axis <= 0) return;
    value = key % kAxisFactor;
    level = (axis - 1) / kAxes + 1;
    slot = (axis - 1) % kAxes;
}

}  // namespace krv
