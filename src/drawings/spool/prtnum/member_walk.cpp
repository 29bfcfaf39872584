// The members of one branch walked from head to tail: where a tube piece
// starts and ends, which items it runs through, and the entries of the
// components, tubes and joints met on the way.
#include "drawings/spool/prtnum/member_walk.h"

#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "drawings/spool/prtnum/branch_head.h"
#include "drawings/spool/prtnum/joint_bolts.h"
#include "drawings/spool/prtnum/number_check.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/numbering_services.h"
#include "drawings/spool/prtnum/part_entry_reads.h"
#include "drawings/spool/prtnum/spool_membership.h"
#include "drawings/spool/prtnum/walk_reads.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = numbering_names;
using prtnum::Member;
using prtnum::OwnerPpoint;
using prtnum::Point;


// Reads whichever element is current: the member itself in walk_component, but the following
// member in tube_leaves.
std::array<int32_t, 2> specification_of_current() {
    std::array<int32_t, 2> specification{};
    read_reference(prtnum::kSpecificationReference, specification);
    return specification;
}

void fail_member_ppoint(const std::array<int32_t, 2>& member, int32_t number) {
    prtnum::raise_ppoint_failure(member, number);
    numbering_record().error_flag = kRoutineTrue;
}

void raise_tube_mismatch(int32_t stored, int32_t expected, const std::array<int32_t, 2>& element) {
    MRSHSH(1, names::kTubeNumber);
    MRSINT(1, stored);
    MRSINT(2, expected);
    MRSREF(1, element);
    PRTERR(61, 298, -1);
    numbering_record().warning_flag = kRoutineTrue;
}

bool is_ignored_type(int32_t type) { return type == names::kIgnoredComponent; }

// The walk's state across the members of one branch.
struct Walk {
    std::array<int32_t, 2> branch{};
    Point head_position{};
    Point tail_position{};
    // Where the last component that is not an attachment was left. It starts at the branch head,
    // so attachments ahead of the first fitting are measured from there.
    Point leave_position{};
    Point leave_direction{};
    std::vector<Member> members;
    // Counts piping components from 1; other members do not advance it.
    int32_t position = 0;
    // True until a component other than an attachment has been passed.
    bool at_head = true;
    // Set while olets, or ignored items leading to one, sit on a tube that is to stay one piece.
    bool olet_run = false;
    bool any_component = false;
    // The stored tube number of the last component read, or the branch's head tube number when
    // there was no component; join_previous_branch decides by it.
    int32_t stored_tube = 0;
};

// The stored numbers of the current component.
struct Stored {
    // Zero stands for no number yet, here and in the fields below.
    int32_t component = 0;
    int32_t tube = 0;
    std::array<int32_t, kMaxBoltItems> bolts{};
};

Stored read_stored(const Member& member) {
    Stored stored;
    int32_t status = 0;
    PRTGTN(names::kComponentNumber, member.reference, member.type, stored.component, status);
    PRTGTN(names::kTubeNumber, member.reference, member.type, stored.tube, status);
    int32_t count = 0;
    PRTGTA(names::kBoltNumbers, member.reference, member.type, stored.bolts, count);
    return stored;
}

// Whether a tube leaves the member at index i; false with the error flag
// when the next member's arrive p-point cannot be had.
bool tube_leaves(const Walk& walk, std::size_t i, std::array<int32_t, 2>& next, bool& failed) {
    failed = false;
    next = {};
    // After the last member, a tube is there if the leave point has not already reached the branch
    // tail.
    if (i + 1 >= walk.members.size()) return !prtnum::coincide(walk.tail_position, walk.leave_position);
    const Member& following = walk.members[i + 1];
    next = following.reference;
    const DB_StackGuard keep;
    OwnerPpoint arrive;
    // From here the following member is current, so the specification read below is its own.
    if (!go_to_reference(following.reference) || !prtnum::ppoint_by_attribute(prtnum::kArrive, arrive)) {
        fail_member_ppoint(following.reference, arrive.number);
        failed = true;
        return false;
    }
    if (walk.members[i].type == names::kAttachment) {
        bool counts = false;
        bool in_table = false;
        bool exception = false;
        PRTGSK(specification_of_current(), following.type, arrive.number, counts, in_table, exception);
        // An attachment followed by an item that counts as tube lies on a running tube, whatever
        // the distance between them.
        if (counts) return true;
    }
    // Two fittings have a tube between them exactly when their points differ: leaving at x = 500
    // and arriving at 800 means a tube, arriving at 500 means they are joined directly.
    if (following.type != names::kAttachment) return !prtnum::coincide(arrive.position, walk.leave_position);
    // Only attachments so far and the leave point still at the head: the tube in question is the
    // head tube, and whether there is one is already in the record.
    if (walk.at_head && prtnum::coincide(walk.leave_position, walk.head_position))
        return is_true_word(numbering_record().head_tube_flag);
    return ARRTUB(walk.leave_position, walk.leave_direction, arrive.position, false);
}

