// ROTATE: the current element (or group) turned about an axis through a
// centre, by an angle or so that one of its axes comes round onto a
// direction.
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/access/pline_values.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "language/values/pline_operands.h"
#include "model/catalogue/ppoint_results.h"
#include "model/modelling/orient/orient_names.h"
#include "model/modelling/orient/orientation.h"
#include "model/modelling/orient/rigid_moves.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/position/positioning_state.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

using namespace orient_names;
using namespace mathlib;

// Gathers an axis, a centre and an angle over several command steps and then turns the element or
// group with them. ROALG sends each step to its part, and a static AlignRecord carries the values
// from step to step. The start sets defaults from the element, later steps replace the axis or
// centre, and the angle is either given or worked out from two directions. Step 6 does the turn,
// so it must follow the steps that set those values.
constexpr int32_t kStructuralModule = 73;
constexpr int32_t kNothingToTurnBy = 2;
constexpr int32_t kJointDataUnusable = 6;
constexpr int32_t kPlineYAxis = name_code("Y");
constexpr int32_t kPlineZAxis = name_code("Z");
constexpr int32_t kPlineStart = name_code("PLST");

// The start does not clear d1 and d2, so step 11 relies on step 8, or on steps 7 and 10, having
// filled them for the present command.
struct AlignRecord {
    ElementWords element{};
    int32_t type = 0;
    bool centre_given = false;
    float angle = 0.0F;  // radians
    Vec3 d1{};           // the direction to align
    Vec3 d2{};           // the direction it is to take
    Mat3 orientation = kIdentity;
    Vec3 centre{};
    Vec3 axis{0.0F, 0.0F, 1.0F};
};

AlignRecord& align_record() {
    static AlignRecord record;
    return record;
}

void refuse(int32_t number) { refuse_command(kStructuralModule, number); }

void start() {
    AlignRecord& record = align_record();
    record.element = current_reference();
    record.type = current_element_type();
    record.centre_given = false;
    // Without BY or ALIGN the element is not turned at all.
    record.angle = 0.0F;
    CCSYS();
    const int32_t type = record.type;
    // These types take their axis and centre from p-line data instead of a stored position. The
    // joint data are fetched first, and a failure there has its own message.
    if (type == kFittingType || type == kSecondaryJointType || type == kSectionType || type == kPrimaryJointType) {
        int32_t status = 0;
        GSJFDT(status);
        if (status != 0) return refuse(kJointDataUnusable);
        PINAOR(record.orientation, status);
        if (status != 0) return refuse(kNothingToTurnBy);
        // Column 2, counted from 0, is the Z axis of the p-line frame.
        record.axis = column(record.orientation, 2);
        normalise(record.axis);
        if (type == kFittingType) {
            PICOPS(record.centre, status);
        } else {
            PINAPS(record.centre, status);
        }
        db_clear_error();
        if (status != 0) refuse(kNothingToTurnBy);
        return;
    }
    record.axis = {0.0F, 0.0F, 1.0F};
    if (type == kPanelType) {
        int32_t status = 0;
        std::array<float, 3> angles{};
        GATOR1(record.element, type, kOrientation, angles, status);
        record.orientation = kIdentity;
        // A panel without a readable orientation keeps the identity.
        if (status == 0) GTORI1(record.orientation, angles);
        record.centre = {0.0F, 0.0F, 0.0F};
        return;
    }
    record.centre = {0.0F, 0.0F, 0.0F};
    // The zero centre is set beforehand because the answer of this read is not tested.
    ppoint_reads::three_reals(kPosition, record.centre);
}

// One axis of the last p-line phrase's p-line, read in the co-ordinate
// system the rest of the command gives its directions and centre in.
bool pline_direction(int32_t axis, Vec3& direction) {
    std::array<int32_t, kPlineRequestWords> request{};
    int32_t status = 0;
    PPGTL2(request, status);
    // Without a p-line phrase there is no request to take arguments from, so the status passes
    // straight to the return and the caller refuses.
    if (status == 0) {
        std::array<int32_t, 9> arguments{};
        pline_arguments_of(request, axis, arguments);
        const std::span<const int32_t, 2> element(request.data() + pline_request::kElement, 2);
        const PosComRecord& frame = poscom();
        GATPLD(element, request[pline_request::kType], arguments, frame.frame_element, frame.frame_type, direction,
               status);
    }
    db_clear_error();
    // The status is tested first, so a direction that was not read is not normalised.
    return status == 0 && normalise(direction);
}

