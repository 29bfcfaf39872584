// The walk of one pipe from its start branch: the pipe's walk state set up,
// each chain of branches started at its start end, the branches reached
// through connections walked one after the other, and in an equipment trim
// every branch on a nozzle taken in turn.
#include <cmath>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/branch_walk.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/message_file.h"
#include "drawings/isometric/extraction/pipe_header.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/reference_dimensions.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/catalogue/bolting.h"
#include "model/catalogue/pplib/ppoint_answer_memo.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// PBRAN sets the pipe's walk state up and then loops over branches, working on whichever element
// is current. For a new chain walk_start_chain fixes the start point and direction; BRAINI then
// sets the direction codes and far end of the branch, and PBRAN2 walks it and says whether another
// follows. When a chain ends in an equipment trim, MARKB picks the next nozzle branch and with it
// the walking direction. State passes between these steps through the walk words and the shared
// record, so their order matters.
constexpr int32_t kBranchStartTrace = 213;
constexpr int32_t kSystemBranch = 633;
constexpr int32_t kWalkComparisonRun = 1;

bool walk_comparison_run() { return ISOOPT().IOPT[88] == kWalkComparisonRun; }

// The connection type of a branch end and whether it changed since the
// comparison session.
void walk_branch_end_connection(bool head, int32_t& connection, int32_t& changed) {
    const int32_t attribute = head ? walk_names::kHeadConnection : walk_names::kTailConnection;
    connection = walk_integer(attribute);
    changed = 0;
    // The changed word stays 0 outside a comparison run, so later code can test it without asking
    // for the run.
    if (walk_comparison_run()) {
        changed = CSEATM(walk_own_reference(), walk_element_type(), attribute, 0) ? 1 : 0;
        db_clear_error();
    }
}

// The pipe's walk state before its first branch.
void walk_start_pipe() {
    IsoWalkWords& walk = iso_walk();
    start_pipe_items();
    // The lists are made anew, so nothing pending from the previous pipe is met in this one.
    for (int32_t k = kFirstWalkListIndex; k <= kLastWalkListIndex; ++k) recreate_detail_list(k);
    walk.offlegDepth = 0;
    walk.levelFlagA = {};
    walk.levelFlagB = {};
    walk.levelOwner = {};
    walk.deferredWeld = {};
    walk.savePushRefused = 0;
    walk.trimBores = {};
    walk.legCounter = 0;
    walk.restartState = 0;
    walk.noEndBolting = 0;
    BLTCOM().method = {' ', ' ', ' '};
    BLTCOM().fail = false;
    walk.lastSpecText.clear();
    // Each pipe is drawn on its own: its first specification is always named.
    walk.lastSpec = {};
    walk.lastSpecElement = {};
    walk.lastSpecElementType = 0;
    walk.lastExtraSpecA = {};
    walk.lastExtraSpecB = {};
    walk.flowArrowPending = kRoutineTrue;
    walk.memberLists.clear();
}

// A chain's first branch: the pipe header in a system, false when the pipe
// is left out.
bool walk_system_branch_header() {
    IsoSharedRecord& shared = iso_shared();
    // Outside system mode there is no header to write and the branch is accepted at once.
    if (!is_true_word(shared.systemMode)) return true;
    if (shared.spoolRun == 0) {
        MRSREF(1, walk_own_reference());
        MSGERR(kSystemBranch);
    }
    return walk_pipe_header_of_current();
}

// A new chain at the start end of the current branch.
void walk_start_chain(IsoReference& connected) {
    using namespace walk_names;
    IsoWalkWords& walk = iso_walk();
    IsoSharedRecord& shared = iso_shared();
    const bool backward = walking_backward();
    // The start end is the tail when walking backward, so the head flag is the opposite of the
    // backward flag.
    walk_branch_end_connection(!backward, walk.walkConn, walk.walkConnChanged);
    IGTRAM(walk.compTransform);
    const IsoReference branch = walk_own_reference();
    const IsoVector head = walk_position(kHeadPosition);
    const IsoVector tail = walk_position(kTailPosition);
    // A branch without members whose head and tail coincide has nothing to draw and marks the pipe
    // as failed; the set-up still runs to its end.
    if (walk_members(branch).empty() && PTSAME(head, tail)) shared.pipeFailed = kRoutineTrue;
    walk.walkPos = backward ? tail : head;
    walk.walkDir = walk_direction(backward ? kTailDirection : kHeadDirection);
    walk.endOfBranch = 0;
    walk.spoolState = 0;
    connected = walk_reference(backward ? kTailReference : kHeadReference);
    // The connection at the start is handled here except in spool runs.
    if (shared.spoolRun == 0) CONNNE(true, connected, branch);
}

// In an equipment trim, the next branch on a nozzle not walked yet becomes
// current with an empty leg stack; false when none is left.
bool walk_next_trim_branch() {
    IsoWalkWords& walk = iso_walk();
    const int32_t list = iso_shared().detailList[kBranchListIndex];
    const int32_t entries = detail_entry_count(list);
    for (int32_t k = 1; k <= entries; ++k) {
        const IsoReference branch{HGETI1(list, kDetailEntryWords * (k - 1) + 1), HGETI1(list, kDetailEntryWords * (k - 1) + 2)};
        int32_t reply = 0;
        // The trim mode makes MARKB set the walk direction too, so walk_start_chain must come
        // after this call. Only reply 3 means that the visit was taken.
        MARKB(branch, walk_own_reference(), true, reply);
        if (reply != 3) continue;
        if (!walk_go_to(branch)) continue;
        // Legs left over from the last nozzle's chain must not be walked in this one, so the
        // pending list and the level state are emptied together.
        recreate_detail_list(kPendingLegsIndex);
        walk.offlegDepth = 0;
        walk.levelFlagA = {};
        walk.levelFlagB = {};
        walk.levelOwner = {};
        return true;
    }
    return false;
}

}  // namespace