// Past ignored-type members and attachments with no tube of their own, the
// next member is an olet.
bool olet_ahead(const Walk& walk, std::size_t i) {
    // The first member that cannot be passed over decides. An ignored item, a short attachment and
    // then an olet give true; a passable type with a tube longer than kShortTube is not skipped
    // but tested itself.
    for (std::size_t j = i + 1; j < walk.members.size(); ++j) {
        const Member& member = walk.members[j];
        const bool passable = is_ignored_type(member.type) || member.type == names::kAttachment;
        if (passable && prtnum::tube_length(member.reference) <= prtnum::kShortTube) continue;
        const DB_StackGuard keep;
        return go_to_reference(member.reference) && ISOLET();
    }
    return false;
}

// A tube leaves the member (step of a component that is not tube itself).
void leaving_tube(const Walk& walk, const Member& member, const Stored& stored, const std::array<int32_t, 2>& next) {
    // Settles the number of the tube by mode. Checking compares stored numbers, updating hands
    // attachments and olet items to PRTUPT, and in the remaining cases a stored number is kept or
    // a tube entry is made. Its caller has already ruled out tubes that do not belong or are set
    // not to be listed.
    NumberingRecord& record = numbering_record();
    record.counts_as_tube = kRoutineTrue;
    const bool attachment = member.type == names::kAttachment;
    const bool olet_item = is_ignored_type(member.type) && walk.olet_run;
    const float length = prtnum::tube_length(member.reference);
    if (record.mode == kModeCheck) {
        if (attachment && length <= prtnum::kShortTube) {
            // No tube worth checking follows, so the number is only carried on to the next member.
            record.current_tube_id = stored.tube;
            return;
        }
        // An attachment in the middle of a running tube. With 7 current and 7 stored it returns
        // without a tuple; with 9 stored it warns, adds the tuple below and goes on with 9. A
        // stored 0 gets a tuple without a warning.
        if (attachment && is_true_word(record.previous_counts_as_tube)) {
            const int32_t current = record.current_tube_id;
            if (current != 0 && stored.tube != 0 && current != stored.tube) {
                raise_tube_mismatch(stored.tube, current, member.reference);
            } else if (stored.tube != 0) {
                record.current_tube_id = stored.tube;
                return;
            }
        }
        add_check_tuple(names::kTubeNumber, stored.tube, member.reference, 0);
        record.current_tube_id = stored.tube;
        return;
    }
    if (record.mode == kModeUpdate && (attachment || olet_item)) {
        // A tube no longer than kShortTube is left alone, since it is no piece of its own.
        if (length > prtnum::kShortTube) PRTUPT(walk.position, stored.tube, member.reference, member.type);
        return;
    }
    if (stored.tube != 0) {
        // A number already stored stays, and no new entry is made.
        record.current_tube_id = stored.tube;
    } else if (attachment || olet_item) {
        PRTTUB(walk.position, member.reference);
    } else {
        // A fitting starts a new piece here. next is null when it is the last member, so the tube
        // runs to the branch tail.
        PRTLTU(walk.position, member.reference, next);
    }
}

