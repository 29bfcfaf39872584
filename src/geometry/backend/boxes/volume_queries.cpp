// The elements within a volume, asked of the spatial map. A query that
// cannot be made (too many types, or more map types than the work lists
// hold) answers no list and says so, so that a selection by volume fails
// visibly instead of coming back empty.
#include <algorithm>
#include <array>

#include "geometry/backend/spatial_map_access.h"
#include "geometry/backend/spatial_map_query.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr std::size_t kMostTypes = 500;
constexpr int32_t kMapTypeRoom = 200;
constexpr int32_t kSpatialMapModule = 69;
constexpr int32_t kTooManyTypes = 122;

constexpr std::array<int32_t, 22> kDefaultVolumeTypes{
    name_code("EQUI"),   name_code("SUBE"),   name_code("STRU"),   name_code("SUBS"),   name_code("FRMW"),
    name_code("SBFR"),   name_code("BRAN"),   name_code("HANG"),   name_code("PVOL"),   name_code("RPLA"),
    name_code("SCTN"),   name_code("PNOD"),   name_code("PANE"),   name_code("GENSEC"), name_code("DATU"),
    name_code("CFLOOR"), name_code("SCREED"), name_code("FLOOR"),  name_code("GWALL"),  name_code("WALL"),
    name_code("CSCREE"), name_code("CWALL")};

void refuse_query(int32_t& list) {
    list = 0;
    ERROR(kSpatialMapModule, kTooManyTypes, true);
}

}  // namespace

void MAPVO2(std::span<const float, 6> box, int32_t& list, std::span<const int32_t> types, int32_t count,
            bool inside) {
    list = 0;
    process_map_changes();
    std::span<const int32_t> wanted = kDefaultVolumeTypes;
    if (count != 0) {
        if (count < 0 || static_cast<std::size_t>(count) > kMostTypes) return refuse_query(list);
        wanted = types.first(std::min(types.size(), static_cast<std::size_t>(count)));
    }
    const SpatialMapAccess& map = spatial_map_access();
    if (map.expand_types == nullptr || map.elements_within == nullptr) return;
    std::array<int32_t, kMapTypeRoom> owners{};
    std::array<int32_t, kMapTypeRoom> containers{};
    int32_t owner_count = kMapTypeRoom;
    int32_t container_count = kMapTypeRoom;
    int32_t status = 0;
    const auto wanted_count = static_cast<int32_t>(wanted.size());
    map.expand_types(wanted, wanted_count, owners, owner_count, containers, container_count, status);
    if (status == 1) return refuse_query(list);
    if (status != 0) return;
    map.elements_within(box, list, wanted, wanted_count, owners, owner_count, containers, container_count, inside);
}

void MAPVOL(std::span<const float, 6> box, int32_t& list) {
    const std::array<int32_t, 1> ignored{name_code("EQUI")};
    MAPVO2(box, list, ignored, 0, false);
}

}  // namespace krv
