// A branch's stored constraints are checked before any is made: each must
// be placed after an element that is the branch or one of its members, and
// a plane constraint must name a plane that still exists.
#include <array>
#include <cstdint>

#include "database/access/intersection_lists.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/constraint_makers.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/router/ppoint_queries.h"
#include "piping/router/objects/component_factories.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/routine_words.h"
#include "system/text/name_codes.h"

namespace {

using namespace krv::router_services;

// Failure codes, with 0 for success. Codes 1 to 3 are handed back as the status of
// rr_getUserConstraints; the others come from the readers of a single constraint and from
// after_component.
constexpr int kPointFailed = 4;
constexpr int kPlaneFailed = 5;
constexpr int kInvalidAfter = 7;
constexpr int kNotReadable = 16;
constexpr int kNoMemory = 17;
constexpr int kConstraintRefused = 1;
constexpr int kNotCounted = 2;
constexpr int kNotTyped = 3;
constexpr int kInvalidAfterMessage = 805;
constexpr int kOutOfMemoryMessage = 725;
constexpr int kDeletedPlaneMessage = 777;
// The type codes of a pipe rack (a routing-plane group) and a routing plane.
constexpr int kRackType = 678420;
constexpr int kPlaneType = 560322;
// The type codes are written as plain numbers, and these checks stop the build if either stops
// matching its name code.
static_assert(kRackType == krv::name_code("RPLG"));
static_assert(kPlaneType == krv::name_code("RPLA"));

// A reference is null only when both words are zero; one zero word alone still counts as a
// reference.
bool is_null(const RoutineWords& w) { return w[0] == 0 && w[1] == 0; }

// The component a constraint lies after: null for the branch itself (the
// point lies before the first member). False when the reference names no
// element (805) or no member of the branch.
bool after_component(RR_Branch& branch, int number, const RoutineWords& after, const RR_PipingComponent* start,
                     std::string_view invalid, std::string_view not_member, RR_PipingComponent*& found, int& code) {
    // A null result goes with success as well as with failure: for the branch itself it is the
    // right answer. Callers must therefore test the returned bool and not the pointer.
    found = nullptr;
    const DB_Element element(DB_Ref(after[0], after[1]));
    if (is_null(after) || !element->isValid()) {
        krv::rr_reportMessageInt(kInvalidAfterMessage, invalid, number, DB_Element(branch.ref()));
        code = kInvalidAfter;
        return false;
    }
    // The branch is compared before the member search, since it is a permitted place for a
    // constraint without being one of its own member components.
    if (element->ref() == branch.ref()) return true;
    found = branch.findMemberComponent(element, start, false);
    if (found != nullptr) return true;
    krv::rr_reportMessage(krv::kFirstDebugMessage, not_member);
    code = kNotReadable;
    return false;
}

}  // namespace

// Reads the count, then each constraint's type, and hands each one to the point or plane reader.
// The first failure ends the reading, but the constraints made up to then are still returned, so a
// caller must look at the status and not at whether the list is empty.
std::vector<RR_RouteConstraint*> rr_getUserConstraints(RR_Branch& branch, int& status) {
    std::vector<RR_RouteConstraint*> constraints;
    int32_t count = 0;
    int32_t read = 0;
    krv::QRONIP(routine_words(branch), count, read);
    if (read != 0) {
        status = kNotCounted;
        return constraints;
    }
    // Set in advance for the early return further down, where a reader refuses a constraint. That
    // reader's own code, such as 7 for an invalid after reference, is not passed on: the caller
    // sees 1. A type that cannot be read replaces it with 3, and only a completed loop replaces it
    // with 0.
    status = kConstraintRefused;
    // Constraints are numbered from 1 to the count, and the same number is given to the queries
    // and to the constraint made.
    for (int32_t i = 1; i <= count; ++i) {
        int32_t type = 0;
        krv::QROTYP(routine_words(branch), i, type, read);
        if (read != 0) {
            krv::rr_reportStatus(read, "QIPTYP() failed");
            status = kNotTyped;
            return constraints;
        }
        RR_RouteConstraint* made = nullptr;
        int code = 0;
        if (type == krv::intersection::kPoint) {
            code = rr_getPointConstraint(branch, i, made);
        } else if (type == krv::intersection::kPlane) {
            code = rr_getPlaneConstraint(branch, i, made);
        } else {
            krv::rr_reportMessage(krv::kFirstDebugMessage, "unknown constraint type returned from QIPTYP()");
            // An unknown type is reported and passed over without spoiling the status, so the list
            // can be shorter than the count while the status is 0.
            continue;
        }
        if (code != 0) return constraints;
        // Code 0 with no constraint is how the plane reader answers for an element that is neither
        // a rack nor a routing plane. Such an entry is passed over and the remaining ones are
        // still read.
        if (made == nullptr) {
            krv::rr_reportMessage(krv::kFirstDebugMessage,
                                  "call to new failed (return 0) in rr_getUserConstraints()");
            continue;
        }
        constraints.push_back(made);
    }
    status = 0;
    return constraints;
}

