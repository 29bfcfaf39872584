// What the walk meets at the end of a branch or leg: the connected branch
// walked on in the direction its ends give, a multi-way component of another
// branch entered through its connection, or the end written as it is; then
// the saved legs taken until a branch or a continuation is found.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/component_handlers.h"
#include "drawings/isometric/extraction/flange_bolting.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/spool_detection.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "model/catalogue/bolting.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kBothEndsAtOnePoint = 163;
constexpr int32_t kNeitherEndAtPoint = 162;
constexpr int32_t kNoEndConnected = 164;
constexpr int32_t kHeadElsewhere = 165;
constexpr int32_t kTailElsewhere = 166;
constexpr int32_t kNotConnectedHere = 182;
constexpr int32_t kConnectionElsewhere = 183;
constexpr int32_t kLegsConnectedElsewhere = 187;
constexpr int32_t kBothLegsAtOnePoint = 188;
constexpr int32_t kLegElsewhere = 189;
// Room for ten connection references, which NEXCOM holds as twenty integers, two for each
// reference.
constexpr int32_t kConnectionRoom = 10;
constexpr int32_t kConnectedComparisonRun = 1;

// Bolt runs follow the same walk but keep quiet: the callers here test this before writing a
// message.
bool connected_bolt_run() { return is_true_word(iso_shared().boltRun); }

// End bolting applies only when the walk has reached the end of a branch. The units digit of the
// bolting mode decides, so 3 and 13 both switch it off, and a fatal bolting state stops it as
// well.
bool walk_end_bolting_wanted() {
    const IsoWalkWords& walk = iso_walk();
    return is_true_word(walk.endOfBranch) && !is_true_word(walk.noEndBolting) &&
           ISOOPT().IOPT[iso_opt::kBoltingMode] % 10 != 3 && !BLTCOM().fatal;
}

void walk_end_bolting(const IsoReference& walked_from) {
    const IsoWalkWords& walk = iso_walk();
    if (walk_end_bolting_wanted()) BLTEND(walk.backStepCode, walk.moveCode, walk.arriveAttr, walk.leaveAttr, walked_from);
}

// The end connection record of an element the walk does not enter.
void walk_end_record(const IsoReference& connected, const IsoReference& walked_from) {
    const IsoWalkWords& walk = iso_walk();
    const int32_t spool_run = iso_shared().spoolRun;
    // Outside spool runs the record is always written. In a spool run it needs a walk continued by
    // GETBRA, restartState 2, and CONSPL answering false; CONSPL is not called in any other state.
    if (spool_run == 0 || (walk.restartState == 2 && !CONSPL(false, connected, walked_from))) {
        walk_debug("End connection record");
        // CONNNE is called with the walked-from element current, and the guard then returns to
        // wherever the caller stood.
        const DB_StackGuard keep;
        walk_go_to(walked_from);
        CONNNE(false, connected, walked_from);
    }
}

// The message with the branch (and the element walked from) as inserts,
// written or raised as an error; the pipe fails.
void walk_connection_failure(int32_t number, const IsoReference& first, const IsoReference* second, bool error) {
    // Set before the bolt-run test, so the pipe fails in such a run as well, just without a
    // message.
    iso_shared().pipeFailed = kRoutineTrue;
    if (connected_bolt_run()) return;
    MRSREF(1, first);
    if (second != nullptr) MRSREF(2, *second);
    if (error) {
        ERRFTL(number);
    } else {
        MSGERR(number);
    }
}

// Both flags are written together so that they stay opposites; code elsewhere reads either one.
void walk_set_direction(bool backward) {
    iso_shared().walkForward = logical_word(!backward);
    iso_shared().walkBackward = logical_word(backward);
}

// Gives 1 only in a comparison run, IOPT[88] equal to 1, when the p-point's connection differs.
// Otherwise it gives 0 without querying for changes.
int32_t connected_ppoint_changed(int32_t ppoint) {
    if (ISOOPT().IOPT[88] != kConnectedComparisonRun) return 0;
    const bool changed = CSEATM(walk_own_reference(), walk_element_type(), walk_names::kPpointConnection, ppoint);
    db_clear_error();
    return changed ? 1 : 0;
}

