/*
 * Keeps one process-wide grid record and rounds world positions to it. ATSINI resets the record
 * from the current element and the distance units and leaves the grid inactive, so SETGRD does
 * nothing until active is set elsewhere. From then on SETGRD moves the origin as the current
 * element changes. GRDPOS reads the origin and spacing to snap a point, and QPTGRD reports them.
 */
#include "ui/forms/fmdevice/working_grid.h"

#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "ui/forms/forms_start.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr float kMetricSpacing = 25.0F;
constexpr float kImperialSpacing = 25.4F;
constexpr int32_t kHeadingModule = 107;
constexpr int32_t kHeadingNumber = 62;

}  // namespace

WorkingGrid& working_grid() {
    static WorkingGrid grid;
    return grid;
}

void ATSINI() {
    WorkingGrid& grid = working_grid();
    grid = WorkingGrid{};
    // Without a current element (no database open yet) the origin stays null.
    if (!read_reference(kOwnAttribute, grid.origin)) grid.origin = {};
    grid.origin_type = kWorldType;
    // The spacing is in millimetres whatever the units, so every setting other than millimetres
    // starts at 25.4, one inch.
    grid.spacing = QDISUN() == kUnitMillimetres ? kMetricSpacing : kImperialSpacing;
    grid.active = false;
    SCURIN(false);
}

void SETGRD() {
    WorkingGrid& grid = working_grid();
    if (!grid.active) return;
    const DB_StackGuard guard;
    int32_t status = 0;
    CLIMB(grid.origin_type, status);
    // A climb that fails keeps the last origin, and its error is cleared so that it does not
    // outlast this call.
    if (status != 0) {
        db_clear_error();
        return;
    }
    ElementRef reached{};
    // After the climb this reads the reference of the element reached, not of the one the climb
    // started from.
    if (read_reference(kOwnAttribute, reached) && reached != grid.origin) grid.origin = reached;
}

void QPTGRD(int32_t what) {
    const WorkingGrid& grid = working_grid();
    if (what == 0 || what == 1) {
        int32_t mode = 0;
        QUXMOD(mode);
        if (mode == 1) QADMSG(kHeadingNumber, kHeadingModule);
        QADDST(grid.spacing);
    }
    if (what == 0 || what == 2) {
        QADAS1(' ');
        // An active grid is reported by the element type it follows, a fixed one by its origin
        // element.
        if (grid.active) {
            QADHS1(grid.origin_type);
        } else {
            QADRFF(grid.origin, 3, 1);
        }
        QADNL();
    }
}

void GRDPOS(std::span<float, 3> position) {
    const WorkingGrid& grid = working_grid();
    std::array<float, 12> into{};
    int32_t status = 0;
    std::array<int32_t, 2> world{};
    CGETEL(kWorldType, status, world);
    if (status == 0) CSTRAM(into, grid.origin, world, status);
    // Without a database the world's frame is the only frame there is.
    if (status != 0) {
        db_clear_error();
        into = frame_reads::identity_transform();
    }
    std::array<float, 3> local{};
    TRAVEC(local, into, position);
    // With spacing 25, 37.5 is 1.5 steps, rounds to 2 and gives 50; -37.5 gives -50. A spacing of
    // zero or less leaves the point unsnapped and avoids the division.
    if (grid.spacing > 0.0F) {
        for (float& c : local) c = std::round(c / grid.spacing) * grid.spacing;
    }
    // The transform is inverted in place: up to here it led from world into the grid's frame, from
    // here on it leads back.
    INTRAM(into);
    std::array<float, 3> back{};
    TRAVEC(back, into, local);
    std::copy(back.begin(), back.end(), position.begin());
}

}  // namespace krv
