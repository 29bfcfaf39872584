/*
 * Creates transform objects and reads or changes them through their integer ids. Apart from
 * creation, the functions journal the call before they look at the id, so a call with a bad id is
 * recorded too. gm_check_transform then turns the id into a pointer; when it answers null it has
 * already sent its message and the body just returns. The changing functions share
 * note_if_referenced, which only reports and never stops the change.
 */
#include "geometry/modeller/gm_cc_transforms.h"

#include <cmath>

#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_cc_messages.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_journal_transform.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_transform.h"

namespace {

// Message 100 when instances use the transform; the change goes ahead.
void note_if_referenced(const GM_Transform& transform, std::string_view prefix) {
    if (transform.references() != 0) gm_refuse(100, prefix, " - Referenced Transform modified");
}

void refuse_value(std::string_view prefix) { gm_refuse(2014, prefix, " - Bad transform value"); }

void journal_set_transform(int32_t id, const D3_Transform& value) {
    // The entry is written in two steps: the name and the opening bracket here, then the value,
    // with the closing bracket handed on as its ending.
    gm_journal_line("gmts12", gm_journal_name(id), ", rvec( $");
    gm_journal_transform(value, " )");
}

}  // namespace

int32_t gm_CreateTransform() {
    static GM_CallSite site{"GMCTRA/gm_CreateTransform"};
    return gm_call(site, int32_t{0}, [&] {
        const GM_Transform* transform = gm_make<GM_Transform>();
        // Journaled after the object is made, because the line starts with the new transform's
        // name.
        gm_journal_line(gm_journal_name_of(*transform), ":= [ gmctra ]");
        return transform->id();
    });
}

void gm_SetIdentityTransform(int32_t transform_id) {
    static GM_CallSite site{"GMTID/gm_SetIdentityTransform"};
    gm_call(site, [&] {
        gm_journal_line("gmtid", gm_journal_name(transform_id));
        GM_Transform* transform = gm_check_transform(transform_id, site.prefix);
        if (transform == nullptr) return;
        note_if_referenced(*transform, site.prefix);
        transform->setIdentity();
    });
}

void gm_SetTransform(int32_t transform_id, const D3_Transform& value) {
    static GM_CallSite site{"GMTS12/gm_SetTransform"};
    gm_call(site, [&] {
        journal_set_transform(transform_id, value);
        GM_Transform* transform = gm_check_transform(transform_id, site.prefix);
        if (transform == nullptr) return;
        // set tests and stores in one call, so the note about references can only follow it. A
        // refused value therefore sends 2014 without message 100.
        if (!transform->set(value)) return refuse_value(site.prefix);
        note_if_referenced(*transform, site.prefix);
    });
}

D3_Transform gm_GetTransform(int32_t transform_id) {
    static GM_CallSite site{"GMTG12/gm_GetTransform"};
    return gm_call(site, D3_Transform(), [&] {
        gm_journal_line("gmtg12", gm_journal_name(transform_id), ", rvec 12");
        const GM_Transform* transform = gm_check_transform(transform_id, site.prefix);
        return transform != nullptr ? transform->transform() : D3_Transform();
    });
}

void gm_RotateTransform(int32_t transform_id, int32_t axis, double angle) {
    static GM_CallSite site{"GMTROT/gm_RotateTransform"};
    gm_call(site, [&] {
        // The axis is journaled as an unsigned number, so -1 appears as 4294967295; the switch
        // below still sees the signed value.
        gm_journal_line("gmtrot", gm_journal_name(transform_id), static_cast<uint32_t>(axis), " , ",
                        angle);
        GM_Transform* transform = gm_check_transform(transform_id, site.prefix);
        if (transform == nullptr) return;
        // A rotation by an angle that is not a number would leave every
        // element of the transform not a number.
        if (!std::isfinite(angle)) return refuse_value(site.prefix);
        note_if_referenced(*transform, site.prefix);
        switch (axis) {
            case 1: return transform->rotateX(angle);
            case 2: return transform->rotateY(angle);
            case 3: return transform->rotateZ(angle);
            // An axis other than 1, 2 or 3 turns nothing and is reported as a bad index.
            default: return gm_refuse_index(site.prefix, 2);
        }
    });
}

void gm_ShiftTransform(int32_t transform_id, const D3_Vector& shift) {
    static GM_CallSite site{"GMTSHI/gm_ShiftTransform"};
    gm_call(site, [&] {
        gm_journal_line("gmtshi", gm_journal_name(transform_id), ", ", shift.x(), " , ", shift.y(), " , ",
                        shift.z());
        GM_Transform* transform = gm_check_transform(transform_id, site.prefix);
        if (transform == nullptr) return;
        // Refused when not finite, also when finite values add up to an
        // overflow.
        const D3_Vector moved = transform->transform().shift() + shift;
        // Tested before anything is stored, so a refusal leaves the transform as it was. A shift
        // of 1e308 along x on a transform already at 1e308 sums to infinity, since a double ends
        // near 1.8e308, and is refused although both parts are finite.
        if (!std::isfinite(moved.x()) || !std::isfinite(moved.y()) || !std::isfinite(moved.z())) {
            return refuse_value(site.prefix);
        }
        note_if_referenced(*transform, site.prefix);
        // Takes the increment, not moved, which served only the test above.
        transform->shift(shift.x(), shift.y(), shift.z());
    });
}
