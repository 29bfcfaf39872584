// The positions of modelling elements, each in the frame of the wrt element:
// the element's own (stored or derived), relative to the world, mid points,
// p-points by selector, the outside edges of the pipe at a p-point, ports
// and the ends of start-end elements. Whenever a row ends without a position
// (a status, or found false) the position is (0, 0, 0).
#include <array>
#include <cmath>

#include "database/access/getattlib/database_readers.h"
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/getattlib_krv/modelling_family.h"
#include "database/access/getattlib_krv/modelling_rows.h"
#include "database/access/getattlib_krv/ppoint_selectors.h"
#include "database/access/ppoint_getters.h"
#include "database/access/tube_runs.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_queries.h"
#include "geometry/backend/computed_values.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace position_rows {

using namespace modelling_rows;

constexpr int32_t kDerivedPosition = name_code("DRPS");
constexpr int32_t kWorldPosition = name_code("WORPOS");
constexpr int32_t kMidPoint = name_code("MIDP");
constexpr int32_t kArrivePosition = name_code("APOS");
constexpr int32_t kLeavePosition = name_code("LPOS");
// In the order of kEndSelectors, which is indexed by the place found here: PHPO is H1, PTPO is T1,
// HHPO is H2 and HTPO is T2.
constexpr std::array<int32_t, 4> kEndPositions{name_code("PHPO"), name_code("PTPO"), name_code("HHPO"),
                                               name_code("HTPO")};
// Pairs of top and bottom of the pipe's outside, one pair per selector: D,
// A, L, H1, T1, H2, T2.
constexpr std::array<int32_t, 14> kOutsideEdges{
    name_code("PTOP"), name_code("PBOP"), name_code("ATOP"), name_code("ABOP"), name_code("LTOP"),
    name_code("LBOP"), name_code("PHTP"), name_code("PHBP"), name_code("PTTP"), name_code("PTBP"),
    name_code("HHTP"), name_code("HHBP"), name_code("HTTP"), name_code("HTBP")};
// Indexed by half the place in kOutsideEdges. LBOP is at place 5, and 5 / 2 = 2 selects L. The
// seven selectors must keep the order of the seven pairs.
constexpr std::array<PpointSelector, 7> kEdgeSelectors{PpointSelector::D,  PpointSelector::A,  PpointSelector::L,
                                                       PpointSelector::H1, PpointSelector::T1, PpointSelector::H2,
                                                       PpointSelector::T2};
constexpr int32_t kElementPpointPosition = name_code("DPPS");
constexpr int32_t kPortPosition = name_code("POPS");
constexpr std::array<int32_t, 2> kEnds{name_code("POSS"), name_code("POSE")};
// The database type whose elements have no derived position.
constexpr int32_t kUnderivedDatabaseType = 7;

// One call's arguments together with references to KRVPPO's position, found and status. Rows may
// leave the position unwritten when they fail, since KRVPPO zeroes it afterwards.
struct PositionRequest {
    GetterElement element;
    int32_t type;
    int32_t attribute;
    int32_t qualifier;
    GetterElement wrt;
    int32_t wrt_type;
    std::span<float, 3> value;
    bool& found;
    int32_t& status;
};

void set_position(PositionRequest& request, std::span<const float, 3> position) {
    std::copy(position.begin(), position.end(), request.value.begin());
}

// A position in the owner's frame carried into the wrt frame.
void position_from_owner(PositionRequest& request, std::array<float, 3> position) {
    std::array<float, 12> transform{};
    // The starting frame is that of the current element's owner, not of the request's element. The
    // position is a copy, so carrying it changes nothing for the caller, and the result is written
    // only once the transform exists.
    if (!owner_transform(request.wrt, request.wrt_type, transform, request.found, request.status)) return;
    carry_position(transform, position);
    set_position(request, position);
}

// A position in the element's own frame carried into the wrt frame.
void position_from_own(PositionRequest& request, std::array<float, 3> position) {
    std::array<float, 12> transform{};
    if (!own_transform(request.element, request.type, request.wrt, transform, request.found, request.status)) return;
    carry_position(transform, position);
    set_position(request, position);
}

// The world comes first, then the stored position, then the derived one. DRPS skips the stored
// attempt and goes straight to derivation, which is the only difference between the two attributes
// in this row.
void own_position_row(PositionRequest& request) {
    std::array<float, 3> position{};
    if (request.type == kWorldRole) {
        // The position is still (0, 0, 0), so carrying it yields the shift of the transform: the
        // origin as seen in the wrt frame.
        position_from_owner(request, position);
        return;
    }
    if (request.attribute == kPositionAttribute) {
        GATRPO(kPositionAttribute, request.wrt, request.value, request.found, request.status);
        // A no_value status is final, as is a position that was found. Another status, or found
        // false with status 0, goes on to derivation.
        if (request.status == getter_status::no_value || (request.status == 0 && request.found)) return;
        // The outcome of the stored attempt is wiped, since position_from_owner changes found and
        // status only when it fails and would otherwise return the old result with a new position.
        request.found = true;
        request.status = 0;
    }
    if (MDBTYP(request.element) == kUnderivedDatabaseType) {
        pseudo_not_served(request.found, request.status);
        return;
    }
    // DERPOS's own code stays local: when derivation fails the caller learns that the attribute is
    // not served, not why.
    int32_t status = 0;
    DERPOS(request.element, request.type, position, status);
    db_clear_error();
    if (status != 0) {
        pseudo_not_served(request.found, request.status);
        return;
    }
    position_from_owner(request, position);
}

