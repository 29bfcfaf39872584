// The choice of the route writer's components and tubes from the branch's
// specification, and the orientation of a component from the directions
// its p-points must take.
#include <cmath>
#include <vector>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/error_state.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "model/catalogue/specification_search.h"
#include "piping/router/pip/route_realisation.h"
#include "piping/router/pip/route_roles.h"
#include "piping/router/pip/router_settings.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

namespace roles = route_roles;

// Compared with a squared distance, so XDIR treats points less than about 0.07 apart as one point.
constexpr float kCloseSquared = 0.005F;
constexpr int32_t kTypeNameRoom = 8;

// The answer that the component is of the type, by the type's name.
void type_answer(int32_t type) {
    std::array<int32_t, kTypeNameRoom> letters{};
    int32_t length = 0;
    HSHTXT(type, letters, kTypeNameRoom, length);
    int32_t status = 0;
    SPATX(roles::kTypeAnswer, letters, length, 0, status);
}

// The bore is answered for one p-point, so a component with different bores at its ends needs a
// call for each.
void bore_answer(float bore, int32_t ppoint) {
    int32_t status = 0;
    float value = bore;
    SPATT(roles::kBoreAnswer, value, ppoint, status);
}

// The search from the specification with the answers given; false, with
// 9/5 raised, when nothing fits.
bool search(std::array<int32_t, 2>& found) {
    SPUSER();
    int32_t status = 0;
    {
        const ppoint_reads::StackKeeper keep;
        SPSEAR(PIPSEL().specification, false, kQuietSearch, found, status);
    }
    // Success is judged by the search's own status, so a database error left behind must not reach
    // the next read.
    db_clear_error();
    if (status == 0) return true;
    PIPMSG(roles::kNoComponent);
    return false;
}

// A failed read may leave a database error set; SELEX clears it after its reads.
int32_t integer_or(int32_t attribute, int32_t otherwise) {
    int32_t value = 0;
    return read_integer(attribute, value) ? value : otherwise;
}

// The frame whose X axis is the first direction and whose XY plane holds
// the second; false when they are parallel or null.
bool frame_of(std::span<const float, 3> x, std::span<const float, 3> y, std::array<float, 9>& frame) {
    // The third row stays zero on entry, since two directions are enough for ORTHOG to build the
    // frame.
    frame = {x[0], x[1], x[2], y[0], y[1], y[2], 0.0F, 0.0F, 0.0F};
    int32_t ierr = 0;
    ORTHOG(frame, ierr);
    return ierr == 0;
}

}  // namespace

// One instance is shared by the whole router. SELEX sets the p-point numbers that XORI reads,
// while the specification and the two wanted directions must be filled in by the callers
// beforehand.
ComponentChoice& PIPSEL() {
    static ComponentChoice choice;
    return choice;
}

// The unit vector points from b to a: a = (3, 0, 4) and b = (0, 0, 0) give distance 5 and unit
// (0.6, 0, 0.8). Points too close together give zeros, which avoids dividing by a vanishing
// length.
void XDIR(std::span<const float, 3> a, std::span<const float, 3> b, std::span<float, 3> unit, float& distance) {
    const std::array<float, 3> v{a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    const float squared = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    if (squared < kCloseSquared) {
        unit[0] = unit[1] = unit[2] = 0.0F;
        distance = 0.0F;
        return;
    }
    distance = std::sqrt(squared);
    for (std::size_t axis = 0; axis < 3; ++axis) unit[axis] = v[axis] / distance;
}

// Works on the current element. The head reference code selects a tube alone; other codes select
// the component first and then its leave tube. selection_done tells of the component search: a
// tube that is not found raises the message but leaves it true.
void SELEX(int32_t code, float bore_1, float bore_2) {
    ComponentChoice& choice = PIPSEL();
    choice.selection_done = true;
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    std::array<int32_t, 2> found{};
    bool ok = false;
    if (code != roles::kHeadReference) {
        SPINI();
        choice.arrive = integer_or(roles::kArrive, 1);
        choice.leave = integer_or(roles::kLeave, 2);
        // P-points 1, 2 and 3 add up to 6, so arrive 1 and leave 3 give third 2. This relies on
        // arrive and leave being different numbers from that range.
        choice.third = 6 - choice.arrive - choice.leave;
        db_clear_error();
        type_answer(code);
        bore_answer(bore_1, choice.arrive);
        // The angle is answered just for the corner type chosen in the settings.
        if (code == PIPCOM().component_type) {
            int32_t status = 0;
            float angle = PIPCOM().corner_angle;
            SPATT(roles::kAngle, angle, 0, status);
        }
        if (code == roles::kThreeWay) bore_answer(bore_2, choice.third);
        if (search(found)) {
            BPUTF(roles::kComponentSpecification, found, element, type, ok);
        } else {
            choice.selection_done = false;
        }
    }
    // The tube is a separate search with its own answers; it runs even when no component was
    // found.
    SPINI();
    type_answer(roles::kTube);
    bore_answer(bore_1, 1);
    if (search(found)) BPUTF(code == roles::kHeadReference ? roles::kHeadTube : roles::kLeaveTube, found, element, type, ok);
    db_clear_error();
}

// Needs the p-point numbers from SELEX and the wanted directions in PIPSEL. For a three-way the
// third p-point replaces leave in the shared choice, and stays there until SELEX next selects a
// component.
void XORI(int32_t type) {
    ComponentChoice& choice = PIPSEL();
    if (type == roles::kThreeWay) choice.leave = choice.third;
    std::array<float, 3> position{};
    std::array<float, 3> arrive{};
    std::array<float, 3> leave{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t arrive_status = 0;
    int32_t leave_status = 0;
    // Position, bore and connection are fetched because the call returns them; the directions and
    // statuses are what count here.
    PPOINT(choice.arrive, position, arrive, bore, connection, 0, arrive_status);
    PPOINT(choice.leave, position, leave, bore, connection, 0, leave_status);
    db_clear_error();
    std::array<float, 9> own{};
    std::array<float, 9> wanted{};
    bool ok = arrive_status == 0 && leave_status == 0 && frame_of(arrive, leave, own) &&
              frame_of(choice.arrive_direction, choice.leave_direction, wanted);
    if (ok) {
        // The orientation takes the component's own frame onto the wanted one.
        MINV(own);
        // own now holds its inverse, so the product is the identity when the component already
        // lies as wanted.
        std::array<float, 9> orientation{};
        MMUL33(orientation, wanted, own);
        const ElementRef element = current_reference();
        const int32_t element_type = current_element_type();
        ORIPUT(roles::kOrientation, orientation, element, element_type, ok);
        // The flag is written after the orientation has been stored, so a refused write does not
        // mark the element as oriented.
        if (ok) BPUTL(roles::kOrientationSet, 1, element, element_type, ok);
    }
    // Unreadable p-points, parallel directions and refused writes all end in the same message,
    // which names the type.
    if (ok) return;
    db_clear_error();
    MRSHSH(1, type);
    PIPMSG(roles::kOrientationFailed);
}

}  // namespace krv
