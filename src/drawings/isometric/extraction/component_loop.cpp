// The component loop over one branch: each member in walk direction taken
// with the implied tube up to it, classified and handled; at the branch end
// the connected element followed; at a multi-way component its saved legs.
#include <algorithm>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/component_handlers.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "drawings/isometric/extraction/flange_bolting.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/reference_dimensions.h"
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
#include "system/process/process_exit.h"

namespace krv {
namespace {

// An upper limit: a smaller length tolerance in the options is kept.
constexpr float kSnapTolerance = 0.5F;
constexpr int32_t kLoopComparisonRun = 1;

// Only the value 1 counts here; any other value of the option makes walk_ppoint_changed answer 0
// without a comparison.
bool loop_comparison_run() { return ISOOPT().IOPT[88] == kLoopComparisonRun; }

// Bolting of joints is asked while the bolting mode does not end in 3 and
// the bolting has not been given up for the run: one joint that failed
// leaves the next to be bolted.
bool walk_bolting_wanted() {
    // Asked anew at each joint, because the walk can set noEndBolting on the way. Only the last
    // digit of the mode matters: 3 and 13 turn bolting off, 12 does not.
    return !is_true_word(iso_walk().noEndBolting) && ISOOPT().IOPT[iso_opt::kBoltingMode] % 10 != 3 &&
           !BLTCOM().fatal;
}

int32_t walk_ppoint_changed(int32_t ppoint) {
    // The comparison is made for the current element, so the component must be current when this
    // is called.
    if (!loop_comparison_run()) return 0;
    const bool changed = CSEATM(walk_own_reference(), walk_element_type(), walk_names::kPpointConnection, ppoint);
    db_clear_error();
    return changed ? 1 : 0;
}

// The ADJUST snap with the length tolerance lowered for one call.
void walk_snap_tight(const IsoVector& base, IsoVector& point, IsoVector direction) {
    // ADJUST takes no tolerance argument, so the shared option is lowered and put back afterwards.
    // A tolerance of 2.0 becomes 0.5 for the call, one of 0.1 stays.
    float& tolerance = ISOOPT().lengthTolerance;
    const float kept = tolerance;
    tolerance = std::min(tolerance, kSnapTolerance);
    ADJUST(base, point, direction);
    tolerance = kept;
}

bool walk_pending_legs_left() {
    // A list number of 0 means that there is no list, and its length is then not asked for.
    const int32_t list = iso_shared().detailList[kPendingLegsIndex];
    return list != 0 && HQLNIR(list) > 0;
}

// The continuation leg's p-point of the component gives the walk's bore and
// connection.
void walk_continue_from_leg(int32_t leg_ppoint) {
    // When the p-point cannot be read, the bore and connection keep their values, but the changed
    // mark is written in either case.
    IsoWalkWords& walk = iso_walk();
    IsoWalkPpoint leg{};
    if (walk_ppoint(leg_ppoint, leg)) {
        walk.walkBore = leg.bore;
        walk.walkConn = leg.connection;
    }
    walk.walkConnChanged = walk_ppoint_changed(leg_ppoint);
}

}  // namespace

// Each pass takes one member, or the branch end when no step is possible. The loop is left with
// stop set on an interrupt or when a multi-way component has no saved legs, with next_branch as
// GETBRA answers, or with neither when GETBRA does not continue or the pipe is skipped. The
// outputs next_branch and stop are reset on entry; interrupt is only ever set, so an earlier one
// survives.
void PBRAN2(IsoReference& connected, IsoReference& own, bool& new_chain, bool& next_branch, bool& stop,
            int32_t& interrupt) {
    using namespace walk_names;
    const RoutineTrace<kIsometricExtractionFlag> trace("iss_pbran/PBRAN2");
    walk_debug("PBRAN2  Entry");
    IsoWalkWords& walk = iso_walk();
    IsoSharedRecord& shared = iso_shared();
    next_branch = false;
    stop = false;
    walk.ppStatus = {};
    IsoReference branch = walk_own_reference();
    int32_t kept_arrive_ppoint = 0;
    IsoWalkPpoint kept_arrive{};
    int32_t kept_arrive_changed = 0;
    while (true) {
        // Tested once per pass, before the step, so a member already begun is finished first.
        if (SYINTR()) {
            interrupt = kRoutineTrue;
            ERRFTL(kWalkInterrupted);
            stop = true;
            return;
        }
        // The first step uses the move code found on entry; once a member has been reached,
        // stepCode replaces it for the following steps.
        const bool moved = walk_step(walk.moveCode);
        bool wanted = true;
        bool set_on = false;
        // The kept p-point stands for the branch end, which has none of its own: the bolting below
        // then gets the arrive p-point of the last member.
        int32_t arrive_ppoint = kept_arrive_ppoint;
        int32_t leave_ppoint = 0;
        IsoWalkPpoint arrive{};
        int32_t type = 0;
        if (!moved) {
            walk_debug("End of branch");
            // A continuation leg may have taken the walk into another branch.
            if (walk_element_type() == kBranch) {
                branch = walk_own_reference();
            } else {
                branch = current_owner();
                db_clear_error();
            }
            walk_go_to(branch);
            walk.endOfBranch = kRoutineTrue;
            NEWTUB();
            // This moves the shared far end itself, and the joint record, the reference dimension
            // and the walk position below all use the snapped point.
            ADJUST(walk.walkPos, walk.farEndPos, walk.farEndDir);
            IsoVector end_position = walk.farEndPos;
            IsoVector end_direction = walk.farEndDir;
            int32_t end_connection = walk.farConn;
            // In this state the walk goes back to the arrive point of the last member, and the end
            // handed to TUBIMP is that same point, so no length lies between the two.
            if (walk.restartState == 3) {
                walk.walkPos = kept_arrive.position;
                walk.walkDir = kept_arrive.direction;
                walk.walkConn = kept_arrive.connection;
                walk.walkConnChanged = kept_arrive_changed;
                end_position = walk.walkPos;
                end_direction = walk.walkDir;
                end_connection = walk.walkConn;
            }
            TUBIMP(end_position, end_direction, end_connection, new_chain, connected, own, wanted, set_on);
            // Set after TUBIMP but before the bolting test, so no bolts are asked for at this end.
            if (walk.restartState == 3) walk.noEndBolting = kRoutineTrue;
        } else {
            walk.moveCode = walk.stepCode;
            NEWTUB();
            walk.branchStart = 0;
            type = walk_element_type();
            if (walk_debugging()) {
                std::string text;
                CMPDSC(text);
                walk_debug("Component " + text);
            }
            // The transform must be read before any p-point of this member, since the arrive,
            // origin and leave positions are all worked out through it.
            IGTRAM(walk.compTransform);
            arrive_ppoint = walk_integer(walk.arriveAttr);
            leave_ppoint = walk_integer(walk.leaveAttr);
            walk_ppoint_in(walk.compTransform, arrive_ppoint, arrive);
            // The arrive bore holds while the tube up to the member is handled; the leave bore
            // replaces it further down for what follows.
            walk.walkBore = arrive.bore;
            kept_arrive_changed = walk_ppoint_changed(arrive_ppoint);
            TUBIMP(arrive.position, arrive.direction, arrive.connection, new_chain, connected, own, wanted, set_on);
            // Kept ahead of the spool test, so that a member skipped there still counts as the
            // last one if the branch ends next.
            kept_arrive = arrive;
            kept_arrive_ppoint = arrive_ppoint;
            if (shared.spoolRun != 0) {
                bool skip = false;
                DETSPL(false, new_chain, arrive.position, arrive.direction, connected, own, skip);
                // A skipped member is neither bolted nor classified, and the next pass steps on
                // from it.
                if (skip) continue;
            }
        }
        if (walk_bolting_wanted()) BOLTS(arrive_ppoint, walk.backStepCode, walk.leaveAttr, walk.arriveAttr);

        if (!moved) {
            JNTREC(walk.farEndPos, 2);
            if (is_true_word(ISOOPT().refDimensionOn)) {
                // Walking backward ends at the head of the branch, walking forward at its tail.
                REFDM(walking_backward() ? kHeadEnd : kTailEnd, walk.farEndPos, 0);
            }
            IsoReference far = walk_reference(walk.farRefAttr);
            // The test also moves the current element, which is why the branch is made current
            // again below. An unreachable reference is reported, except in a bolting run, and then
            // treated as no connection.
            if (!is_null_reference(far) && !walk_go_to(far)) {
                if (!is_true_word(shared.boltRun)) {
                    MRSREF(1, far);
                    MSGERR(kWalkUnreachable);
                }
                far = {};
            }
            walk_go_to(branch);
            // The walk takes the true far end here, even when the restart state above had set it
            // back to the last member.
            walk.walkPos = walk.farEndPos;
            walk.walkDir = walk.farEndDir;
            int32_t leg_ppoint = 0;
            bool continue_walk = false;
            GETBRA(far, own, leg_ppoint, next_branch, continue_walk);
            walk.legCounter = 0;
            if (next_branch || !continue_walk || is_true_word(shared.pipeSkipped)) return;
            continue;
        }

        // Kept because OBJECT may leave another element current.
        const IsoReference component = walk_own_reference();
        IsoWalkPpoint origin{};
        // For a component set on a tube, p-point 3 is the origin; p-point 0 serves in other cases
        // and also when 3 cannot be read.
        if (!(set_on && walk_ppoint_in(walk.compTransform, 3, origin))) walk_ppoint_in(walk.compTransform, 0, origin);
        walk.compOrigin = origin.position;
        IsoWalkPpoint leave{};
        walk_ppoint_in(walk.compTransform, leave_ppoint, leave);
        walk.walkBore = leave.bore;
        walk.walkConn = leave.connection;
        walk.walkConnChanged = walk_ppoint_changed(leave_ppoint);
        IsoVector arrive_position = arrive.position;
        IsoVector leave_position = leave.position;
        // When the member is not wanted its positions stay unsnapped and the walk position does
        // not move, yet OBJECT is still called.
        if (wanted) {
            if (type == kWeld || type == kGasket) {
                // Welds and gaskets are snapped straight from arrive to leave under the tighter
                // tolerance, and their origin is left as read.
                walk_snap_tight(arrive_position, leave_position, leave.direction);
            } else if (set_on) {
                ADJUST(arrive_position, leave_position, leave.direction);
            } else {
                // The order matters: the origin is snapped to the arrive point first, and the
                // leave point is then snapped to the moved origin.
                ADJUST(arrive_position, walk.compOrigin, arrive.direction);
                ADJUST(walk.compOrigin, leave_position, leave.direction);
            }
            // Taken after the snap, so the next tube starts where this component's leave point was
            // finally put.
            walk.walkPos = leave_position;
            walk.walkDir = leave.direction;
            if (shared.spoolRun != 0 && !is_true_word(walk.noEndBolting)) IWJREC(false, walk.arriveAttr);
        }

        const bool multi_way =
            OBJECT(type, arrive_ppoint, leave_ppoint, arrive_position, walk.compOrigin, leave_position, walk.branchWord);
        if (is_true_word(shared.pipeSkipped)) return;
        if (!multi_way) {
            walk_debug("2-way component");
            // The next step starts from the current element, so the component must be current
            // again or the walk would lose its place.
            walk_go_to(component);
            continue;
        }
        walk_debug("Multi-way component");
        if (!walk_pending_legs_left()) {
            stop = true;
            return;
        }
        IsoReference leg_connected{};
        int32_t leg_ppoint = 0;
        IsoVector leg_end{};
        // OFFLEG answers true while a saved leg is still to be followed into its connected
        // element. Otherwise the p-point it gives is the one by which the walk leaves the
        // component. The walk position becomes the leg end either way.
        const bool more = OFFLEG(leg_connected, leg_ppoint, leg_end);
        walk.walkPos = leg_end;
        if (more) {
            walk_debug("PBRAN: Process offleg branch");
            bool continue_walk = false;
            GETBRA(leg_connected, own, leg_ppoint, next_branch, continue_walk);
            if (next_branch || !continue_walk || is_true_word(shared.pipeSkipped)) return;
            continue;
        }
        walk_debug("All offlegs processed");
        // Replaces the bore and connection taken earlier from the leave p-point, as the walk now
        // goes on from this leg.
        walk_continue_from_leg(leg_ppoint);
    }
}

}  // namespace krv