// Requests the stored-position code through GATPOS whatever the request's wrt element is, because
// relative_to_world sets the world in its place.
void world_position_row(PositionRequest& request) {
    relative_to_world(GATPOS, request.element, request.type, kPositionAttribute, request.qualifier, request.value, request.found,
                      request.status);
}

// Both ends are needed, and how they are read depends on the type. An element of another type, or
// one with an end that cannot be read, ends with found false and status 0: no position, but no
// error either.
void mid_point_row(PositionRequest& request) {
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    if (request.type == kElementRoles.start_end_2) {
        int32_t status = 0;
        GATPS1(request.element, request.type, kEnds[0], start, status);
        // Skipped after a failed start, so that a good second read cannot overwrite the first
        // status.
        if (status == 0) GATPS1(request.element, request.type, kEnds[1], end, status);
        if (status != 0) {
            request.found = false;
            return;
        }
    } else if (request.type == kStartEndRole) {
        int32_t count = 3;
        DGETRA(kEnds[0], start, count);
        // DGETRA takes the count by reference, so it is set again to the room for three reals
        // before the second end is read.
        count = 3;
        if (db_last_error() == 0) DGETRA(kEnds[1], end, count);
        // Covers both reads: after a failed first one the second is skipped, and the error it left
        // is still there to be seen.
        if (db_last_error() != 0) {
            db_clear_error();
            request.found = false;
            return;
        }
    } else {
        request.found = false;
        return;
    }
    // The mean is formed in the owner's frame and carried once. Ends at (0, 0, 0) and (1000, 0,
    // 200) give (500, 0, 100) before the transform.
    position_from_owner(request, {0.5F * (start[0] + end[0]), 0.5F * (start[1] + end[1]), 0.5F * (start[2] + end[2])});
}

// read_ppoint_in_frame is given the wrt element, so the position is copied without a further
// transform. Only the position is asked for; the other fields of the p-point should not be relied
// on here.
void selected_position_row(PositionRequest& request, PpointSelector selector) {
    SelectedPpoint ppoint;
    if (!read_ppoint_in_frame(request.element, request.type, selector, request.qualifier, kPpointPosition,
                              request.wrt, request.wrt_type, ppoint, request.status)) {
        request.found = false;
        return;
    }
    set_position(request, ppoint.position);
}

// The implied tube's p-points come from its own routine, in the wrt frame.
void tube_position_row(PositionRequest& request, int32_t number) {
    // The number is the qualifier for selector Q, 1 for arrive and 2 for leave.
    GTTUBP(request.element, number, request.wrt, request.wrt_type, request.value, request.status);
    if (request.status != 0) request.found = false;
}

// The point half the outside diameter above (up) or below the centre line at
// the p-point, scaled by how far the pipe runs across the vertical.
void outside_edge_row(PositionRequest& request, int pair) {
    // The pair is a place from 0 to 13 in kOutsideEdges: even places are tops, odd ones bottoms.
    // ATOP at place 2 is a top, and 2 / 2 = 1 selects A.
    const bool up = pair % 2 == 0;
    const PpointSelector selector = kEdgeSelectors[static_cast<std::size_t>(pair / 2)];
    SelectedPpoint ppoint;
    bool read = false;
    // Selector D is read straight by its number on the element, which must be current for CPOIN1.
    // Its status is local, so a failed read leaves found false and status 0, whereas the other
    // selectors hand over the request's status.
    if (selector == PpointSelector::D) {
        const GetterFrame frame;
        DGOTO(request.element);
        int32_t status = db_last_error() == 0 ? 0 : 1;
        if (status == 0) {
            CPOIN1(request.qualifier, ppoint.direction, ppoint.position, ppoint.bore, ppoint.connection, true,
                   status);
        }
        db_clear_error();
        // PPOD needs the p-point's number below, and CPOIN1 does not fill it in.
        ppoint.number = request.qualifier;
        read = status == 0;
    } else {
        read = read_selected_ppoint(request.element, request.type, selector, request.qualifier,
                                    kPpointPosition | kPpointDirection | kPpointBore, ppoint, request.status);
    }
    std::array<float, 12> transform{};
    // The transform is not attempted after a failed read, so a status from that read is not
    // overwritten.
    if (!read || !own_transform(request.element, request.type, request.wrt, transform, request.found,
                                request.status)) {
        request.found = false;
        return;
    }
    carry_position(transform, ppoint.position);
    // Position and direction are both carried before the lift is worked out, because the vertical
    // meant is the z axis of the wrt frame, not of the element.
    carry_direction(transform, ppoint.direction);
    float diameter = 0.0F;
    {
        const GetterFrame frame;
        DGOTO(request.element);
        // Without a current element the diameter stays 0, the lift becomes 0 and the row answers
        // with the point on the centre line.
        if (db_last_error() == 0) PPOD(ppoint.number, request.type, ppoint.bore, diameter);
    }
    const float c = up ? 1.0F : -1.0F;
    // w = v x d with v = (0, 0, c).
    const float wx = -c * ppoint.direction[1];
    const float wy = c * ppoint.direction[0];
    // The root is the length of the direction's horizontal part. For a diameter of 100, a level
    // pipe (1, 0, 0) lifts by 50, a sloping one (0.6, 0, 0.8) by 0.6 * 100 * 0.5 = 30, and a
    // vertical one by 0; a bottom gives the same amounts negated.
    const float lift = c * std::sqrt(wx * wx + wy * wy) * diameter * 0.5F;
    set_position(request, std::array<float, 3>{ppoint.position[0], ppoint.position[1], ppoint.position[2] + lift});
}

