// The tube entries of the walk: the piece a tube-formed component belongs
// to, the tube that leaves a component, and update mode's reuse of the
// number of the piece a new item joins.
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/spool/prtnum/member_walk.h"
#include "drawings/spool/prtnum/numbering_trace.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/numbering_services.h"
#include "drawings/spool/prtnum/part_class.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "drawings/spool/prtnum/walk_reads.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

namespace names = numbering_names;
using Reference = std::array<int32_t, 2>;

// The element word whose reference leads to the part class of every tube entry made here, from
// PRTTUB as well as from PRTLTU.
constexpr int32_t kLeaveTubeSpecification = name_code("LSTU");


// The tube entry of the element (current), with the bore of its p-point.
void tube_entry(int32_t id, int32_t position, const Reference& element, const prtnum::OwnerPpoint& ppoint,
                const Reference& next) {
    NumberingRecord& record = numbering_record();
    Reference specification{};
    // The specification is read from the current element, so the caller must already stand on the
    // component; the element argument is only stored in the entry.
    read_reference(kLeaveTubeSpecification, specification);
    const int32_t part_class = specification_class(specification);
    std::array<int32_t, kTubeEntryWords> words{};
    // The entry_word constants count from 1, hence the minus one. A reference takes two words,
    // which is why its second half goes in at the constant itself.
    words[entry_word::kTubeId - 1] = id;
    words[entry_word::kKind - 1] = kPartTube;
    words[entry_word::kElement - 1] = element[0];
    words[entry_word::kElement] = element[1];
    words[entry_word::kClass - 1] = part_class;
    words[entry_word::kGroup - 1] = names::kGroupTube;
    words[entry_word::kSpool - 1] = PRTSPL(element, names::kTubeSpoolText, part_class);
    // The entry holds integers only, so the bore is rounded to the nearest one: 88.9 is stored as
    // 89. A bore that was never read is stored as 0.
    words[entry_word::kTubeBore - 1] = static_cast<int32_t>(std::lround(ppoint.bore));
    words[entry_word::kTubePosition - 1] = position;
    words[entry_word::kTubeBranch - 1] = record.branch_number;
    // Null when the entry comes from PRTTUB; PRTLTU passes the member that follows the component.
    words[entry_word::kNextReference - 1] = next[0];
    words[entry_word::kNextReference] = next[1];
    PRTCSE(words);
}

}  // namespace

void PRTTUB(int32_t position, const std::array<int32_t, 2>& element) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTTUB");
    NumberingRecord& record = numbering_record();
    const DB_StackGuard keep;
    // Leaving here, before the counter is touched, means an element that cannot be reached uses up
    // no tube id.
    if (!go_to_reference(element)) return;
    numbering_trace("TUBE element PTNT$/");
    int32_t id = 0;
    if (is_true_word(record.previous_counts_as_tube)) {
        numbering_trace("TUBE component connected to TUBE$/");
        // With current id 4 and counter 6 the component joins piece 4 and the counter stays at 6;
        // with current id 0 there is no piece to join, so it starts piece 7.
        id = record.current_tube_id != 0 ? record.current_tube_id : ++record.tube_id_counter;
    } else {
        numbering_trace("TUBE component connected to PCOMP$/");
        id = ++record.tube_id_counter;
    }
    // Later calls read this id to join the same piece, so it must be set for a joined and for a
    // new piece alike.
    record.current_tube_id = id;
    prtnum::OwnerPpoint first;
    prtnum::ppoint_by_number(1, first);
    tube_entry(id, position, element, first, {});
}

// A leave tube starts a new piece whatever came before it, so the counter moves on each time. The
// new id becomes the current one, which lets a tube-formed component after it join through PRTTUB.
// The bore is taken at the leave p-point rather than at p-point 1.
void PRTLTU(int32_t position, const std::array<int32_t, 2>& element, const std::array<int32_t, 2>& next_member) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTLTU");
    NumberingRecord& record = numbering_record();
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return;
    numbering_trace("LSTU element PTNT$/");
    const int32_t id = ++record.tube_id_counter;
    record.current_tube_id = id;
    prtnum::OwnerPpoint leave;
    prtnum::ppoint_by_attribute(prtnum::kLeave, leave);
    tube_entry(id, position, element, leave, next_member);
}

void PRTUPT(int32_t position, int32_t stored_tube_number, const std::array<int32_t, 2>& element, int32_t type) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTUPT");
    NumberingRecord& record = numbering_record();
    // A stored number stands if it agrees with the piece being walked or if no piece is current:
    // stored 12 is kept with current id 0 or 12, but with current id 9 the search below decides.
    if (stored_tube_number != 0 &&
        (record.current_tube_id == 0 || record.current_tube_id == stored_tube_number)) {
        record.current_tube_id = stored_tube_number;
        return;
    }
    // The number of the piece before: the first earlier member with a tube
    // of its own, else the branch's head tube.
    std::vector<prtnum::Member> members;
    Reference branch{};
    {
        // The guard lives only in this block, so the moves to the element and its branch are
        // undone before the search begins.
        const DB_StackGuard keep;
        if (!go_to_reference(element)) return;
        branch = current_owner();
        if (!go_to_reference(branch)) return;
        members = prtnum::current_members();
    }
    // If the element is not among the members, at ends as the member count and the search starts
    // from the last member.
    std::size_t at = 0;
    while (at < members.size() && members[at].reference != element) ++at;
    int32_t number = 0;
    int32_t status = 0;
    bool found = false;
    // The test lowers i before the body uses it, so the search begins just before the element and
    // ends after index 0. For the first member the body never runs.
    for (std::size_t i = at; i-- > 0 && !found;) {
        const prtnum::Member& member = members[i];
        const bool passable = member.type == names::kIgnoredComponent || member.type == names::kAttachment;
        // Such a member is stepped over when its tube is at most kShortTube: 0.5 goes on to the
        // member before, 40 ends the search here. Members of other types end it whatever their
        // length.
        if (passable && prtnum::tube_length(member.reference) <= prtnum::kShortTube) continue;
        const DB_StackGuard keep;
        if (go_to_reference(member.reference)) PRTGTN(names::kTubeNumber, member.reference, member.type, number, status);
        // Set even when the member could not be reached. The number is then still 0, and the
        // branch's head tube is not asked.
        found = true;
    }
    if (!found) {
        const DB_StackGuard keep;
        if (go_to_reference(branch)) PRTGTN(names::kHeadTubeNumber, branch, names::kBranch, number, status);
    }
    // A number found is written to the element and no tube entry is made; without one the element
    // goes through PRTTUB like a component numbered for the first time.
    if (number > 0) {
        PRTPTN(names::kTubeNumber, element, type, number);
        record.current_tube_id = number;
        return;
    }
    PRTTUB(position, element);
}

}  // namespace krv
