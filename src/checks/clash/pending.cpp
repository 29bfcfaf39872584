// ---- Clash start-up ----------------------------------------------------------------
// Clash detection and the spatial map are not built: no list or map exists
// to set up or check, and the clearance is 0.
#include "checks/clash/clash_start.h"

namespace krv {

void MPCNIT() {}
void DCXINI() {}
void MAPSTA(int32_t /*mode*/, int32_t& status) { status = 0; }
float UQCLRN() { return 0.0F; }

ClashDisplayRecord& clash_display_record() {
    static ClashDisplayRecord record;
    return record;
}

}  // namespace krv

// ---- Spatial-map transforms ----------------------------------------------------------
// The spatial map keeps no transform stack yet: there is nothing to reset.
#include "checks/clash/spatial_map_keys.h"

namespace krv {

void MAPINI() {}

}  // namespace krv
