/*
 * Converts values from an element's own frame into that of the co-ordinate-system element, which
 * must be set in poscom() beforehand. Points take the whole transform and directions its rotation
 * alone. take_marked_point uses both to carry the mark from mrkcom() into posaux(), and a failure
 * there or in refuse_step clears the shared valid flag that later steps test.
 */
#include "model/modelling/position/position_reads.h"

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/messages/message_routines.h"

namespace krv::position_reads {

bool into_frame(const ElementWords& element, Transform& transform) {
    int32_t status = 0;
    CSTRAM(transform, poscom().frame_element, element, status);
    return status == 0;
}

bool point_into_frame(const ElementWords& element, Vec3f& point) {
    Transform transform{};
    if (!into_frame(element, transform)) return false;
    // TRAVEC writes its result into point, so it reads from a copy; otherwise a converted
    // component could enter the sum for the next one.
    const Vec3f given = point;
    TRAVEC(point, transform, given);
    return true;
}

bool direction_into_frame(const ElementWords& element, Vec3f& direction) {
    Transform transform{};
    if (!into_frame(element, transform)) return false;
    const Vec3f given = direction;
    // A direction must not pick up the translation: with a frame shifted by (100, 0, 0) and not
    // turned, (0, 0, 1) would come out as (100, 0, 1).
    TRAVEC(direction, rotation_only(transform), given);
    return true;
}

bool element_origin(Vec3f& origin) {
    Transform transform{};
    if (!into_frame(current_reference(), transform)) return false;
    // The translation terms are where the transform sends (0, 0, 0), so no multiplication is
    // needed.
    origin = {transform[9], transform[10], transform[11]};
    return true;
}

bool take_marked_point(bool& pin) {
    PosComRecord& state = poscom();
    PosAuxRecord& aux = posaux();
    const MrkComRecord& mark = mrkcom();
    Vec3f point = mark.position;
    Vec3f direction = mark.direction;
    // The conversions work on local copies, so posaux() is written only after both succeed and the
    // mark itself stays in its own frame for the next command.
    if (!mark.valid || !point_into_frame(mark.element, point) || !direction_into_frame(mark.element, direction)) {
        state.valid = false;
        return false;
    }
    aux.reference_point = point;
    aux.reference_direction = direction;
    aux.reference_point_known = true;
    aux.reference_diameter = mark.outside_diameter;
    aux.end_selector = mark.ppoint;
    pin = mark.element_type == kWorldType;
    return true;
}

Transform rotation_only(Transform transform) {
    transform[9] = transform[10] = transform[11] = 0.0F;
    return transform;
}

void refuse_step(int32_t module, int32_t number) {
    ERROR(module, number, true);
    poscom().valid = false;
}

void raise_with_element(int32_t module, int32_t number, const ElementWords& element) {
    // The insert has to be set before ERROR raises the message. Unlike refuse_step this leaves
    // valid alone, so the caller decides whether the command ends.
    MRSREF(1, element);
    ERROR(module, number, true);
}

}  // namespace krv::position_reads