// The continuation leg: its p-point gives the walk's bore and connection.
void walk_take_continuation(int32_t leg_ppoint) {
    IsoWalkWords& walk = iso_walk();
    IsoWalkPpoint leg{};
    // If the p-point cannot be read, the bore and connection keep their earlier values, but the
    // change mark below is still set afresh.
    if (walk_ppoint(leg_ppoint, leg)) {
        walk.walkBore = leg.bore;
        walk.walkConn = leg.connection;
    }
    walk.walkConnChanged = connected_ppoint_changed(leg_ppoint);
}

// The far end of the component's branch for the walk direction, as at the
// branch's start.
void walk_reread_far_end() {
    using namespace walk_names;
    IsoWalkWords& walk = iso_walk();
    const bool backward = walking_backward();
    const DB_StackGuard keep;
    const IsoReference branch = current_owner();
    db_clear_error();
    // Without a reachable owner the far-end words and the flow flag all stay as they were.
    if (!walk_go_to(branch)) return;
    // The far end is the one the walk is heading for: the head when walking backward, the tail
    // when walking forward.
    walk.farEndPos = walk_position(backward ? kHeadPosition : kTailPosition);
    walk.farEndDir = walk_direction(backward ? kHeadDirection : kTailDirection);
    const int32_t attribute = backward ? kHeadConnection : kTailConnection;
    walk.farConn = walk_integer(attribute);
    walk.farConnChanged = 0;
    if (ISOOPT().IOPT[88] == kConnectedComparisonRun) {
        walk.farConnChanged = CSEATM(branch, kBranch, attribute, 0) ? 1 : 0;
        db_clear_error();
    }
    walk.farRefAttr = backward ? kHeadReference : kTailReference;
    const int32_t flow = walk_integer(kFlow);
    // The flow is against the walk when the two disagree: walking backward on a branch not marked
    // kFlowBack, or forward on one that is.
    walk.flowAgainst = logical_word(backward ? flow != kFlowBack : flow == kFlowBack);
}

bool walk_legs_pending() {
    // A list number of 0 means that no list exists, so it is tested before the length is asked
    // for.
    const int32_t list = iso_shared().detailList[kPendingLegsIndex];
    return list != 0 && HQLNIR(list) > 0;
}

}  // namespace

