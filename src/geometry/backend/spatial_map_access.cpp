/*
 * Passes calls on to the installed spatial map hooks and answers for them while they are empty.
 */
#include "geometry/backend/spatial_map_access.h"

#include <algorithm>

namespace krv {

SpatialMapAccess& spatial_map_access() {
    static SpatialMapAccess access;
    return access;
}

void stored_map_box(bool tube, std::span<float, 6> box, int32_t& status) {
    // Set before the hook is tested, so an absent map gives 1 and a zeroed box.
    status = 1;
    if (spatial_map_access().map_box == nullptr) {
        std::fill(box.begin(), box.end(), 0.0F);
        return;
    }
    spatial_map_access().map_box(tube, box, status);
}

void process_map_changes() {
    if (spatial_map_access().process_changes != nullptr) spatial_map_access().process_changes();
}

}  // namespace krv
