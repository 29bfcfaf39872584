// The branch list of the walk: whether a branch belongs to the drawing, and
// its visit taken, so that no branch is walked more often than its count.
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/spool_detection.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// MARKB looks a branch up in the shared branch list, tests whether it may be walked now and takes
// one visit from its count. In its trim mode it also chooses the walking direction, by which end
// sits on a nozzle. The result comes back in the reply: 1 for not listed or not next in a spool
// run, 2 for no visits left, 3 for taken and 4 for no nozzle at either end.
constexpr int32_t kListHeadUnreachable = 331;
constexpr int32_t kListTailUnreachable = 332;

// Whether the branch end connects to a nozzle; an end that cannot be
// reached is reported.
bool walk_end_on_nozzle(const IsoReference& branch, bool head) {
    // Only a connection that is named but cannot be reached gives a message; a null one is simply
    // no nozzle.
    const DB_StackGuard keep;
    if (!walk_go_to(branch)) return false;
    const IsoReference target = walk_reference(head ? walk_names::kHeadReference : walk_names::kTailReference);
    if (is_null_reference(target)) return false;
    if (!walk_go_to(target)) {
        MRSREF(1, branch);
        MSGERR(head ? kListHeadUnreachable : kListTailUnreachable);
        return false;
    }
    return walk_element_type() == walk_names::kNozzle;
}

}  // namespace

void MARKB(const IsoReference& branch, const IsoReference& walked_from, bool mode, int32_t& reply) {
    IsoSharedRecord& shared = iso_shared();
    const int32_t list = shared.detailList[kBranchListIndex];
    const int32_t entries = detail_entry_count(list);
    int32_t found = 0;
    // The first two words of an entry are the reference and its last word is the visit count.
    for (int32_t k = 1; k <= entries && found == 0; ++k) {
        const int32_t at = kDetailEntryWords * (k - 1);
        if (HGETI1(list, at + 1) == branch[0] && HGETI1(list, at + 2) == branch[1]) found = k;
    }
    if (found == 0) {
        walk_debug("Not in list");
        reply = 1;
        return;
    }
    const int32_t visits_at = kDetailEntryWords * found;
    const int32_t visits = HGETI1(list, visits_at);
    if (visits <= 0) {
        walk_debug("Already marked");
        reply = 2;
        return;
    }
    if (mode) {
        // The head is tried first, so a branch with nozzles at both ends is walked forward.
        if (walk_end_on_nozzle(branch, true)) {
            shared.walkForward = kRoutineTrue;
            shared.walkBackward = 0;
        } else if (walk_end_on_nozzle(branch, false)) {
            shared.walkForward = 0;
            shared.walkBackward = kRoutineTrue;
        } else {
            reply = 4;
            return;
        }
    } else if (shared.spoolRun != 0 && !LCKNXT(branch, walked_from)) {
        reply = 1;
        return;
    }
    // The visit is taken last, so a refused branch keeps its count and can be asked for again.
    HPUTI1(list, visits_at, visits - 1);
    walk_debug("Not marked yet");
    reply = 3;
}

}  // namespace krv