// Loops over what is connected until one case settles the walk. next_branch means NEXBRA has
// entered a branch and set the direction, continue_walk means the walk goes on along the current
// branch, and both false means there is nothing more to follow. The reference arguments work both
// ways: connected and leg_ppoint are overwritten with each saved leg.
void GETBRA(IsoReference& connected, IsoReference& own, int32_t& leg_ppoint, bool& next_branch,
            bool& continue_walk) {
    using namespace walk_names;
    const RoutineTrace<kIsometricExtractionFlag> trace("iss_pbran/GETBRA");
    walk_debug("GETBRA Entry");
    IsoWalkWords& walk = iso_walk();
    next_branch = false;
    continue_walk = false;
    while (true) {
        // Read again on each pass, because handling the previous connection may have changed the
        // current element.
        own = walk_own_reference();
        if (walk_debugging()) {
            walk_debug("REFO = " + std::to_string(own[0]) + "/" + std::to_string(own[1]));
            walk_debug("REFN = " + std::to_string(connected[0]) + "/" + std::to_string(connected[1]));
        }
        // The counterpart of walk_end_bolting_wanted for a leg met before the end of the branch:
        // same mode and fatal tests, opposite endOfBranch.
        if (!is_true_word(walk.noEndBolting) && !is_true_word(walk.endOfBranch) &&
            ISOOPT().IOPT[iso_opt::kBoltingMode] % 10 != 3 && !BLTCOM().fatal) {
            BLTOFL(leg_ppoint);
        }
        int32_t type = 0;
        bool reachable = false;
        // Only tests whether the element can be reached and notes its type. The guard restores the
        // walked-from element, and NEXBRA and NEXCOM move to the target themselves.
        if (!is_null_reference(connected)) {
            const DB_StackGuard keep;
            reachable = walk_go_to(connected);
            if (reachable) type = walk_element_type();
        }
        if (reachable) {
            if (type == kBranch || type == kNozzle) {
                walk_debug("Process connected branch");
                next_branch = NEXBRA(own, connected);
            } else {
                // The end bolting is done here because NEXCOM does none, whereas NEXBRA handles
                // its own and only when the branch is not entered.
                walk_end_bolting(own);
                continue_walk = NEXCOM(own, connected, leg_ppoint);
            }
        } else {
            walk_end_bolting(own);
            walk_end_record(connected, own);
        }
        // Saved legs are tried only while nothing has been found to walk on, and an empty list
        // ends the search.
        if (next_branch || continue_walk || !walk_legs_pending()) break;
        IsoVector leg_end{};
        // True means another saved leg was put into connected and leg_ppoint, so the loop starts
        // again with it. False means that only the continuation leg is left, whose p-point is in
        // leg_ppoint.
        if (OFFLEG(connected, leg_ppoint, leg_end)) {
            walk_debug("GETBRA: Process offleg branch");
            continue;
        }
        walk_debug("GETBRA: All offlegs processed");
        walk_take_continuation(leg_ppoint);
        own = walk_own_reference();
        const int32_t depth = walk.offlegDepth;
        // Depth counts from 1 and the arrays from 0, so depth 2 uses slot 1. The level is closed
        // only if the current element owns it, which leaves the levels of outer components open.
        if (depth > 0 && depth <= kOfflegLevels && walk.levelOwner[static_cast<std::size_t>(depth - 1)] == own) {
            walk_debug("No more offlegs for current PCOM");
            // Called while the level's owner and flags are still in place; they are cleared right
            // after.
            OUTPSK(depth);
            const auto level = static_cast<std::size_t>(depth - 1);
            walk.levelOwner[level] = {};
            walk.levelFlagA[level] = 0;
            walk.levelFlagB[level] = 0;
            --walk.offlegDepth;
        }
        // The walk now carries on past the component, so the end-of-branch mark must go before the
        // tube and the far end are set up again.
        walk.endOfBranch = 0;
        NEWTUB();
        walk_reread_far_end();
        walk_debug(walking_backward() ? "Direction Backward" : "Direction Forward");
        continue_walk = true;
        break;
    }
    // State 2 tells walk_end_record that this walk was continued. Entering a new branch resets it
    // to 0, the same as finding nothing.
    walk.restartState = continue_walk ? 2 : 0;
    walk_debug("GETBRA exit");
}

