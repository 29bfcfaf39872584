// The spatial map's shared mode record and its start-up reset.
#include "checks/clash/maplib/map_entries.h"
#include "checks/clash/maplib/spatial_map_keys.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/boxes/transform_stack.h"

namespace krv {

SpatialMapMode& spatial_map_mode() {
    static SpatialMapMode mode;
    return mode;
}

void MAPSET(bool check, bool report) {
    SpatialMapMode& mode = spatial_map_mode();
    // The whole record is replaced, but untested is carried over: it belongs to the database being
    // made, not to the check.
    mode = SpatialMapMode{check, report, 0, 0, mode.untested};
}

bool map_may_change(int32_t attribute, bool report) {
    // Clears any earlier error even when untested then skips BTSELE.
    db_clear_error();
    return spatial_map_mode().untested || BTSELE(attribute, report);
}

void MAPGET(int32_t& discrepancies, int32_t& enclosed) {
    discrepancies = spatial_map_mode().discrepancies;
    enclosed = spatial_map_mode().enclosures;
}

void MAPINI() {
    clear_transform_stack();
    // The report flag, the counters and untested keep their values; MAPSET is what resets the
    // counters.
    spatial_map_mode().check = false;
}

}  // namespace krv
