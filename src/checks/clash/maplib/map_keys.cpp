// Keys of spatial-map entries: the band of a box from its smallest extent
// and the distance of its minimum from the origin.
#include <algorithm>
#include <limits>

#include "checks/clash/maplib/map_trace.h"
#include "checks/clash/maplib/spatial_map_keys.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

constexpr int64_t kBandWidth = 100000000;

int32_t level_of(int32_t extent) {
    int32_t level = 0;
    while (level < kMapTopLevel && extent >= kMapLevelBounds[level]) ++level;
    return level;
}

}  // namespace

void MAPKEY(std::span<const int32_t, 6> box, int32_t& key) {
    const int64_t ex = int64_t{box[3]} - box[0];
    const int64_t ey = int64_t{box[4]} - box[1];
    const int64_t ez = int64_t{box[5]} - box[2];
    int32_t axis = 1;
    if (ez <= ex && ez <= ey) {
        axis = 3;
    } else if (ey <= ex && ey <= ez) {
        axis = 2;
    }
    const int64_t extent = axis == 3 ? ez : axis == 2 ? ey : ex;
    const int32_t minimum = box[static_cast<std::size_t>(axis - 1)];
    const bool far_out = minimum > kMapBandHigh || minimum < kMapBandLow;
    if (extent >= kMapLevelBounds[4] || far_out) {
        // A level-5 key holds xmin whatever the box's size; kept within the
        // band's scan limits, so that every reader of the band still finds
        // it and tests the stored box itself.
        MAPKY2(1, kMapTopLevel, std::clamp(box[0], kMapBandLow, kMapBandHigh), key);
        return;
    }
    MAPKY2(axis, level_of(static_cast<int32_t>(std::max<int64_t>(extent, 0))), minimum, key);
}

void MAPKY2(int32_t axis, int32_t level, int32_t value, int32_t& key) {
    // In 64 bits: the band's factor times 100000000 passes the 32-bit range
    // before the value is added.
    const int64_t wide = (6 * (int64_t{axis} - 1) + level + 1) * kBandWidth + value;
    key = static_cast<int32_t>(std::clamp<int64_t>(wide, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
    if (map_debug_level() > 1) {
        MTRINT(" axis=", axis, false);
        MTRINT(" level=", level, false);
        MTRINT(" min=", value, false);
        MTRINT(" map=", key, true);
    }
}

}  // namespace krv