// Makes a point constraint from the stored position and up to two directions. The result is null
// whenever a code other than 0 is returned, because it is cleared first and assigned only after
// the placement and the after reference have been accepted.
int rr_getPointConstraint(RR_Branch& branch, int number, RR_RouteConstraint*& constraint) {
    constraint = nullptr;
    std::array<float, 3> at{};
    std::array<float, 3> first{};
    std::array<float, 3> second{};
    bool has_first = false;
    bool has_second = false;
    int32_t placement = 0;
    RoutineWords after{};
    bool stored = false;
    int32_t status = 0;
    krv::QIPPNT(routine_words(branch), number, at, has_first, first, has_second, second, placement, after, stored,
                status);
    if (status != 0) {
        krv::rr_reportStatus(status, "QIPPNT() failed");
        return kPointFailed;
    }
    // Only the placement after a component is supported; another one ends here, before the after
    // reference is interpreted.
    if (placement != krv::intersection::kAfter) {
        krv::rr_reportMessage(krv::kFirstDebugMessage, "rr_getPointConstraint(): got a constraint typeother then AFTER");
        return kNotReadable;
    }
    RR_PipingComponent* after_component_ptr = nullptr;
    int code = 0;
    if (!after_component(branch, number, after, nullptr, "rr_getPointConstraint(): constraint has invalid after",
                         "QIPPNT() returned a non-piping component", after_component_ptr, code)) {
        return code;
    }
    const D3_Point position(at[0], at[1], at[2]);
    const D3_Vector arrive = has_first ? D3_Vector(first[0], first[1], first[2]) : D3_Vector();
    const D3_Vector leave = has_second ? D3_Vector(second[0], second[1], second[2]) : D3_Vector();
    // The second direction is tested first, so it decides the kind. Both directions, or the second
    // alone, give a point constraint, in the latter case with a default arrive vector; the first
    // alone gives a travel point; neither gives a plain position.
    if (has_second) {
        constraint = rr_makePointConstraint(position, arrive, leave, after_component_ptr, number, stored);
    } else if (has_first) {
        constraint = rr_makeTravelPointConstraint(position, arrive, after_component_ptr, number, stored);
    } else {
        constraint = rr_makePositionConstraint(position, after_component_ptr, number, stored);
    }
    if (constraint == nullptr) {
        krv::rr_reportMessage(kOutOfMemoryMessage, "rr_getPointConstraint(): out of memory", DB_Element(branch.ref()));
        return kNoMemory;
    }
    return 0;
}

// Makes a rack, travel plane or plane constraint that holds from the after component to an end
// component. The references are checked in the order after, last, plane, so a constraint with
// several bad references reports only the first of them.
int rr_getPlaneConstraint(RR_Branch& branch, int number, RR_RouteConstraint*& constraint) {
    constraint = nullptr;
    RoutineWords plane{};
    RoutineWords after{};
    RoutineWords last{};
    int32_t placement = 0;
    bool stored = false;
    bool second = false;
    int32_t status = 0;
    krv::QIPLNA(routine_words(branch), number, plane, after, last, placement, stored, second, status);
    if (status != 0) {
        krv::rr_reportStatus(status, "QIPLNA() failed");
        return kPlaneFailed;
    }
    if (placement != krv::intersection::kAfter) {
        krv::rr_reportMessage(krv::kFirstDebugMessage, "rr_getPlaneConstraint(): got a constraint typeother then AFTER");
        return kNotReadable;
    }
    RR_PipingComponent* after_component_ptr = nullptr;
    int code = 0;
    if (!after_component(branch, number, after, nullptr, "rr_getPlaneConstraint(): constraint has invalid after",
                         "QIPLNA() returned a non-piping component", after_component_ptr, code)) {
        return code;
    }
    // The end is the after component itself unless a different last reference is stored. A null
    // last, or one equal to after, therefore needs no second member search.
    RR_PipingComponent* end_after = after_component_ptr;
    if (!is_null(last) && last != after) {
        const DB_Element last_element(DB_Ref(last[0], last[1]));
        // The after component is passed as the start of the search for the last one; it is null
        // when the constraint lies after the branch itself. An element that no longer exists is
        // treated like one that is not found, and both are refused below.
        end_after = last_element->isValid()
                        ? branch.findMemberComponent(last_element, after_component_ptr, false)
                        : nullptr;
        if (end_after == nullptr) {
            krv::rr_reportMessage(krv::kFirstDebugMessage, "QIPLNA() returned a non-piping component for last");
            return kNotReadable;
        }
    }
    const DB_Element plane_element(DB_Ref(plane[0], plane[1]));
    // The null test comes first, so validity is asked only of a real reference. The deleted plane
    // has its own message number, and the debug message that follows adds which reference was bad.
    if (is_null(plane) || !plane_element->isValid()) {
        krv::rr_reportMessage(kDeletedPlaneMessage, "rr_getPlaneConstraint(): plane deleted", plane_element);
        krv::rr_reportMessage(krv::kFirstDebugMessage, "rr_getPlaneConstraint(): constraint has invalid RPLA");
        return kNotReadable;
    }
    const int type = plane_element->hashValue();
    if (type == kRackType) {
        constraint = rr_makeRackConstraint(RRconstructRoutingPlaneGroupForRouter(plane_element), after_component_ptr,
                                           end_after, number, branch, stored);
    } else if (type == kPlaneType) {
        // The plane object is built before the choice because the travel test needs it. The second
        // flag read with the constraint matters for a travel plane only; the other makers do not
        // receive it.
        RR_RoutingPlane* routing_plane = RRconstructRoutingPlaneForRouter(plane_element);
        constraint = rr_isTravelPlane(*routing_plane)
                         ? rr_makeTravelPlaneConstraint(routing_plane, after_component_ptr, end_after, number,
                                                        branch, stored, second)
                         : rr_makePlaneConstraint(routing_plane, after_component_ptr, end_after, number, branch,
                                                  stored);
    } else {
        // Any other element type is no error here: the constraint stays null with code 0, and
        // rr_getUserConstraints goes on to the next one.
        return 0;
    }
    if (constraint == nullptr) {
        krv::rr_reportMessage(kOutOfMemoryMessage, "rr_getPlaneConstraint(): out of memory", DB_Element(branch.ref()));
        return kNoMemory;
    }
    return 0;
}