// A reference to the one stored routine, so that a caller can set or clear it by assignment; while
// it is set, PBRAN calls it in place of the whole walk.
BranchWalkOverride& branch_walk_override() {
    static BranchWalkOverride walk = nullptr;
    return walk;
}

void PBRAN(int32_t& interrupt) {
    const RoutineTrace<kIsometricExtractionFlag> trace("iss_pbran/PBRAN");
    if (branch_walk_override() != nullptr) {
        interrupt = 0;
        branch_walk_override()(interrupt);
        return;
    }
    walk_debug("PBRAN  Entry");
    // The handlers read each member's p-points many times over.
    const PpointAnswersKept answers;
    // Cleared before any early return, so the caller never reads an old interrupt.
    interrupt = 0;
    IsoSharedRecord& shared = iso_shared();
    IsoWalkWords& walk = iso_walk();
    walk_start_pipe();
    if (!walk_go_to(shared.startBranch)) {
        shared.pipeFailed = kRoutineTrue;
        walk_debug("PBRAN  exit");
        return;
    }
    std::array<float, 12> transform{};
    IGTRAM(transform);
    for (std::size_t k = 0; k < 3; ++k) {
        // The origin of the start branch is cut towards zero to whole thousands: 12345.6 gives
        // 12000 and -2500 gives -2000.
        walk.roundedOrigin[k] = std::trunc(transform[9 + k] / 1000.0F) * 1000.0F;
    }
    walk.axisWritten = 0;
    walk.impliedWeld = 0;
    walk.impliedWeldLetter = 0;
    reset_joint_letters();
    walk.firstSpec = {};
    walk.specMixReported = 0;

    bool new_chain = true;
    IsoReference connected{};
    IsoReference own{};
    while (true) {
        // Asked for every branch of the loop, not only for the first of a chain; false ends the
        // walk of the pipe.
        if (!walk_system_branch_header()) break;
        // This sets the walk position that the joint record and the reference dimension below use.
        // Branches that continue a chain skip it and carry on from the position already reached.
        if (new_chain) walk_start_chain(connected);
        BRAINI(walking_backward());
        JNTREC(walk.walkPos, 1);
        if (is_true_word(ISOOPT().refDimensionOn)) {
            REFDM(walking_backward() ? walk_names::kTailEnd : walk_names::kHeadEnd, walk.walkPos, 0);
        }
        own = walk_own_reference();
        bool next_branch = false;
        bool stop = false;
        // The flag new_chain is still true for the first branch of a chain and is cleared only
        // after this call.
        PBRAN2(connected, own, new_chain, next_branch, stop, interrupt);
        new_chain = false;
        // Stopping comes before the request for a next branch, so a skipped or interrupted pipe
        // ends even when another branch is waiting.
        if (stop || is_true_word(shared.pipeSkipped) || interrupt != 0) break;
        if (next_branch) continue;
        // Outside a trim the pipe ends with its chain; in a trim it ends when no nozzle branch has
        // a visit left.
        if (!is_true_word(shared.equipmentTrim) || !walk_next_trim_branch()) break;
        new_chain = true;
    }
    walk_debug("PBRAN  exit");
}

// The branch must be current on entry. Members, ends and p-point attributes are stored as codes
// for the chosen direction, so the later steps need not ask again which way the walk goes.
void BRAINI(bool backward) {
    using namespace walk_names;
    IsoWalkWords& walk = iso_walk();
    const IsoReference branch = walk_own_reference();
    const int32_t flow = walk_integer(kFlow);
    walk.branchWord = walk_integer(kBranchWord);
    walk.branchStart = kRoutineTrue;
    walk.endOfBranch = 0;
    IGTRAM(walk.compTransform);
    SPECHB();
    if (walk_debugging()) {
        MRSREF(1, branch);
        MESISG(kBranchStartTrace, 1);
    }
    walk.moveCode = backward ? kLastMember : kFirstMember;
    walk.stepCode = backward ? kPreviousMember : kNextMember;
    walk.backStepCode = backward ? kNextMember : kPreviousMember;
    walk.farEndPos = walk_position(backward ? kHeadPosition : kTailPosition);
    walk.farEndDir = walk_direction(backward ? kHeadDirection : kTailDirection);
    walk_branch_end_connection(!backward, walk.walkConn, walk.walkConnChanged);
    walk_branch_end_connection(backward, walk.farConn, walk.farConnChanged);
    walk.farRefAttr = backward ? kHeadReference : kTailReference;
    // Walking backward, a component is entered at its leave point and left at its arrive point, so
    // the two are exchanged.
    walk.arriveAttr = backward ? kLeave : kArrive;
    walk.leaveAttr = backward ? kArrive : kLeave;
    // Walking forward, the walk is against the flow when the flow is backward; walking backward,
    // it is against it for any other flow value.
    walk.flowAgainst = logical_word(backward ? flow != kFlowBack : flow == kFlowBack);
    walk.walkBore = walk_real(backward ? kTailBore : kHeadBore);
    // The head tube is read whichever way the walk goes, unlike the bore above, which belongs to
    // the start end.
    walk.headTubeSpec = walk_reference(kHeadTube);
    GETMTO(kHeadTubeMto, walk.nextTubeMtoCode);
    db_clear_error();
    std::string label = "HSTU_" + std::to_string(branch[0]) + "/" + std::to_string(branch[1]);
    // The label has a fixed width: a short one such as "HSTU_12/345" is filled with blanks and a
    // longer one is cut.
    label.resize(kTubeLabelChars, ' ');
    walk.nextTubeLabel = label;
}

}  // namespace krv
