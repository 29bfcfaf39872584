// Where a route element moves from and along: the end of its predecessor in
// the navigation order, or the connected end of its branch.
#include <array>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/changes/position_flags.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "language/values/element_identifiers.h"
#include "model/modelling/position/moves.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/position/position_names.h"
#include "model/modelling/position/position_reads.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace position_names;

// Finds where a route element moves from and along by making its neighbour in the navigation order
// current and reading the end that faces it. MOVDIR yields the direction and MOVORG the origin;
// both go through go_to_predecessor under a stack guard, then choose the end by IDQFOR and convert
// the value with position_reads from the frame of the element reached. POSOFF serves MOVORG by
// projecting a point onto the arrive or leave axis of a component.
bool is_component(int32_t type) { return IPCOMP(type) > 0 || IHCOMP(type) > 0; }

// Makes the element before the current one in the navigation order current:
// the previous member of a component, or for a head-and-tail element its
// last member (tail) or itself (head); false for an element of neither kind.
bool go_to_predecessor(int32_t end_selector) {
    const int32_t type = current_element_type();
    if (is_component(type)) {
        int32_t status = 0;
        CRETUR(status);
        if (status != 0) return false;
    } else if (is_head_and_tail_type(type)) {
        // Selector 1 is the head; any other value, 0 included, is handled as the tail.
        if (end_selector == 1) {
            DBEFOR();
        } else {
            DAFTER();
        }
    } else {
        return false;
    }
    NATTA(IDQPRV());
    return true;
}

}  // namespace

void POSOFF(Vec3f& offset, int32_t navigation_word, int32_t ppoint) {
    offset = {0.0F, 0.0F, 0.0F};
    Vec3f axis_point{};
    Vec3f axis{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    if (navigation_word == kNextWord) {
        PARRIV(axis_point, axis, bore, connection, number, found);
    } else {
        PLEAVE(axis_point, axis, bore, connection, number, found);
    }
    // There is no status to return: when the axis point is not found, or the ppoint read below
    // fails, the offset stays zero.
    if (!found) return;
    Vec3f point{};
    Vec3f direction{};
    int32_t status = 0;
    CPOINX(ppoint, direction, point, bore, connection, true, true, status);
    if (status != 0) return;
    float along = 0.0F;
    // Projects the ppoint onto the axis line, which needs an axis of unit length. With axis point
    // (0, 0, 0), axis (1, 0, 0) and ppoint (3, 4, 0), along is 3 and the offset (3, 0, 0).
    for (std::size_t i = 0; i < 3; ++i) along += (point[i] - axis_point[i]) * axis[i];
    for (std::size_t i = 0; i < 3; ++i) offset[i] = axis_point[i] + along * axis[i];
}

void MOVDIR(Vec3f& direction, int32_t end_selector, int32_t& status) {
    // The status moves up in stages: not in a route until a neighbour is reached, then no
    // direction until one has been read and converted.
    status = kNotInRoute;
    {
        const DB_StackGuard kept;
        if (go_to_predecessor(end_selector)) {
            const ElementRef reached = current_reference();
            const int32_t reached_type = current_element_type();
            const bool forward = IDQFOR();
            status = kNoRouteDirection;
            // A head-and-tail element reached going forward is entered at its head, otherwise at
            // its tail, and that end must be connected for its direction to count.
            if (is_head_and_tail_type(reached_type)) {
                if (logical_is_set(forward ? kHeadConnected : kTailConnected) &&
                    frame_reads::three_reals(forward ? kHeadDirection : kTailDirection, direction)) {
                    status = kRouteDirectionFound;
                }
            } else {
                int32_t positioned = 0;
                int32_t oriented = 0;
                POFLG(positioned, oriented);
                // Bit 0 of both flags must be set: a flag of 3 passes, a flag of 2 does not.
                if ((positioned & 1) != 0 && (oriented & 1) != 0) {
                    Vec3f point{};
                    float bore = 0.0F;
                    int32_t connection = 0;
                    int32_t number = 0;
                    bool found = false;
                    // Going forward, the neighbour is left through its leave point; going
                    // backward, the end that faces the moving element is its arrive point.
                    if (forward) {
                        PLEAVE(point, direction, bore, connection, number, found);
                    } else {
                        PARRIV(point, direction, bore, connection, number, found);
                    }
                    if (found) status = kRouteDirectionFound;
                }
            }
            // The direction was read in the frame of the element reached; if it cannot be
            // converted it is given up, and the default below replaces it.
            if (status == kRouteDirectionFound && !position_reads::direction_into_frame(reached, direction)) {
                status = kNoRouteDirection;
            }
        }
    }
    // Also overwrites whatever a partly successful read left in direction, so callers get a usable
    // vector with any status.
    if (status != kRouteDirectionFound) direction = {1.0F, 0.0F, 0.0F};
}

void MOVORG(Vec3f& origin, int32_t end_selector, bool& ok) {
    origin = {0.0F, 0.0F, 0.0F};
    // An element with no predecessor is no failure: it returns a zero origin with ok still true.
    ok = true;
    const DB_StackGuard kept;
    if (!go_to_predecessor(end_selector)) return;
    const ElementRef reached = current_reference();
    const int32_t reached_type = current_element_type();
    const bool forward = IDQFOR();
    if (is_head_and_tail_type(reached_type)) {
        // The position is read whether or not the end is connected; ok alone tells the caller
        // about the connection. In the component case below, the word passed to POSOFF selects the
        // same leave or arrive point as in MOVDIR.
        frame_reads::three_reals(forward ? kHeadPosition : kTailPosition, origin);
        ok = logical_is_set(forward ? kHeadConnected : kTailConnected);
    } else if (logical_is_set(kPositioned)) {
        // Any point of the axis serves: the move runs along it.
        POSOFF(origin, forward ? kPreviousWord : kNextWord, 0);
    } else {
        ok = false;
    }
    // Runs with ok false too, so callers must test ok and not expect a zero origin on failure.
    position_reads::point_into_frame(reached, origin);
}

}  // namespace krv