// Decides whether the walk may enter the branch and from which end. MARKB's reply comes first: 3
// goes on to the end checks, 1 writes an end connection record, and any other value does the end
// bolting only. On a true return the branch is the current element and the direction is set.
bool NEXBRA(const IsoReference& walked_from, const IsoReference& branch) {
    using namespace walk_names;
    walk_debug("NEXBRA Entry");
    IsoWalkWords& walk = iso_walk();
    // In restartState 3 MARKB is not called, so this starting value stands and the branch is
    // treated as an end.
    int32_t reply = 1;
    if (walk.restartState != 3) MARKB(branch, walked_from, false, reply);
    if (walk_debugging()) walk_debug("Reply is " + std::to_string(reply));
    if (reply == 1) {
        walk_end_bolting(walked_from);
        walk_end_record(branch, walked_from);
        return false;
    }
    if (reply != 3) {
        walk_end_bolting(walked_from);
        return false;
    }
    // From here the branch is the current element, and the reads below depend on that.
    if (!walk_go_to(branch)) return false;
    const bool head_connected = walk_reference(kHeadReference) == walked_from;
    const bool tail_connected = walk_reference(kTailReference) == walked_from;
    // Being connected by reference is not enough: the end must also lie at the walk position, and
    // together the two tests choose the direction.
    const bool head_here = SAMPOS(walk_position(kHeadPosition), walk.walkPos);
    const bool tail_here = SAMPOS(walk_position(kTailPosition), walk.walkPos);
    bool enter = false;
    bool backward = false;
    if (head_connected && tail_connected) {
        walk_debug("Head and tail connected");
        // With both ends connected and both at the walk position nothing tells them apart, so no
        // direction can be chosen and the pipe fails.
        if (head_here && tail_here) {
            walk_debug("Head, tail pos same");
            walk_connection_failure(kBothEndsAtOnePoint, branch, nullptr, false);
        } else if (head_here || tail_here) {
            walk_debug(head_here ? "Head pos same" : "Tail pos same");
            enter = true;
            // Coming in at the head walks forward, and at the tail backward.
            backward = !head_here;
        } else {
            walk_debug("Head, tail pos diff");
            walk_connection_failure(kNeitherEndAtPoint, branch, nullptr, false);
        }
    } else if (head_connected || tail_connected) {
        walk_debug(head_connected ? "Head connected" : "Tail connected");
        if (head_connected ? head_here : tail_here) {
            enter = true;
            // Exactly one end is connected in this case, so a connected tail means walking
            // backward and a connected head forward.
            backward = tail_connected;
        } else {
            walk_debug(head_connected ? "Head pos diff" : "Tail pos diff");
            walk_connection_failure(head_connected ? kHeadElsewhere : kTailElsewhere, branch, &walked_from, true);
        }
    } else {
        walk_debug("Head, tail not connected");
        // Neither end names the walked-from element. This case gives a message only and does not
        // touch pipeFailed.
        if (!connected_bolt_run()) {
            MRSREF(1, walked_from);
            MRSREF(2, branch);
            MSGERR(kNoEndConnected);
        }
    }
    walk_debug("NEXBRA exit");
    if (!enter) {
        // Undoes the move to the branch, so the caller finds the walked-from element current when
        // the branch is refused.
        walk_go_to(walked_from);
        return false;
    }
    walk_set_direction(backward);
    return true;
}

