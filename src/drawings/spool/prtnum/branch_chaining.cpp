// The listed branches walked in chains: a branch whose far end meets another
// listed branch is followed by it, so that a tube through the connection is
// one piece and the branch numbers follow the flow.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/spool/prtnum/branch_chaining.h"
#include "drawings/spool/prtnum/branch_head.h"
#include "drawings/spool/prtnum/branch_list.h"
#include "drawings/spool/prtnum/member_walk.h"
#include "drawings/spool/prtnum/numbering_trace.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/walk_reads.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

namespace names = numbering_names;


// Reads one end's connection from the branch itself; a branch that cannot be reached or an
// unreadable attribute gives the null pair, which open_listed_branch_at turns into 0.
std::array<int32_t, 2> end_reference(const std::array<int32_t, 2>& branch, bool head) {
    const DB_StackGuard keep;
    std::array<int32_t, 2> connected{};
    if (!go_to_reference(branch) || !read_reference(head ? prtnum::kHeadReference : prtnum::kTailReference, connected)) return {};
    return connected;
}

// The listed branch, not yet done, that the end leads to; 0 for none.
int32_t open_listed_branch_at(const std::array<int32_t, 2>& connected) {
    if (is_null_reference(connected)) return 0;
    {
        const DB_StackGuard keep;
        if (!go_to_reference(connected) || current_element_type() != names::kBranch) return 0;
    }
    // List indices start at 1, so 0 can stand for "not listed". A done branch also gives 0, which
    // is what stops a chain from walking a branch twice.
    const int32_t index = listed_branch_index(connected);
    return index != 0 && !listed_branch_done(index) ? index : 0;
}

// A branch not done starts a chain at its head (chain direction true) or,
// failing that, at its tail, when the end leads to no other open listed branch.
bool find_start(int32_t& start, bool& at_head) {
    const int32_t count = listed_branch_count();
    // The scan restarts at branch 1 on each call, because a branch passed over earlier can become
    // a start once its neighbour is done.
    for (int32_t i = 1; i <= count; ++i) {
        if (listed_branch_done(i)) continue;
        const std::array<int32_t, 2> branch = listed_branch(i);
        for (const bool head : {true, false}) {
            const int32_t other = open_listed_branch_at(end_reference(branch, head));
            // An end that leads back to its own branch counts as free too. With branch 1's tail
            // joined to branch 2's head and the other ends free, branch 1 starts at its head; if
            // only its tail were free it would start there, with at_head false.
            if (other == 0 || other == i) {
                start = i;
                at_head = head;
                return true;
            }
        }
    }
    return false;
}

// Walks from a start that the caller has already marked done and whose chain_direction it has set.
// The direction is then rewritten for each following branch before PRTCRB sees it.
void follow_chain(int32_t start) {
    NumberingRecord& record = numbering_record();
    int32_t current = start;
    for (;;) {
        const std::array<int32_t, 2> branch = listed_branch(current);
        PRTCRB(branch);
        // The far end: the tail of a branch entered at its head, else the head.
        const int32_t next = open_listed_branch_at(end_reference(branch, !is_true_word(record.chain_direction)));
        if (next == 0) return;
        const std::array<int32_t, 2> next_branch = listed_branch(next);
        // The connection must be mutual: the next branch has to name this one at its head (entered
        // at the head, direction true) or at its tail (direction 0). The head is tested first, so
        // it wins when both ends name this branch.
        if (end_reference(next_branch, true) == branch) {
            record.chain_direction = kRoutineTrue;
        } else if (end_reference(next_branch, false) == branch) {
            record.chain_direction = 0;
        } else {
            // Without a reference back the chain stops and the next branch stays open, so a later
            // find_start or the leftover loop in PRTCRE picks it up.
            return;
        }
        // Marked before it becomes current, so that neither its own far end nor a later scan can
        // lead to it again.
        mark_listed_branch_done(next);
        if (numbering_debug_level() > 0) MTRINT("Continuing branch, IHTNO = ", record.continuing_tube_id, true);
        current = next;
    }
}

}  // namespace

