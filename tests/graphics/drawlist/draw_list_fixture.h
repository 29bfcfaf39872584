#pragma once
// The draw list as the module start leaves it in graphics mode, for checks
// run without the module start: the add, walk and change lists in a memory
// area, a segment forest with the views' root (0, 1000) and the fixed
// segments, the catalogue's pseudo attributes that the implied tubes read,
// and the draw list's geometry callback.
#include <cstdint>

#include "database/access/family_registration.h"
#include "geometry/backend/geometry_callbacks.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/drawlist_start.h"
#include "platform/pelvane/pelvane.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {

inline void start_draw_list() {
    int32_t area = 0;
    HCRTAR(" ", area);
    HCRTEL(area, 0, 0, draw_list_record().add_list);
    HCRTEL(area, 0, 0, draw_list_record().walk_list);
    ADDINI();
    HCRTEL(area, 0, 0, change_list_record().change_list);
    CHAINI();
    pelvane::GLINIT(0, 0);
    pelvane::GLDFSG(pelvane::kChildSegment, {0, 1000});
    CSSINI();
    KRVPPG();
    CATPPG();
    // Element building asks the draw list's callback what to draw, as after
    // the module start.
    if (ovx_current_geometry_callback() != DEWANT) ovx_push_geometry_callback(DEWANT);
}

}  // namespace krv::testing