void port_position_row(PositionRequest& request) {
    PortData port{};
    // Stays open until the position has been carried, since read_port moves the current element
    // and position_from_owner depends on that move.
    const GetterFrame frame;
    read_port(request.qualifier, port, request.status);
    if (request.status != 0) {
        request.found = false;
        return;
    }
    // The port's element is current: its owner's frame.
    position_from_owner(request, port.position);
}

void end_position_row(PositionRequest& request, int end) {
    std::array<float, 3> position{};
    if (request.type == kElementRoles.start_end_2 || request.type == kElementRoles.spine) {
        // Computed along the spine.
        std::array<float, 3> other{};
        // GTPSPE delivers both ends in one call, start first, so the end that was not asked for
        // goes into other and is dropped.
        int32_t status = 0;
        if (end == 0) {
            GTPSPE(position, other, status);
        } else {
            GTPSPE(other, position, status);
        }
        db_clear_error();
        if (status != 0) {
            // Every failure of GTPSPE is answered with this one status; its own code is not passed
            // on.
            pseudo_fail(getter_status::no_text, request.found, request.status);
            return;
        }
        position_from_owner(request, position);
        return;
    }
    int32_t count = 3;
    // Other types have their ends stored under the very code that was asked for: end 0 reads POSS
    // and end 1 reads POSE. A failed read counts as not served.
    DGETRA(kEnds[static_cast<std::size_t>(end)], position, count);
    if (db_last_error() != 0) {
        db_clear_error();
        pseudo_not_served(request.found, request.status);
        return;
    }
    position_from_owner(request, position);
}

bool answer_position(PositionRequest& request) {
    const int32_t a = request.attribute;
    const bool tube = request.type == kTubeRole;
    // An implied tube is kept out of own_position_row. For DRPS no later test matches either, so
    // the delegated rows decide.
    if ((a == kPositionAttribute || a == kDerivedPosition) && !tube) {
        own_position_row(request);
    } else if (a == kWorldPosition) {
        world_position_row(request);
    } else if (a == kMidPoint) {
        mid_point_row(request);
    } else if (a == kQPosition) {
        if (tube) {
            tube_position_row(request, request.qualifier);
        } else {
            selected_position_row(request, PpointSelector::Q);
        }
    } else if (a == kArrivePosition || a == kLeavePosition) {
        if (tube) {
            tube_position_row(request, a == kArrivePosition ? 1 : 2);
        } else {
            selected_position_row(request, a == kArrivePosition ? PpointSelector::A : PpointSelector::L);
        }
    } else if (serves(kEndPositions, a)) {
        selected_position_row(request, kEndSelectors[static_cast<std::size_t>(index_of(kEndPositions, a))]);
    } else if (serves(kOutsideEdges, a)) {
        outside_edge_row(request, index_of(kOutsideEdges, a));
    } else if (a == kElementPpointPosition) {
        selected_position_row(request, PpointSelector::D);
    } else if (a == kPortPosition) {
        port_position_row(request);
    } else if (serves(kEnds, a)) {
        end_position_row(request, index_of(kEnds, a));
    } else {
        // The last resort for an attribute that no test above matches. Unlike a row of this file,
        // it can return false, and KRVPPO then reports the attribute as not served.
        return delegated_position_rows(request.element, request.type, a, request.qualifier, request.wrt,
                                       request.wrt_type, request.value, request.found, request.status);
    }
    return true;
}

}  // namespace position_rows

void KRVPPO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float, 3> value, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_krv/KRVPPO");
    found = true;
    status = 0;
    position_rows::PositionRequest request{element, type, attribute, qualifier, wrt, wrt_type, value, found, status};
    if (!position_rows::answer_position(request)) pseudo_not_served(found, status);
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
    // Comes last, so that it acts on the outcome pseudo_finish leaves. It is needed because GATRPO
    // and GTTUBP are handed the caller's span itself and the row may still end without a position.
    if (status != 0 || !found) std::fill(value.begin(), value.end(), 0.0F);
}

}  // namespace krv