// A piping component of the walk, current.
void walk_component(Walk& walk, std::size_t i) {
    // Takes one component through membership, stored numbers, its own entry, its bolts and the
    // tube that leaves it. The member must be current on entry. The calls in between may move the
    // current element, which is why it is set again before the steps that read it.
    NumberingRecord& record = numbering_record();
    const Member& member = walk.members[i];
    // Counted before the membership test, so a component has the same position whichever spool
    // drawing is being numbered.
    ++walk.position;
    walk.any_component = true;
    bool component_belongs = true;
    bool tube_belongs = true;
    bool bolts_taken = false;
    if (record.identified_type == names::kSpoolDrawing) {
        component_belongs = PRTMEM(member.type);
        // Component and tube are tested apart: a fitting can be on the drawing while the tube
        // leaving it is not, and the other way round.
        tube_belongs = DELPRT(record.identified_element, member.reference, names::kTubeType);
        if (!component_belongs && !tube_belongs) return;
        // Sets bolts_taken when the joint needs no more bolting, which keeps PRTBAL from running
        // below.
        FLGCHK(walk.position, member.reference, bolts_taken);
        go_to_reference(member.reference);
    }
    const Stored stored = read_stored(member);
    walk.stored_tube = stored.tube;
    const bool attachment = member.type == names::kAttachment;
    // An attachment leaves the stored point as it is, so the gap to the next fitting is still
    // measured from the last real one.
    if (!attachment) {
        walk.at_head = false;
        OwnerPpoint leave;
        if (!prtnum::ppoint_by_attribute(prtnum::kLeave, leave)) {
            fail_member_ppoint(member.reference, leave.number);
            return;
        }
        walk.leave_position = leave.position;
        walk.leave_direction = leave.direction;
    }
    bool counts = false;
    bool in_table = false;
    bool exception = false;
    PRTGSK(specification_of_current(), member.type, prtnum::ppoint_number(prtnum::kLeave), counts, in_table, exception);
    // Set afresh for this member; a tube that leaves a fitting turns it to true further down.
    record.counts_as_tube = logical_word(counts);
    int32_t own_setting = 0;
    int32_t tube_setting = 0;
    PRTMTO(names::kComponentMto, own_setting);
    PRTMTO(names::kTubeMto, tube_setting);
    const bool ignored = PRTIGN(member.type);
    // An olet on the tube without its own listing goes with the tube.
    if (ignored || (member.type == names::kOlet && !exception)) own_setting = names::kMtoNormal;
    const bool own_normal = own_setting == names::kMtoNormal;

    // The item is part of the tube it sits on, so it takes or continues a tube number.
    if (counts && own_normal) {
        // An item listed as an exception gets its own component entry besides its share in the
        // tube.
        if (exception && component_belongs) PRTCMN(walk.position, stored.component);
        if (!tube_belongs) return;
        if (record.mode == kModeCheck) {
            if (is_true_word(record.previous_counts_as_tube)) {
                // Within a running tube a tuple is added only for a piece longer than kShortTube;
                // the start of a tube, in the other branch, is noted whatever its length.
                const int32_t current = record.current_tube_id;
                if (current != 0 && stored.tube != 0 && current != stored.tube)
                    raise_tube_mismatch(stored.tube, current, member.reference);
                if (prtnum::tube_length(member.reference) > prtnum::kShortTube)
                    add_check_tuple(names::kTubeNumber, stored.tube, member.reference, 0);
            } else {
                add_check_tuple(names::kTubeNumber, stored.tube, member.reference, 0);
            }
            record.current_tube_id = stored.tube;
        } else if (record.mode == kModeUpdate) {
            PRTUPT(walk.position, stored.tube, member.reference, member.type);
        } else if (stored.tube != 0) {
            record.current_tube_id = stored.tube;
        } else {
            PRTTUB(walk.position, member.reference);
        }
    } else if (counts) {
        // Part of the tube but set not to be listed: with the number at 0, no piece after it is
        // compared with or joined to the one before.
        record.current_tube_id = 0;
    } else {
        // An item that is neither tube nor in the table gets its own entry, unless its take-off
        // setting excludes it.
        if (!in_table && own_normal && component_belongs) PRTCMN(walk.position, stored.component);
        if (component_belongs && !bolts_taken) {
            go_to_reference(member.reference);
            // Bolts here belong to the component itself, hence the null owner and an index word of
            // 0.
            PRTBAL(walk.position, 0, stored.bolts, {});
            if (is_true_word(record.error_flag)) return;
        }
        // Must come before leaving_tube, which treats an ignored item as an olet item only when
        // the run is already set.
        if (is_ignored_type(member.type) && olet_ahead(walk, i)) walk.olet_run = true;
        std::array<int32_t, 2> next{};
        bool failed = false;
        const bool leaves = tube_leaves(walk, i, next, failed);
        if (failed) return;
        go_to_reference(member.reference);
        if (leaves && tube_belongs) {
            if (tube_setting == names::kMtoNormal) {
                leaving_tube(walk, member, stored, next);
            } else {
                // A tube that is not to be listed still counts as tube for the next member, but
                // carries no number.
                record.counts_as_tube = kRoutineTrue;
                record.current_tube_id = 0;
            }
        }
    }
    // An ignored item within an olet run keeps the earlier flag, so the next member still sees the
    // tube as running.
    if (!(walk.olet_run && is_ignored_type(member.type))) record.previous_counts_as_tube = record.counts_as_tube;
}