void axis_from_pline() {
    AlignRecord& record = align_record();
    if (!pline_direction(kPlineYAxis, record.axis)) return refuse(kNothingToTurnBy);
    // A centre given with step 4 wins over the p-line start in either order: if it came earlier
    // the routine stops here, and if it comes later it overwrites.
    if (record.centre_given) return;
    int32_t status = 0;
    GATPSQ(record.element, record.type, kPosition, kPlineStart, record.centre, status);
    db_clear_error();
}

void turn_element() {
    AlignRecord& record = align_record();
    std::array<float, 12> transform{};
    int32_t ierr = 0;
    // The first nine numbers of the transform are the rotation, which is all that ROTDIR applies
    // to a direction; ROTPOS uses all twelve.
    ROTRAM(record.centre, record.axis, record.angle, transform, ierr);
    if (ierr != 0) return refuse(kNothingToTurnBy);
    if (record.type == kGroupType) return ROTGRO(record.element, record.type, transform, false);
    ROTEL(record.element, record.type, kMoveBothEnds, transform, false);
}

void directions_from_clause() {
    AlignRecord& record = align_record();
    std::array<float, 3> angles{};
    int32_t status = 0;
    GATOR1(record.element, record.type, kOrientation, angles, status);
    db_clear_error();
    Mat3 m = kIdentity;
    // The clause gives both directions in the element's own axes. The orientation matrix brings
    // them into the frame the element is placed in; without an orientation they are used as they
    // stand.
    if (status == 0) GTORI1(m, angles);
    record.d1 = multiply(m, axis_clause().axis);
    record.d2 = multiply(m, axis_clause().target);
    normalise(record.d1);
    normalise(record.d2);
}

void angle_between_directions() {
    AlignRecord& record = align_record();
    // Both products are square to the axis, so the angle between them is the turn about it, even
    // when d1 or d2 leans along the axis.
    const Vec3 b = cross(record.axis, record.d1);
    const Vec3 c = cross(record.axis, record.d2);
    float angle = 0.0F;
    int32_t ierr = 0;
    VANGLE(b, c, angle, ierr);
    if (ierr != 0) return refuse(kNothingToTurnBy);
    // b points the way d1 moves under a positive turn, so a d2 on its other side needs a negative
    // angle. With axis Z, d1 along X and d2 along -Y, b is Y, the product with d2 is -1 and the
    // angle becomes -90 degrees.
    record.angle = dot(b, record.d2) < 0.0F ? -angle : angle;
}

}  // namespace

void ROALG(int32_t& step) {
    AlignRecord& record = align_record();
    const PosAuxRecord& aux = posaux();
    switch (step) {
        case 2: return axis_from_pline();
        case 3:
            record.axis = aux.given_direction;
            // Normalised in the record itself; a null direction is refused.
            if (!normalise(record.axis)) refuse(kNothingToTurnBy);
            return;
        case 4:
            record.centre = poscom().given_position;
            record.centre_given = true;
            return;
        case 5: record.angle = angle_value().degrees / kDegreesPerRadian; return;
        case 6: return turn_element();
        case 7:
            // Only d1 is filled here; d2 comes from step 10, whereas step 8 sets both.
            if (!pline_direction(kPlineZAxis, record.d1)) refuse(kNothingToTurnBy);
            return;
        case 8: return directions_from_clause();
        case 9: return;
        case 10:
            record.d2 = aux.given_direction;
            // The flag is tested as well as the length, so a direction left from an earlier phrase
            // is not taken for a given one.
            if (!aux.given_direction_set || !normalise(record.d2)) refuse(kNothingToTurnBy);
            return;
        case 11: return angle_between_directions();
        // Step 1, and a number without a case, begins anew and drops the centre and angle gathered
        // so far.
        default: return start();
    }
}

}  // namespace krv