// Enters a component of another branch through whichever connection names the walked-from element.
// A single connection reference goes to TTYPE and a connection array to FTYPE, and both return
// false. True is returned only when a continuation leg was taken, which makes GETBRA carry on with
// the walk.
bool NEXCOM(const IsoReference& walked_from, const IsoReference& component, int32_t /*leg_ppoint*/) {
    using namespace walk_names;
    IsoWalkWords& walk = iso_walk();
    const IsoSharedRecord& shared = iso_shared();
    IsoReference branch{};
    {
        // Only the owner is needed here, since marking works on branches, and the guard keeps the
        // walked-from element current. If the component cannot be reached, the branch stays null.
        const DB_StackGuard keep;
        if (walk_go_to(component)) branch = current_owner();
        db_clear_error();
    }
    int32_t reply = 1;
    if (walk.restartState != 3) MARKB(branch, walked_from, false, reply);
    if (reply == 1) {
        walk_end_record(component, walked_from);
        return false;
    }
    if (reply != 3) return false;
    walk_debug("Not yet marked");
    // The component becomes current for the reads that follow, and nothing in this routine moves
    // back to walked_from.
    if (!walk_go_to(component)) return false;
    const int32_t arrive = walk_integer(kArrive);
    const int32_t leave = walk_integer(kLeave);
    const IsoReference reference = walk_reference(kConnection);
    bool answer = false;
    if (!is_null_reference(reference)) {
        walk_debug("Got CREF");
        if (reference == walked_from) {
            walk_debug("CREF is connected");
            const int32_t third = LASTPP(arrive, leave);
            IsoWalkPpoint point{};
            // The p-point must also coincide with the walk position, so a matching reference at
            // another place fails the pipe instead of being entered.
            if (walk_ppoint(third, point) && SAMPOS(point.position, walk.walkPos)) {
                walk_debug("CREF pos same");
                TTYPE(third, arrive, leave, walk.branchWord);
            } else {
                walk_connection_failure(kConnectionElsewhere, reference, &walked_from, true);
            }
        } else {
            walk_debug("CREF not connected");
            walk_connection_failure(kNotConnectedHere, walked_from, &component, true);
        }
        walk_debug("NEXCOM exit");
        return false;
    }
    std::array<int32_t, 2 * kConnectionRoom> words{};
    // Passed in as the room available and read afterwards as the number of references found.
    int32_t count = kConnectionRoom;
    GTCRFA(words, count, arrive, leave);
    std::array<IsoReference, kConnectionRoom> connections{};
    for (int32_t k = 0; k < count; ++k) {
        // Pairs the integers up: words 4 and 5 become connections[2], the entry for p-point 3.
        connections[static_cast<std::size_t>(k)] = {words[static_cast<std::size_t>(2 * k)],
                                                    words[static_cast<std::size_t>(2 * k + 1)]};
    }
    walk_debug("Got CRFA");
    int32_t first = 0;
    int32_t second = 0;
    FWPPTS(arrive, leave, first, second);
    const std::span<const IsoReference> used(connections.data(), static_cast<std::size_t>(count));
    // Both p-points must exist before CHKCRF is asked, because entry below subtracts 1 from them
    // to index the array.
    if (first > 0 && second > 0 && CHKCRF(used, first, second)) {
        walk_debug("Chkcrf TRUE");
        auto entry = [&](int32_t ppoint) {
            // A p-point beyond the references found gives a null one instead of reading past the
            // used part.
            return ppoint <= count ? connections[static_cast<std::size_t>(ppoint - 1)] : IsoReference{};
        };
        const bool leg1 = entry(first) == walked_from;
        const bool leg2 = entry(second) == walked_from;
        IsoWalkPpoint p1{};
        IsoWalkPpoint p2{};
        const bool here1 = walk_ppoint(first, p1) && SAMPOS(p1.position, walk.walkPos);
        const bool here2 = walk_ppoint(second, p2) && SAMPOS(p2.position, walk.walkPos);
        const std::span<const int32_t> array(words.data(), static_cast<std::size_t>(2 * count));
        // When both legs name the walked-from element at the same point, the entry cannot be told
        // from the exit, so the pipe fails.
        if (leg1 && leg2 && here1 && here2) {
            walk_debug("Both legs pos same");
            walk_connection_failure(kBothLegsAtOnePoint, component, nullptr, false);
        } else if ((leg1 && here1) || (leg2 && here2)) {
            // Exactly one leg both matches and lies here, since the case where both do was taken
            // above. If leg 2 is the match, entry is second and the other is first.
            const bool through_first = leg1 && here1;
            walk_debug(through_first ? "Leg1 pos same" : "Leg2 pos same");
            const int32_t entry_ppoint = through_first ? first : second;
            const int32_t other_ppoint = through_first ? second : first;
            FTYPE(entry_ppoint, other_ppoint, arrive, leave, array, walk.branchWord);
            if (shared.spoolRun != 0) IJWREC(component, walk_element_type(), entry_ppoint);
        } else if (leg1 || leg2) {
            walk_debug("Both legs pos diff");
            // At least one leg names the walked-from element, but not at the walk position; the
            // message number depends on whether it is both legs or one.
            walk_connection_failure(leg1 && leg2 ? kLegsConnectedElsewhere : kLegElsewhere, component, nullptr, true);
        } else {
            walk_debug("Legs not connected");
            if (!connected_bolt_run()) {
                MRSREF(1, walked_from);
                MRSREF(2, component);
                MSGERR(kNotConnectedHere);
            }
        }
    } else {
        // The connection array names other elements too: the next saved leg
        // is taken as it stands, and only a continuation leg goes on here.
        walk_debug("Chkcrf FALSE");
        if (walk_legs_pending()) {
            IsoReference leg_connected{};
            int32_t leg_ppoint = 0;
            IsoVector leg_end{};
            if (OFFLEG(leg_connected, leg_ppoint, leg_end)) {
                walk_debug("NEXCOM : Process offleg branch");
            } else {
                walk_debug("NEXCOM : All offlegs processed");
                // The continuation leg supplies the bore and connection for the rest of the
                // branch, which is why the answer turns true here.
                walk_take_continuation(leg_ppoint);
                answer = true;
            }
        }
    }
    walk_debug("NEXCOM exit");
    return answer;
}

}  // namespace krv
