// The implied tube from the walk's point to the next arrive point: whether
// it is drawn (attachments set on the tube or off its line), spool detection
// on the tube, and its record.
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/component_handlers.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/spool_detection.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "model/catalogue/bolting.h"
#include "module/logical_words.h"

namespace krv {
namespace {

// Whether the arrive point of the next member in walk direction, when that
// member exists and arrives elsewhere, lies on the line arriving at it.
bool walk_on_line_to_next_member(const IsoVector& point) {
    const IsoWalkWords& walk = iso_walk();
    // Stepping to the next member changes the current element, so the guard spans the whole
    // function and the caller's element is back in place on each return path.
    const DB_StackGuard keep;
    // No next member means nothing can contradict the tube, so the answer is true. The same holds
    // below when that member has no arrive point or arrives exactly at the given point.
    if (!walk_step(walk.stepCode)) return true;
    IsoWalkPpoint next{};
    if (!walk_ppoint(walk_integer(walk.arriveAttr), next) || SAMPOS(next.position, point)) return true;
    // The member's arrive direction is reversed before the line test, so that the test looks from
    // the next member back towards the point.
    IsoVector back{-next.direction[0], -next.direction[1], -next.direction[2]};
    return ARRTUB(next.position, back, point, false);
}

// The neighbour of the tube that spool detection looks at.
void walk_go_to_tube_neighbour(bool attachment) {
    const IsoWalkWords& walk = iso_walk();
    // At the end of the branch there is no current member to step from, so the neighbour is taken
    // from the end of the member list: the last one walking forward, the first one walking
    // backward.
    const bool at_end = is_true_word(walk.endOfBranch);
    if (!walking_backward()) {
        walk_step(at_end ? walk_names::kLastMember : walk.backStepCode);
        return;
    }
    if (at_end) {
        walk_step(walk_names::kFirstMember);
    } else {
        // An attachment is itself the current element, so walking backward it needs a step the
        // other way to reach the neighbour.
        walk_step(attachment ? walk.backStepCode : walk.stepCode);
    }
}

// Spool detection on the tube; true when the tube is left out.
bool walk_tube_skipped(bool attachment, bool& new_chain, const IsoVector& position, const IsoVector& direction,
                  IsoReference& connected, IsoReference& own) {
    bool skip = false;
    bool neighbour_attachment = false;
    {
        // The guard's scope ends before the weld record below, so IWJREC runs with the original
        // element current and not with the neighbour.
        const DB_StackGuard keep;
        walk_go_to_tube_neighbour(attachment);
        // Has to be read inside the scope, while the neighbour is still the current element.
        neighbour_attachment = walk_element_type() == walk_names::kAttachment;
        DETSPL(true, new_chain, position, direction, connected, own, skip);
    }
    if (skip) return true;
    // Walking forward, the weld record depends only on the option. Walking backward, an attachment
    // as neighbour suppresses it.
    if (is_true_word(iso_shared().weldNumbersOn) && (!walking_backward() || !neighbour_attachment)) {
        IWJREC(true, iso_walk().arriveAttr);
    }
    return false;
}

}  // namespace

// Decides on the tube in three steps: test the geometry, run spool detection if a spool run is on,
// then write the record with IMPTUB. The outputs tube_wanted and set_on are reset first, so values
// passed in by the caller have no influence.
void TUBIMP(IsoVector& arrive_position, IsoVector& arrive_direction, int32_t& arrive_connection, bool& new_chain,
            IsoReference& connected, IsoReference& own, bool& tube_wanted, bool& set_on) {
    using namespace walk_names;
    IsoWalkWords& walk = iso_walk();
    const IsoSharedRecord& shared = iso_shared();
    tube_wanted = true;
    set_on = false;
    bool forced = false;
    ADJUST(walk.walkPos, arrive_position, arrive_direction);
    // The end-of-branch test comes first, so the element type is not consulted once the members
    // are used up.
    const bool attachment = !is_true_word(walk.endOfBranch) && walk_element_type() == kAttachment;
    if (attachment) {
        const int32_t kind = walk_integer(kAttachmentType);
        // Reported to the caller whether or not a tube is drawn.
        set_on = kind == kWeld || kind == kHanger;
        forced = kind == kForcedTubeA || kind == kForcedTubeB;
        // A copy goes into the line test, so walk.walkDir itself keeps its value.
        IsoVector direction = walk.walkDir;
        tube_wanted = ARRTUB(walk.walkPos, direction, arrive_position, false) && walk_on_line_to_next_member(arrive_position);
    }
    const bool apart = !SAMPOS(arrive_position, walk.walkPos);
    // A forced attachment type enters this block even when the points coincide or lie off the
    // line. The inner test on apart still keeps a tube of no length from being recorded.
    if ((tube_wanted && apart) || forced) {
        walk_debug("Implied tube");
        // Walking backward, the tube at the end of the branch is the one at the head, so its
        // specification and bore replace the walk's values. This must precede IMPTUB, which reads
        // both, and the values stay in the walk words afterwards.
        if (is_true_word(walk.endOfBranch) && walking_backward()) {
            walk.endTubeSpec = walk_reference(kHeadTube);
            walk.walkBore = walk_real(kHeadBore);
        }
        if (shared.spoolRun != 0 &&
            walk_tube_skipped(attachment, new_chain, arrive_position, arrive_direction, connected, own)) {
            // A tube left out by spool detection ends here without a record, while tube_wanted
            // keeps the result of the geometry test.
            return;
        }
        if (apart) {
            IMPTUB(walk.walkPos, arrive_position, walk.walkConn, arrive_connection, walk.endTubeSpec, walk.walkBore,
                   walk.branchWord);
        }
        return;
    }
    // An attachment off the line gets no tube, but spool detection still runs for it.
    if (attachment && !tube_wanted && shared.spoolRun != 0) {
        bool skip = false;
        {
            const DB_StackGuard keep;
            // Walking forward, detection looks at the member behind. Walking backward, the
            // attachment itself stays current.
            if (!walking_backward()) walk_step(walk.backStepCode);
            DETSPL(true, new_chain, arrive_position, arrive_direction, connected, own, skip);
        }
        if (!skip && is_true_word(shared.weldNumbersOn)) IWJREC(true, walk.arriveAttr);
    }
}

}  // namespace krv
