// The working grid's origin element moves off an element being deleted.
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/error_state.h"
#include "graphics/drawlist/markers/axes_markers.h"
#include "ui/forms/fmdevice/working_grid.h"

namespace krv {

void GRELDL(std::span<const int32_t, 2> element) {
    WorkingGrid& grid = working_grid();
    // A grid that follows a type finds its origin again as the current
    // element moves.
    if (grid.active) return;
    if (grid.origin[0] != element[0] || grid.origin[1] != element[1]) return;
    ElementRef origin{};
    int32_t status = 0;
    CGETEL(kWorldType, status, origin);
    db_clear_error();
    grid.origin = status == 0 ? origin : ElementRef{};
}

}  // namespace krv
