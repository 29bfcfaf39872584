// After every branch is walked: a branch end that meets a tube-formed
// component of another listed branch takes that component's tube piece into
// its own, so both get one number (or, in check mode, are compared).
#include <array>
#include <optional>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/spool/prtnum/branch_head.h"
#include "drawings/spool/prtnum/branch_list.h"
#include "drawings/spool/prtnum/member_walk.h"
#include "drawings/spool/prtnum/number_check.h"
#include "drawings/spool/prtnum/numbering_trace.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/numbering_services.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "drawings/spool/prtnum/part_entry_reads.h"
#include "drawings/spool/prtnum/walk_reads.h"
#include "model/catalogue/bolting.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

namespace names = numbering_names;
using prtnum::Point;


// One end of a listed branch: its connection, its world position and the
// tube that ends there (the stored number in check mode).
struct BranchEnd {
    std::array<int32_t, 2> connection{};
    Point position{};
    // The attribute that holds this end's number: the head tube number on the branch, or the tube
    // number on the last member.
    int32_t attribute = 0;
    std::array<int32_t, 2> element{};
    int32_t number = 0;  // stored number, or the end tube's id
    // Filled from the part list only; it stays 0 in check mode, where no entry is renumbered.
    int32_t bore = 0;
};

// The part list's tube entries, through the index when one is kept.
class TubeEntries {
public:
    // The choice between index and direct search is made once here and holds for the object's
    // life, so lookups and renumbering go the same way.
    TubeEntries() {
        if (tube_entries_indexed()) index_.emplace();
    }
    bool find(int32_t kind, const std::array<int32_t, 2>& element, int32_t& tube_id, int32_t& bore) const {
        return index_ ? index_->find(kind, element, tube_id, bore) : find_tube_entry(kind, element, tube_id, bore);
    }
    void renumber(int32_t old_id, int32_t bore, int32_t new_id) {
        if (index_) {
            index_->renumber(old_id, bore, new_id);
        } else {
            renumber_tube(old_id, bore, new_id);
        }
    }

private:
    std::optional<TubeEntryIndex> index_;
};

// Expects the branch to be the current element, since the connection, position and members are
// read from it. False means there is nothing to adjust: an attribute is unreadable, or the end has
// no tube entry or, in check mode, no stored number.
bool read_end(const std::array<int32_t, 2>& branch, bool head, const TubeEntries& entries, BranchEnd& end) {
    const NumberingRecord& record = numbering_record();
    const bool check = record.mode == kModeCheck;
    Point raw{};
    if (!read_reference(head ? name_code("HREF") : name_code("TREF"), end.connection) ||
        !prtnum::read_point(head ? name_code("HPOS") : name_code("TPOS"), raw))
        return false;
    // The position is converted here, while the branch is still current, because adjust_end moves
    // to the connected component before using it.
    end.position = prtnum::world_point(raw);
    int32_t status = 0;
    if (head) {
        end.attribute = names::kHeadTubeNumber;
        end.element = branch;
        if (check) {
            PRTGTN(names::kHeadTubeNumber, branch, names::kBranch, end.number, status);
            return status == 0 && end.number != 0;
        }
        return entries.find(kPartHeadTube, branch, end.number, end.bore);
    }
    const std::vector<prtnum::Member> members = prtnum::current_members();
    // The tail tube is held by the last member, so a branch without members has no tail tube to
    // offer, and only its head is considered.
    if (members.empty()) return false;
    end.attribute = names::kTubeNumber;
    end.element = members.back().reference;
    if (check) {
        const DB_StackGuard keep;
        if (!go_to_reference(end.element)) return false;
        PRTGTN(names::kTubeNumber, end.element, members.back().type, end.number, status);
        return status == 0 && end.number != 0;
    }
    return entries.find(kPartTube, end.element, end.number, end.bore);
}