// After each member: olets on the tube with no length of their own, and the
// zero-length items leading to them, keep the piece running.
void follow_olet_run(Walk& walk, std::size_t i) {
    // Called for each member that can be reached, components or not, with that member current,
    // because ISOLET takes no argument.
    NumberingRecord& record = numbering_record();
    const Member& member = walk.members[i];
    const float length = prtnum::tube_length(member.reference);
    if (ISOLET() && length <= prtnum::kShortTube) {
        walk.olet_run = true;
    } else if (!is_ignored_type(member.type) && member.type != names::kAttachment) {
        // Any other component ends the run; an olet with a tube of its own comes here too.
        walk.olet_run = false;
    } else if (walk.olet_run) {
        // An ignored item or attachment in the run passes the tube on to the next member.
        record.previous_counts_as_tube = kRoutineTrue;
        if (length > prtnum::kShortTube) {
            walk.olet_run = false;
            if (is_ignored_type(member.type)) {
                const std::array<int32_t, 2> next =
                    i + 1 < walk.members.size() ? walk.members[i + 1].reference : std::array<int32_t, 2>{};
                // An ignored item with a tube of its own length ends the run and starts a new
                // piece, which needs its own entry.
                PRTLTU(walk.position, member.reference, next);
            }
        }
    }
}

// The branch's last tube runs on into the branch processed before, which it
// was entered from at its tail.
void join_previous_branch(const Walk& walk) {
    NumberingRecord& record = numbering_record();
    // Applies only when the walk ended on a tube, the chain does not run in the branch's own
    // direction as the flag has it, and the earlier branch left a tube number to continue.
    if (!is_true_word(record.counts_as_tube) || is_true_word(record.chain_direction) || record.continuing_tube_id <= 0) return;
    if (record.identified_type == names::kSpoolDrawing &&
        !DELPRT(record.identified_element, walk.branch, names::kBranch))
        return;
    const int32_t continuing = record.continuing_tube_id;
    if (walk.stored_tube == 0 && record.mode != kModeCheck) {
        // Two numbers given to one pipe become one: with 12 current and 5 continuing, tube 12
        // becomes 5. The tail tube follows if it was the same piece, since PRTSBM hands that
        // number on afterwards.
        renumber_tube(record.current_tube_id, -1, continuing);
        if (record.tail_tube_id == record.current_tube_id) record.tail_tube_id = continuing;
        record.current_tube_id = continuing;
    } else if (record.mode == kModeCheck && walk.stored_tube != 0 && continuing != record.current_tube_id) {
        // Checking changes no number; it only warns when the stored one belongs to a different
        // piece.
        raise_tube_mismatch(walk.stored_tube, continuing, walk.branch);
    }
}

}  // namespace

void PRTSBM(const std::array<int32_t, 2>& branch, const std::array<float, 3>& head_position,
            const std::array<float, 3>& head_direction, const std::array<float, 3>& tail_position) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTSBM");
    NumberingRecord& record = numbering_record();
    const DB_StackGuard keep;
    if (!go_to_reference(branch)) return;
    // The first member sees a running tube if the head has one; otherwise the flag left by the
    // preceding step stands.
    record.previous_counts_as_tube =
        is_true_word(record.head_tube_flag) ? record.head_tube_flag : record.counts_as_tube;
    // Seeds the memory PRTBAL uses, so a joint already bolted with its first flange on this
    // branch's first component is not bolted again.
    record.last_joint = record.first_flange;
    record.last_joint_ppoint = record.first_flange_ppoint;
    Walk walk;
    walk.branch = branch;
    walk.head_position = head_position;
    walk.tail_position = tail_position;
    walk.leave_position = head_position;
    walk.leave_direction = head_direction;
    // Listed up front, so that tube_leaves and olet_ahead can look past the current member by
    // index.
    walk.members = prtnum::current_members();
    for (std::size_t i = 0; i < walk.members.size(); ++i) {
        const Member& member = walk.members[i];
        if (!go_to_reference(member.reference)) continue;
        if (IPCOMP(member.type) > 0) walk_component(walk, i);
        // walk_component may leave another element current.
        if (!go_to_reference(member.reference)) continue;
        follow_olet_run(walk, i);
    }
    // Tested only after the whole walk, so later members are still visited; a failed branch hands
    // no tube number on.
    if (is_true_word(record.error_flag)) return;
    // Without components the branch is one tube from head to tail, and its number is stored on the
    // branch itself.
    if (!walk.any_component) {
        record.counts_as_tube = kRoutineTrue;
        int32_t status = 0;
        go_to_reference(branch);
        PRTGTN(names::kHeadTubeNumber, branch, names::kBranch, walk.stored_tube, status);
    }
    // Has to run before the lines below, because it reads continuing_tube_id and may change
    // tail_tube_id.
    join_previous_branch(walk);
    if (is_true_word(record.chain_direction)) {
        // If the walk did not end on a tube, the earlier value is left standing.
        if (is_true_word(record.counts_as_tube)) record.continuing_tube_id = record.current_tube_id;
    } else {
        record.continuing_tube_id = record.tail_tube_id;
    }
}

}  // namespace krv
