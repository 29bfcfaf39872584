// A 3D view's limits box and what follows from it (through point, range and
// radius), the limits of every auto-limits view, and the six saved views.
#include <array>
#include <cmath>

#include "graphics/managers/views/view_registry.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"

namespace krv {
namespace {

// V3LIMV refuses a box only when all three sides are shorter than this.
constexpr float kSmallestExtent = 1.0F;
// The eye stands this many radii from the through point.
constexpr float kRangeRadii = 4.0F;

bool slot_valid(int32_t slot) { return slot >= 1 && slot <= view3d_word::kSlotCount; }

}  // namespace

// Stores the box as low and high pairs for x, y and z. The through point, range and radius stay as
// they were until V3TCEV runs.
void FSG3LM(int32_t view, std::span<const float, 6> limits) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/FSG3LM");
    HPUTRA(view, view3d_word::LIMITS, limits, 6);
}

// Centres the camera on the stored limits without changing its direction. A half diagonal of 5
// gives a radius of 5 and a range of 20.
void V3TCEV(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3TCEV");
    const Limits6 limits = view_limits(view);
    const float r = limits_half_diagonal(limits);
    put_view_vector(view, view3d_word::THROUGH, limits_centre(limits));
    HPUTR1(view, view3d_word::RANGE, kRangeRadii * r);
    HPUTR1(view, view3d_word::RADIUS, r);
    V3STAT(view, footer_part::PROJECTION);
}

void V3LIMV(int32_t view, std::span<const float, 6> limits, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3LIMV");
    status = 0;
    // A flat box of 10 by 10 by 0 passes, one of 0.5 on each side does not. A refused box returns
    // status 1 with the view unchanged.
    if (std::abs(limits[1] - limits[0]) < kSmallestExtent && std::abs(limits[3] - limits[2]) < kSmallestExtent &&
        std::abs(limits[5] - limits[4]) < kSmallestExtent) {
        status = 1;
        return;
    }
    FSG3LM(view, limits);
    V3TCEV(view);
}

void V3ALLM(std::span<const float, 6> limits, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3ALLM");
    status = 0;
    for (const int32_t kind : {forms_kind::G3D, forms_kind::GM3D}) {
        bool more = false;
        int32_t view = 0;
        int32_t index = 0;
        int32_t form = 0;
        // The same call starts the walk and moves it on, with its place held in view and index, so
        // both begin at 0 for each kind.
        for (FZNXVW(kind, more, view, index, form); more && view != 0; FZNXVW(kind, more, view, index, form)) {
            if (HGETI1(view, view3d_word::AUTO_LIMITS) != 1) continue;
            gfx_view_limits(view, limits, status);
            // A view whose limits were refused is not redrawn, and the walk goes on to the next.
            if (status == 0) gfx_view_update(view);
        }
    }
}

void view3d_set_limits(int32_t view, std::span<const float, 6> limits, int32_t& status) {
    gfx_view_limits(view, limits, status);
    if (status == 0) gfx_view_update(view);
}

void view3d_redraw(int32_t view) { gfx_view_update(view); }

void V3SAVE(int32_t view, int32_t slot) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3SAVE");
    if (!slot_valid(slot)) return;
    const int32_t flag = view3d_word::slot_flag(slot);
    HPUTI1(view, flag, 1);
    // Copies one run of words starting at LIMITS, so whatever a saved view should hold has to lie
    // within kSavedWords of it. V3REST copies the same run back.
    HCPYIR(view, flag + 1, view, view3d_word::LIMITS, view3d_word::kSavedWords);
}

void V3REST(int32_t view, int32_t slot) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3REST");
    if (!slot_valid(slot)) return;
    const int32_t flag = view3d_word::slot_flag(slot);
    // A slot that was never saved leaves the camera alone.
    if (HGETI1(view, flag) != 1) return;
    HCPYIR(view, view3d_word::LIMITS, view, flag + 1, view3d_word::kSavedWords);
    // The footer and the redraw come after the copy so that they work from the restored words.
    V3STAT(view, footer_part::DIRECTION);
    V3STAT(view, footer_part::PROJECTION);
    F3BDUP(view);
    gfx_view_update(view);
    redraw_view(view);
}

}  // namespace krv