// Check mode: the tube the component lies in is the stored number of the
// member before it, or its branch's head tube.
void compare_stored(const BranchEnd& end, const std::array<int32_t, 2>& component,
                    const std::array<int32_t, 2>& owner) {
    NumberingRecord& record = numbering_record();
    std::vector<prtnum::Member> members;
    {
        const DB_StackGuard keep;
        if (!go_to_reference(owner)) return;
        members = prtnum::current_members();
    }
    // For the third member the search stops at 2 and the number is read from the second. For the
    // first member, or one that is not found, the owner's head tube is read instead.
    std::size_t at = 0;
    while (at < members.size() && members[at].reference != component) ++at;
    int32_t attribute = names::kHeadTubeNumber;
    std::array<int32_t, 2> holder = owner;
    int32_t number = 0;
    int32_t status = 0;
    const DB_StackGuard keep;
    if (at > 0 && at < members.size()) {
        attribute = names::kTubeNumber;
        holder = members[at - 1].reference;
        if (!go_to_reference(holder)) return;
        PRTGTN(attribute, holder, members[at - 1].type, number, status);
    } else {
        if (!go_to_reference(owner)) return;
        PRTGTN(attribute, owner, names::kBranch, number, status);
    }
    // Without a stored number on the component's side there is nothing to compare, and no message
    // is given.
    if (status != 0 || number == 0) return;
    if (number == end.number) {
        // One tube piece across the connection: the far side is no duplicate.
        drop_check_tuples(attribute, number, holder);
        return;
    }
    // The message carries this end's attribute and number, the number found on the other side and
    // the element that holds this end's tube.
    MRSHSH(1, end.attribute);
    MRSINT(1, end.number);
    MRSINT(2, number);
    MRSREF(1, end.element);
    PRTERR(61, 298, -1);
    record.warning_flag = kRoutineTrue;
}

// Goes from the branch end to the connected component and on to that component's tube. Each test
// that fails returns with the part list unchanged.
void adjust_end(const std::array<int32_t, 2>& branch, bool head, TubeEntries& entries) {
    const NumberingRecord& record = numbering_record();
    const DB_StackGuard keep;
    if (!go_to_reference(branch)) return;
    BranchEnd end;
    if (!read_end(branch, head, entries, end)) return;
    if (is_null_reference(end.connection) || !go_to_reference(end.connection)) return;
    const int32_t type = current_element_type();
    const std::array<int32_t, 2> owner = current_owner();
    // The owner must be in the branch list, since the tubes of a branch that was not listed are
    // not part of this numbering.
    if (IPCOMP(type) <= 0 || listed_branch_index(owner) == 0) return;
    int32_t ppoint = 0;
    bool fail = false;
    // Finds which p-point of the component lies at the branch end; PRTGSK needs it to tell the run
    // from the outlet.
    PRTGPP(owner, end.position, end.connection, ppoint, 0, fail);
    if (fail) return;
    std::array<int32_t, 2> specification{};
    read_reference(prtnum::kSpecificationReference, specification);
    bool counts = false;
    bool in_table = false;
    bool exception = false;
    PRTGSK(specification, type, ppoint, counts, in_table, exception);
    // A tee formed from tube counts at p-points 1 and 2 only. A branch that ends on its outlet,
    // p-point 3, stops here and keeps its tube apart from the tee's.
    if (!counts) return;
    if (record.mode == kModeCheck) {
        compare_stored(end, end.connection, owner);
        return;
    }
    int32_t component_tube = 0;
    int32_t component_bore = 0;
    if (!entries.find(kPartTube, end.connection, component_tube, component_bore)) return;
    // The end's id replaces the component's: with 7 at the end and 12 at the component, tube 12
    // becomes 7, and the end's bore is passed along with it.
    entries.renumber(component_tube, end.bore, end.number);
}

}  // namespace

// Needs the complete branch list and the tube entries of both branches at a connection, hence its
// place after the walk. One TubeEntries serves the whole pass, so any index is built once, and
// each branch has its head adjusted before its tail.
void PRTADJ() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTADJ");
    const int32_t count = listed_branch_count();
    TubeEntries entries;
    for (int32_t i = 1; i <= count; ++i) {
        const std::array<int32_t, 2> branch = listed_branch(i);
        adjust_end(branch, true, entries);
        adjust_end(branch, false, entries);
    }
}

}  // namespace krv
