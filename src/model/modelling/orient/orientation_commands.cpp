// The actions of the orientation commands: axis clauses, the orientation
// command itself, p-point numbers and angle values.
#include <algorithm>
#include <array>
#include <cmath>

#include "checks/angle_checks.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_vectors.h"
#include "language/expressions/compile_state.h"
#include "language/values/element_identifiers.h"
#include "model/modelling/orient/orient_names.h"
#include "model/modelling/orient/orientation.h"
#include "model/modelling/position/moves.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/position/positioning_state.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"
#include "system/text/numbers/misc_conversions.h"

namespace krv {
namespace {

using namespace orient_names;

// Message numbers within kPositioningModule. Some go to refuse_command, which abandons the
// command, and some to ERROR, after which the code carries on.
constexpr int32_t kNoDirection = 1;
constexpr int32_t kDegenerateClauses = 7;
constexpr int32_t kCannotOrient = 8;
constexpr int32_t kNotInRouteMessage = 17;
constexpr int32_t kNoRouteDirectionMessage = 18;
constexpr int32_t kNoOwnDirection = 20;
constexpr int32_t kMarkElsewhere = 46;
constexpr int32_t kCannotFlip = 85;
constexpr int32_t kAboveMaximum = 86;
constexpr int32_t kBelowMinimum = 87;
constexpr int32_t kNotCheckable = 88;
constexpr int32_t kNoLocalAxes = 89;

constexpr int32_t kSpecification = name_code("SPRE");
constexpr int32_t kElbowType = name_code("ELBO");
constexpr int32_t kBendType = name_code("BEND");
constexpr int32_t kWeldType = name_code("WELD");
constexpr float kFullTurn = 360.0F;

// Types that hold no orientation of their own.
constexpr std::array<int32_t, 9> kUnorientable{name_code("WORL"), name_code("TEXT"), name_code("PIPE"),
                                               name_code("BRAN"), name_code("HANG"), name_code("GPWL"),
                                               name_code("GROU"), name_code("POGO"), name_code("REST")};
// Point types that do carry an orientation.
constexpr std::array<int32_t, 3> kOrientablePoints{name_code("DPCA"), name_code("DPCY"), name_code("DPSP")};
// Types whose own direction a direction clause may set.
constexpr std::array<int32_t, 6> kDirectionTypes{name_code("ELBO"), name_code("PCLA"), name_code("WELD"),
                                                 name_code("OLET"), name_code("BEND"), name_code("TEE")};
// Types with local axes.
constexpr std::array<int32_t, 5> kLocalAxesTypes{name_code("NODI"), name_code("NOLO"), name_code("RELE"),
                                                 name_code("ATTA"), name_code("LNKI")};
// Types whose angle is at most a full turn either way.
constexpr std::array<int32_t, 2> kTurnLimited{name_code("REVO"), name_code("NREF")};

template <std::size_t N>
bool one_of(const std::array<int32_t, N>& types, int32_t type) {
    return std::ranges::find(types, type) != types.end();
}

// The element fills reference slot 1 before the message is raised, so read_element must have run
// first for the right element to be named.
void refuse_for_element(int32_t number) {
    MRSREF(1, orientation_work().element);
    refuse_command(kPositioningModule, number);
}

// Takes a snapshot that the later steps work from. They don't look up the current element again,
// so a step run before this one would act on the element of an earlier command.
void read_element() {
    OrientationWork& work = orientation_work();
    work.element = current_reference();
    work.type = current_element_type();
}

// The list of refusals is tested first and wins. After that a type passes if it is not a point, or
// if it is one of the few points listed as orientable.
bool can_be_oriented(int32_t type) {
    if (one_of(kUnorientable, type)) return false;
    return !LPOINT(type) || one_of(kOrientablePoints, type);
}

// The element's movement direction into b; false, the command abandoned,
// when the element has none.
// The current element's owner into element and type; both kept when it
// has none.
void current_owner(ElementRef& element, int32_t& type) {
    // Read into locals so that the caller's element and type survive a null owner.
    ElementRef owner{};
    int32_t owner_type = 0;
    CGETF(kOwner, owner, owner_type);
    if (is_null_reference(owner)) return;
    element = owner;
    type = owner_type;
}

// The frame is set to the working element before MOVDIR is asked, so b comes back in that
// element's own frame. The frame stays so afterwards; a caller that needs another one must set it
// again. Statuses other than the two tested here count as success.
bool route_direction(Direction3& b) {
    OrientationWork& work = orientation_work();
    PosComRecord& state = poscom();
    state.frame_element = work.element;
    state.frame_type = work.type;
    int32_t status = 0;
    MOVDIR(b, posaux().end_selector, status);
    if (status == kNotInRoute) {
        refuse_command(kPositioningModule, kNotInRouteMessage);
        return false;
    }
    if (status == kNoRouteDirection) {
        refuse_command(kPositioningModule, kNoRouteDirectionMessage);
        return false;
    }
    return true;
}

// The direction of the end p-point the element is arrived at or left;
// false when there is none.
bool end_ppoint_direction(bool arrive, Direction3& direction) {
    std::array<float, 3> position{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    if (arrive) {
        PARRIV(position, direction, bore, connection, number, found);
    } else {
        PLEAVE(position, direction, bore, connection, number, found);
    }
    // The outcome travels in the returned flag alone; an error left standing could be taken by a
    // later check for its own.
    db_clear_error();
    return found;
}

int32_t ppoint_number(int32_t attribute) {
    // Starts at 0, which is the answer when the read leaves it untouched.
    int32_t number = 0;
    read_integer(attribute, number);
    return number;
}

// The angle's check against the specification's limits, reported but not
// refused.
void check_angle(std::span<const int32_t, 2> element, int32_t type, float angle) {
    ElementRef specification{};
    read_reference(kSpecification, specification);
    int32_t result = 0;
    float minimum = 0.0F;
    float maximum = 0.0F;
    CHKANG(type, specification, angle, result, minimum, maximum);
    // Result 0 means within the limits. Of the others, a negative one means the check could not be
    // made, 1 means above the maximum and the remaining ones mean below the minimum, so 2 gives
    // message 87.
    if (result == 0) return;
    MRSREF(1, element);
    MRSREF(2, specification);
    MRSREL(1, angle);
    MRSREL(2, minimum);
    MRSREL(3, maximum);
    ERROR(kPositioningModule, result < 0 ? kNotCheckable : result == 1 ? kAboveMaximum : kBelowMinimum, true);
}

void orient_from_route() {
    OrientationWork& work = orientation_work();
    if (!route_direction(work.b)) return;
    // The end p-point has to face back against the route: a route along (1, 0, 0) makes the target
    // (-1, 0, 0).
    work.b = mathlib::negate(work.b);
    // With no end p-point, A is set equal to B, so the clause sends a direction onto itself and
    // asks for no turn.
    if (!end_ppoint_direction(IDQFOR(), work.a)) work.a = work.b;
}

void flip() {
    read_element();
    const OrientationWork& work = orientation_work();
    // Components of either class and sections go to STFLIP; other types get the message, after
    // errors left by the class queries are cleared.
    if (IHCOMP(work.type) > 0 || IPCOMP(work.type) > 0 || work.type == kSectionType ||
        work.type == kGenericSectionType) {
        return STFLIP(work.element, work.type);
    }
    db_clear_error();
    MRSREF(1, work.element);
    ERROR(kPositioningModule, kCannotFlip, true);
}

void direction_of_own_kind() {
    OrientationWork& work = orientation_work();
    if (!one_of(kDirectionTypes, work.type)) return refuse_for_element(kNoOwnDirection);
    // Here b stays as the route gives it. LDRANG and LDRFIX reverse it themselves, unlike
    // orient_from_route, which stores it already reversed.
    if (!route_direction(work.b)) return;
    // The route is taken in the element's frame; the direction its p-point
    // is to take is given in the owner's, as the turn converts it.
    PosComRecord& state = poscom();
    current_owner(state.frame_element, state.frame_type);
}

void ppoint_from_mark() {
    OrientationWork& work = orientation_work();
    const MrkComRecord& mark = mrkcom();
    if (!mark.valid) return LABORT();
    // A p-point number means something only on its own element, so a mark on another element is
    // refused rather than having its number borrowed.
    if (mark.element != work.element) return refuse_for_element(kMarkElsewhere);
    work.ppoint = mark.ppoint;
}

// Needs the p-point chosen by step 8 or 9 and the route direction that step 7 left in work.b. The
// given direction is where the p-point is to point.
void ppoint_along_direction() {
    OrientationWork& work = orientation_work();
    const PosAuxRecord& aux = posaux();
    if (!aux.given_direction_set) return refuse_command(kPositioningModule, kNoDirection);
    // The end on which the element joins the route, and so the opposite choice to step 8: forward
    // gives arrive here and leave there. If the angle between the two p-points follows the angle
    // attribute, LDRANG may choose a new angle; otherwise LDRFIX keeps the present one.
    const int32_t other = ppoint_number(IDQFOR() ? kArrive : kLeave);
    const bool done = LVARNG(work.ppoint, other) ? LDRANG(work.ppoint, aux.given_direction, work.b)
                                                 : LDRFIX(work.ppoint, aux.given_direction, work.b);
    if (!done) return LABORT();
    if (work.type != kWeldType && work.type != kElbowType && work.type != kBendType) return;
    float angle = 0.0F;
    // Read back from the element because LDRANG may just have put a different angle. The check
    // comes after the turn is stored and does not undo it.
    DGETR(kAngle, angle);
    db_clear_error();
    check_angle(work.element, work.type, angle);
}

}  // namespace

// Builds one axis clause over several calls. The default step starts with reference and frame both
// on the element, step 2 takes the axis, step 3 moves the reference to the owner, and step 4 takes
// the target. The frame stays on the element throughout, so axis and target are comparable.
void ORI(int32_t& step) {
    PosComRecord& state = poscom();
    PosAuxRecord& aux = posaux();
    AxisClause& clause = axis_clause();
    switch (step) {
        case 2:
            if (!aux.given_direction_set) return refuse_command(kPositioningModule, kNoDirection);
            clause.axis = aux.given_direction;
            return;
        case 3:
            current_owner(state.reference_element, state.reference_type);
            // Cleared so that step 4 can't mistake the axis direction for a target that was never
            // given.
            aux.given_direction_set = false;
            return;
        case 4:
            if (!aux.given_direction_set) return refuse_command(kPositioningModule, kNoDirection);
            clause.target = aux.given_direction;
            CCSYS();
            return;
        default:
            state.reference_element = current_reference();
            state.reference_type = current_element_type();
            state.frame_element = state.reference_element;
            state.frame_type = state.reference_type;
            aux.given_direction_set = false;
            return;
    }
}

// The steps hand their results on through orientation_work. The default step must come first,
// since it fills in the element; steps 2 to 10 prepare the clauses or the p-point, and 12 or 14
// stores an orientation from the clauses.
void ORIEN(int32_t& step) {
    OrientationWork& work = orientation_work();
    const AxisClause& clause = axis_clause();
    bool ok = false;
    switch (step) {
        case 2:
            // Copied out because there is a single shared clause, which the next run of ORI
            // overwrites. Step 2 therefore belongs after the first clause and step 3 after the
            // second.
            work.a = clause.axis;
            work.b = clause.target;
            return;
        case 3:
            work.c = clause.axis;
            work.d = clause.target;
            return;
        case 4:
            // For a command with one clause only: A and B must be set already, and C and D are
            // filled in here.
            ORIDEF(work.a, work.b, work.c, work.d, ok);
            if (!ok) refuse_for_element(kDegenerateClauses);
            return;
        case 5: return orient_from_route();
        case 6: return flip();
        case 7: return direction_of_own_kind();
        case 8: work.ppoint = ppoint_number(IDQFOR() ? kLeave : kArrive); return;
        case 9: return ppoint_from_mark();
        case 10: return ppoint_along_direction();
        case 11: CCSYS(); return;
        case 12:
            STORI(work.element, work.type, work.a, work.b, work.c, work.d, ok);
            if (!ok) refuse_for_element(kDegenerateClauses);
            return;
        case 13:
            if (!one_of(kLocalAxesTypes, work.type)) refuse_for_element(kNoLocalAxes);
            return;
        case 14:
            STLAX(work.element, work.type, work.a, work.b, work.c, work.d, ok);
            if (!ok) refuse_for_element(kDegenerateClauses);
            return;
        case 15:
        case 16:
        case 17:
            // Steps 15, 16 and 17 fill a[0], a[1] and a[2] with angles, not a direction. The put
            // waits for step 17, when all three are present.
            work.a[static_cast<std::size_t>(step - 15)] = TKVALR();
            if (step == 17) BPUTRA(kOrientation, work.a, 3, work.element, work.type, ok);
            return;
        default:
            read_element();
            if (!can_be_oriented(work.type)) refuse_for_element(kCannotOrient);
            return;
    }
}

void PAORL(int32_t& step) {
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    bool ok = false;
    // Step 2 sets the leave number and any other step the arrive number.
    BPUTI(step == 2 ? kLeave : kArrive, TKVALI(), element, type, ok);
    if (!ok) LABORT();
}

void ANGLE(int32_t& step) {
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    // A reference into the shared record, so the limiting below also changes the value that later
    // readers of angle_value see.
    float& degrees = angle_value().degrees;
    bool ok = false;
    if (step == 2) {
        // The section angle is held in whole hundredths of a degree, hence the factor and the
        // rounding: 12.5 becomes 1250.
        BPUTI(kSectionAngle, NINTCL(degrees * 100.0F), element, type, ok);
        return;
    }
    // Only a report: an angle outside the limits is still put below.
    if (type == kElbowType || type == kBendType) check_angle(element, type, degrees);
    // Limits the size and keeps the sign: 400 becomes 360, -400 becomes -360, and 360 itself is
    // left alone.
    if (one_of(kTurnLimited, type) && std::fabs(degrees) > kFullTurn) degrees = std::copysign(kFullTurn, degrees);
    BPUTR(kAngle, degrees, element, type, ok);
    if (!ok) LABORT();
}

// Leaves its result in angle_value for a later command. A two-direction angle needs step 3 before
// step 4, because step 4 measures against the direction that step 3 saved.
void ANGUL(int32_t& step) {
    AngleValue& value = angle_value();
    const PosAuxRecord& aux = posaux();
    switch (step) {
        case 2: EXGERU(name_code("NONE"), value.degrees); return;
        case 3:
            if (!aux.given_direction_set) return LABORT();
            value.first_direction = aux.given_direction;
            return;
        case 4:
            if (!aux.given_direction_set) return LABORT();
            // Perpendicular directions have a dot product of 0 and give 90 degrees. The order of
            // the two makes no difference, so the result carries no sense of rotation.
            value.degrees = SACOS(mathlib::dot(value.first_direction, aux.given_direction)) * mathlib::kDegreesPerRadian;
            return;
        default: CCSYS(); return;
    }
}

}  // namespace krv