void PRTCRE() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTCRE");
    NumberingRecord& record = numbering_record();
    const int32_t count = listed_branch_count();
    // For a spool drawing no chains are formed: the branches are walked singly in list order, with
    // no tube carried from one to the next.
    if (record.identified_type == names::kSpoolDrawing) {
        record.chain_direction = 0;
        record.continuing_tube_id = 0;
        for (int32_t i = 1; i <= count; ++i) {
            mark_listed_branch_done(i);
            PRTCRB(listed_branch(i));
        }
        PRTADJ();
        return;
    }
    // Every chain marks at least its start done, so the scans end.
    int32_t start = 0;
    bool at_head = true;
    while (find_start(start, at_head)) {
        // Marked before the walk, since follow_chain marks just the branches after the start; left
        // open, the start would be found again.
        mark_listed_branch_done(start);
        record.chain_direction = logical_word(at_head);
        // A new chain has no tube arriving from an earlier branch, so the id left by the last
        // chain must not reach PRTINB.
        record.continuing_tube_id = 0;
        numbering_trace("New start$/");
        follow_chain(start);
    }
    // What is left is closed loops of branches.
    for (int32_t i = 1; i <= count; ++i) {
        if (listed_branch_done(i)) continue;
        numbering_trace("Unexpected branch left over$/");
        mark_listed_branch_done(i);
        record.chain_direction = kRoutineTrue;
        record.continuing_tube_id = 0;
        PRTCRB(listed_branch(i));
    }
    PRTADJ();
}

// The steps depend on their order: PRTINB clears the per-branch fields, PRTGCI may then set
// counts_as_tube from the head connection, PRTSPH uses it for the head tube and bolts, and PRTSBM
// takes the members last.
void PRTCRB(const std::array<int32_t, 2>& branch) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTCRB");
    NumberingRecord& record = numbering_record();
    const DB_StackGuard keep;
    if (!go_to_reference(branch)) return;
    prtnum::Point raw_head{};
    prtnum::Point raw_tail{};
    prtnum::Point raw_direction{1, 0, 0};
    prtnum::read_point(name_code("HPOS"), raw_head);
    prtnum::read_point(name_code("TPOS"), raw_tail);
    prtnum::read_point(name_code("HDIR"), raw_direction);
    const prtnum::Point head_position = prtnum::world_point(raw_head);
    const prtnum::Point tail_position = prtnum::local_point(raw_tail);
    const prtnum::Point head_direction = prtnum::local_direction(raw_direction);
    if (numbering_debug_level() > 0) {
        MTRTXT("Processing Branch ", prtnum::current_name(), true);
        MTRLOG("BRHEAD ", is_true_word(record.chain_direction), true);
    }
    PRTINB();
    // Counted before any entry is built, because the head entries store this number.
    ++record.branch_number;

    std::array<int32_t, 2> head_connection{};
    read_reference(prtnum::kHeadReference, head_connection);
    if (is_null_reference(head_connection)) {
        numbering_trace("BRAN head not connected$/");
    } else {
        const DB_StackGuard at_connection;
        if (!go_to_reference(head_connection)) {
            // The failed move is cleared from the database error state and reported against the
            // branch; error_flag then ends this branch at the check below.
            db_clear_error();
            MRSREF(1, branch);
            ERROR(61, 284, true);
            record.error_flag = kRoutineTrue;
        } else {
            PRTGCI(branch, head_position);
        }
    }
    if (is_true_word(record.error_flag)) return;
    PRTSPH(branch, raw_head);
    if (is_true_word(record.error_flag)) return;
    PRTSBM(branch, head_position, head_direction, tail_position);
}

void PRTINB() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTINB");
    NumberingRecord& record = numbering_record();
    record.counts_as_tube = 0;
    record.first_flange_ppoint = 0;
    record.first_flange = {};
    record.second_flange = {};
    record.second_flange_ppoint = 0;
    record.tail_tube_id = 0;
    // The carried tube meets this branch at its head only when the branch is entered there. With
    // continuing_tube_id 7, direction true gives 7 and direction 0 gives 0.
    record.current_tube_id = is_true_word(record.chain_direction) ? record.continuing_tube_id : 0;
}

}  // namespace krv
