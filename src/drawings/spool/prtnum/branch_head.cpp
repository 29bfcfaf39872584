// A branch's head: whether its head tube continues a tube-formed item it is
// connected to, the head-tube entry and the bolts of a flanged joint at the
// head.
#include "drawings/spool/prtnum/branch_head.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/spool/prtnum/joint_bolts.h"
#include "drawings/spool/prtnum/member_walk.h"
#include "drawings/spool/prtnum/number_check.h"
#include "drawings/spool/prtnum/numbering_trace.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/numbering_services.h"
#include "drawings/spool/prtnum/part_class.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "drawings/spool/prtnum/spool_membership.h"
#include "drawings/spool/prtnum/walk_reads.h"
#include "model/catalogue/bolting.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

namespace names = numbering_names;
using prtnum::OwnerPpoint;
using prtnum::Point;

constexpr int32_t kHeadBore = name_code("HBOR");
constexpr int32_t kHeadTubeSpecification = name_code("HSTU");
constexpr int32_t kNozzle = name_code("NOZZ");



// The member (made current) classified at its end p-point when that lies at
// the connected branch's end, else a tube runs between and counts.
bool end_member_counts(const std::array<int32_t, 2>& member, int32_t ppoint_attribute, const Point& branch_end,
                       std::string_view connected_text, std::string_view tube_text) {
    OwnerPpoint ppoint;
    if (!go_to_reference(member)) return false;
    // A failed p-point lookup is raised here and answers false, so the connection does not count
    // as tube.
    if (!prtnum::ppoint_by_attribute(ppoint_attribute, ppoint)) {
        prtnum::raise_ppoint_failure(member, ppoint.number);
        return false;
    }
    // The p-point is compared with the raw branch end, not the world position. A gap between them
    // means tube fills the space, and no table lookup is needed.
    if (!prtnum::coincide(ppoint.position, branch_end)) {
        numbering_trace(tube_text);
        return true;
    }
    numbering_trace(connected_text);
    std::array<int32_t, 2> specification{};
    read_reference(prtnum::kSpecificationReference, specification);
    bool counts = false;
    bool in_table = false;
    bool exception = false;
    // The member touches the branch end, so PRTGSK decides from its specification, type and
    // p-point. The table and exception results are not used here.
    PRTGSK(specification, current_element_type(), ppoint.number, counts, in_table, exception);
    return counts;
}

// The head connected to a branch: at that branch's head or at its tail.
void classify_branch_connection(const std::array<int32_t, 2>& branch, const Point& head_position, bool& counts) {
    NumberingRecord& record = numbering_record();
    numbering_trace("BRAN head connected to BRAN$/");
    // Both references come from the connected branch, which PRTGCI has as the current element on
    // entry.
    std::array<int32_t, 2> head_reference{};
    std::array<int32_t, 2> tail_reference{};
    read_reference(prtnum::kHeadReference, head_reference);
    read_reference(prtnum::kTailReference, tail_reference);
    Point raw_head{};
    Point raw_tail{};
    prtnum::read_point(prtnum::kHeadPosition, raw_head);
    prtnum::read_point(prtnum::kTailPosition, raw_tail);
    // World positions are used to compare with the other branch's head, which PRTCRB also passes
    // in world form. The raw values are kept for end_member_counts.
    const Point other_head = prtnum::world_point(raw_head);
    const Point other_tail = prtnum::world_point(raw_tail);
    // The end must both name this branch and lie at its head. Checking the position as well
    // separates the two ends when head and tail of the connected branch name the same branch.
    if (head_reference == branch && prtnum::coincide(other_head, head_position)) {
        numbering_trace("Connected at the head$/");
        const std::array<int32_t, 2> member = prtnum::first_member_not_attachment();
        // With nothing but attachments on it, the connected branch is tube throughout, so its end
        // counts as tube.
        if (is_null_reference(member)) {
            numbering_trace("Connected BRAN has no non-ATTA components$/");
            counts = true;
            return;
        }
        counts = end_member_counts(member, prtnum::kArrive, raw_head, "1st component connected to head$/",
                                   "TUBE between head and 1st component$/");
    } else if (tail_reference == branch && prtnum::coincide(other_tail, head_position)) {
        numbering_trace("Connected at the tail$/");
        const std::array<int32_t, 2> member = prtnum::last_member_not_attachment();
        if (is_null_reference(member)) {
            numbering_trace("Connected BRAN has no non-ATTA components$/");
            counts = true;
            return;
        }
        counts = end_member_counts(member, prtnum::kLeave, raw_tail, "Last component connected to head$/",
                                   "TUBE between head and last component$/");
    } else {
        // Neither end matches in both reference and position, so the connection is reported and
        // error_flag stops the branch in PRTCRB before its head is numbered.
        MRSREF(1, branch);
        ERROR(61, 293, true);
        record.error_flag = kRoutineTrue;
    }
}

// The bolts of a flanged joint at the head: the first flange is the joint
// member, the mating flange is searched back through the head connection.
void bolt_head_joint(const std::array<int32_t, 2>& branch, const std::array<int32_t, 2>& joint, int32_t arrive,
                     const std::array<int32_t, kMaxBoltItems>& stored) {
    NumberingRecord& record = numbering_record();
    const DB_StackGuard keep;
    if (!go_to_reference(joint)) return;
    int32_t own_setting = 0;
    // Read while the joint member is current; the mating side's setting comes back from PRTGFL
    // below, and the two are combined later.
    PRTMTO(names::kComponentMto, own_setting);
    PRTBIN(1, arrive);
    // The flange data, the mating flange and the bolt items build on one another, so a failure at
    // one step leaves before the next and adds no bolts.
    if (is_true_word(record.bolting_failure) || is_true_word(record.error_flag)) return;
    int32_t mating_setting = 0;
    PRTGFL("HEAD", prtnum::kLeave, prtnum::kArrive, kDbDirectionBackward, current_element_type(), mating_setting);
    if (is_true_word(record.bolting_failure)) return;
    std::array<std::array<int32_t, 2>, kMaxBoltItems> items{};
    int32_t count = 0;
    PRTGBL(items, count);
    if (is_true_word(record.bolting_failure)) return;
    // Keeps the index inside both items and stored, which hold kMaxBoltItems entries.
    count = std::clamp<int32_t>(count, 0, kMaxBoltItems);
    // The first item with a positive length supplies the size for all the bolt entries. Lengths 0,
    // 0, 85 for items 1 to 3 give 3; when none is positive it stays 1.
    int32_t first_valid = 1;
    for (int32_t k = 1; k <= count; ++k) {
        if (record.bolt_lengths[static_cast<std::size_t>(k)] > 0.0F) {
            first_valid = k;
            break;
        }
    }
    // One normal side is enough for the bolts to be numbered.
    const bool normal = own_setting == names::kMtoNormal || mating_setting == names::kMtoNormal;
    for (int32_t k = 1; k <= count; ++k) {
        const int32_t existing = stored[static_cast<std::size_t>(k - 1)];
        // Check mode records a tuple for each item, even one with number 0, and makes no entries.
        // Otherwise only items without a stored number get an entry, so existing numbers are kept.
        if (record.mode == kModeCheck) {
            add_check_tuple(names::kBoltNumbers, existing, branch, k);
        } else if (existing == 0 && normal) {
            PRTBHB(branch, items[static_cast<std::size_t>(k - 1)], k, first_valid);
        }
    }
}

// The joint at the head: from the first member over welded items to the
// first flanged or lapped arrive end; null when there is none.
bool find_head_joint(const std::vector<prtnum::Member>& members, std::size_t first, std::array<int32_t, 2>& joint,
                     int32_t& arrive, bool& failed) {
    // Tells the caller apart two false results: no joint found, and a p-point that could not be
    // read.
    failed = false;
    // Set once a welded item has been stepped over. After that the next member that is neither
    // attachment nor gasket decides by its arrive end alone, so at most one welded item is passed.
    bool passed_on = false;
    for (std::size_t i = first; i < members.size(); ++i) {
        const prtnum::Member& member = members[i];
        if (IPCOMP(member.type) <= 0) return false;
        // Attachments and gaskets do not affect the search and leave passed_on as it is, so they
        // may lie between the welded item and the flange.
        if (member.type == names::kAttachment || member.type == names::kGasket) continue;
        const DB_StackGuard keep;
        if (!go_to_reference(member.reference)) return false;
        OwnerPpoint arrive_point;
        if (!passed_on) {
            OwnerPpoint leave_point;
            if (!prtnum::ppoint_by_attribute(prtnum::kLeave, leave_point)) {
                prtnum::raise_ppoint_failure(member.reference, leave_point.number);
                failed = true;
                return false;
            }
            // The leave end is tested before the arrive end. If the first item leaves with W and
            // the next arrives with F, the second one is the joint.
            if (prtnum::connection_letter(leave_point.connection) == 'W') {
                passed_on = true;
                continue;
            }
        }
        if (!prtnum::ppoint_by_attribute(prtnum::kArrive, arrive_point)) {
            prtnum::raise_ppoint_failure(member.reference, arrive_point.number);
            failed = true;
            return false;
        }
        const char letter = prtnum::connection_letter(arrive_point.connection);
        if (letter == 'F' || letter == 'L') {
            joint = member.reference;
            arrive = arrive_point.number;
            return true;
        }
        // Reached with an arrive end that is neither F nor L. A W here on the first item allows
        // one step on; any other letter, or a second item, ends the search.
        if (passed_on || letter != 'W') return false;
        passed_on = true;
    }
    return false;
}

}  // namespace

// Judges the element the branch head is connected to, which must be current on entry. It only ever
// raises counts_as_tube; PRTINB has cleared it for the branch, so a nozzle or an unhandled type
// leaves it 0.
void PRTGCI(const std::array<int32_t, 2>& branch, const std::array<float, 3>& head_position) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTGCI");
    NumberingRecord& record = numbering_record();
    const int32_t type = current_element_type();
    const std::array<int32_t, 2> connection = current_reference();
    bool counts = false;
    if (type == kNozzle) {
        numbering_trace("BRAN head connected to NOZZLE$/");
    } else if (type == names::kBranch) {
        classify_branch_connection(branch, head_position, counts);
    } else if (IPCOMP(type) > 0) {
        numbering_trace("BRAN head connected to PCOMP$/");
        int32_t ppoint = 0;
        bool fail = false;
        // The connected component may have several p-points, so the one serving this branch's head
        // is found first; its number then goes into the PRTGSK lookup.
        PRTGPP(branch, head_position, connection, ppoint, 0, fail);
        if (fail) {
            record.error_flag = kRoutineTrue;
        } else {
            std::array<int32_t, 2> specification{};
            read_reference(prtnum::kSpecificationReference, specification);
            bool in_table = false;
            bool exception = false;
            PRTGSK(specification, type, ppoint, counts, in_table, exception);
        }
    }
    if (counts) {
        record.counts_as_tube = kRoutineTrue;
        numbering_trace("TUBE component$/");
    }
}

// Decides whether the branch has a head tube or a head joint, then numbers or checks it. The head
// position is the raw one, as it is compared with a member's p-point, and counts_as_tube must
// already be settled by PRTGCI.
void PRTSPH(const std::array<int32_t, 2>& branch, const std::array<float, 3>& head_position) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTSPH");
    NumberingRecord& record = numbering_record();
    const DB_StackGuard keep;
    if (!go_to_reference(branch)) return;
    numbering_trace("Setting BRAN head attributes$/");
    record.head_tube_flag = 0;
    int32_t stored_head = 0;
    int32_t status = 0;
    PRTGTN(names::kHeadTubeNumber, branch, names::kBranch, stored_head, status);
    // A number already stored on the branch takes the place of the one carried along the chain:
    // carried 5 and stored 12 give 12.
    if (stored_head != 0) record.current_tube_id = stored_head;
    std::array<int32_t, kMaxBoltItems> stored_bolts{};
    int32_t bolt_count = 0;
    PRTGTA(names::kBoltNumbers, branch, names::kBranch, stored_bolts, bolt_count);

    const std::vector<prtnum::Member> members = prtnum::current_members();
    // Attachments do not fill the run of the branch, so the first other member decides what lies
    // at the head.
    const auto first = std::find_if(members.begin(), members.end(),
                                    [](const prtnum::Member& m) { return m.type != names::kAttachment; });
    const bool drawing = record.identified_type == names::kSpoolDrawing;
    // With no such member the whole branch is tube, starting at the head.
    if (first == members.end()) {
        numbering_trace("BRAN has no non-ATTA components$/");
        record.head_tube_flag = kRoutineTrue;
    } else if (drawing && !DELPRT(record.identified_element, first->reference, first->type)) {
        std::array<int32_t, 2> spool{};
        GATRF1(branch, names::kBranch, names::kSpoolReference, spool, status);
        std::array<int32_t, 2> owner{};
        const DB_StackGuard at_spool;
        if (status == 0 && !is_null_reference(spool) && go_to_reference(spool) &&
            read_reference(kDbOwnerAttribute, owner) && owner == record.identified_element) {
            record.head_tube_flag = kRoutineTrue;
            record.counts_as_tube = kRoutineTrue;
        }
    } else {
        const DB_StackGuard at_member;
        go_to_reference(first->reference);
        OwnerPpoint arrive;
        if (!prtnum::ppoint_by_attribute(prtnum::kArrive, arrive)) {
            prtnum::raise_ppoint_failure(first->reference, arrive.number);
            record.error_flag = kRoutineTrue;
            return;
        }
        // A component sitting right at the head leaves no room for tube, so only a bolted joint
        // can remain to be handled.
        if (prtnum::coincide(arrive.position, head_position)) {
            numbering_trace("1st component connected to head$/");
            if (numbering_debug_level() > 0) MTRIAR("PTNB at BRAN = ", stored_bolts);
            // When the head continues tube from the connected element, no joint is looked for.
            if (!is_true_word(record.counts_as_tube)) {
                numbering_trace("BRAN connected to PCOMP$/");
                std::array<int32_t, 2> joint{};
                int32_t joint_arrive = 0;
                bool failed = false;
                const auto at = static_cast<std::size_t>(first - members.begin());
                if (find_head_joint(members, at, joint, joint_arrive, failed)) {
                    numbering_trace("HEADBRAN connected to PCOMP$/");
                    bolt_head_joint(branch, joint, joint_arrive, stored_bolts);
                }
                if (failed) return;
            }
        } else {
            numbering_trace("TUBE between head and 1st component$/");
            record.head_tube_flag = kRoutineTrue;
            // A coupling after the head tube makes it continue the id last handed out. With
            // tube_id_counter at 9, PRTBHT reuses 9 and does not advance the counter; at 0 it
            // still makes a new id.
            if (first->type == names::kCoupling) {
                record.counts_as_tube = kRoutineTrue;
                record.current_tube_id = record.tube_id_counter;
            }
        }
    }

    // The head tube.
    if (!is_true_word(record.head_tube_flag)) return;
    // The code above may have moved to a spool or a member, while the MTO setting is read from the
    // current element.
    go_to_reference(branch);
    int32_t setting = 0;
    PRTMTO(names::kHeadTubeMto, setting);
    // A head tube with another setting gets no number, and clearing the id keeps later tube from
    // continuing it.
    if (setting != names::kMtoNormal) {
        record.current_tube_id = 0;
        return;
    }
    const bool chained = is_true_word(record.chain_direction);
    if (record.mode == kModeCheck) {
        // Entered at its tail, the branch meets its head tube last, so the stored number is kept
        // in tail_tube_id and no tuple is added here.
        if (!chained) {
            record.tail_tube_id = stored_head;
            return;
        }
        const int32_t continuing = record.continuing_tube_id;
        // The tube coming through the connection already carries this number, so it is not added
        // to the check again. Carried 4 and stored 4 stop here; 4 and 6 warn and add a tuple; 4
        // and 0 add a tuple without the warning.
        if (continuing != 0 && continuing == stored_head) return;
        if (continuing != 0 && stored_head != 0) {
            MRSHSH(1, names::kHeadTubeNumber);
            MRSINT(1, stored_head);
            MRSINT(2, continuing);
            MRSREF(1, branch);
            PRTERR(61, 298, -1);
            record.warning_flag = kRoutineTrue;
        }
        add_check_tuple(names::kHeadTubeNumber, stored_head, branch, 0);
        return;
    }
    // An existing number is kept, and current_tube_id already holds it unless the coupling case
    // above replaced it.
    if (stored_head != 0) return;
    // A head tube shorter than the offset tolerance is no tube.
    const float length = prtnum::tube_length(branch);
    if (length <= 0.0F || length < GETTOL()) return;
    PRTBHT(branch);
    // Against the flow the head is the far end, so the id is also left in tail_tube_id.
    if (!chained) record.tail_tube_id = record.current_tube_id;
}

// Builds the head-tube entry from the branch's own head attributes and hands it to PRTCSE. On
// return current_tube_id holds the id used, whether continued or new.
void PRTBHT(const std::array<int32_t, 2>& branch) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTBHT");
    NumberingRecord& record = numbering_record();
    const DB_StackGuard keep;
    if (!go_to_reference(branch)) return;
    numbering_trace("HSTU element PTNH$/");
    const bool continued = is_true_word(record.counts_as_tube) && record.current_tube_id != 0;
    numbering_trace(continued ? "HSTU connected to TUBE$/" : "HSTU connected to PCOMP$/");
    // The counter advances only for a new tube. With the counter at 8 and current id 5, a
    // continued tube takes 5 and leaves 8; otherwise the id is 9 and so is the counter.
    const int32_t id = continued ? record.current_tube_id : ++record.tube_id_counter;
    record.current_tube_id = id;
    std::array<int32_t, 2> specification{};
    read_reference(kHeadTubeSpecification, specification);
    const int32_t part_class = specification_class(specification);
    float bore = 0.0F;
    prtnum::read_real(kHeadBore, bore);
    std::array<int32_t, kTubeEntryWords> words{};
    // The entry_word constants count from 1, so each is lowered by one for the array. The element
    // reference fills two words, the second at kElement itself.
    words[entry_word::kTubeId - 1] = id;
    words[entry_word::kKind - 1] = kPartHeadTube;
    words[entry_word::kElement - 1] = branch[0];
    words[entry_word::kElement] = branch[1];
    words[entry_word::kClass - 1] = part_class;
    words[entry_word::kGroup - 1] = names::kGroupTube;
    words[entry_word::kSpool - 1] = PRTSPL(branch, names::kHeadSpoolText, part_class);
    // Bores are stored as whole numbers, rounded to the nearest: 114.3 becomes 114.
    words[entry_word::kTubeBore - 1] = static_cast<int32_t>(std::lround(bore));
    words[entry_word::kTubePosition - 1] = 0;
    words[entry_word::kTubeBranch - 1] = record.branch_number;
    PRTCSE(words);
}

// Builds one bolt entry for the head joint, held under the branch and not under the flange. Unlike
// a head tube it takes a new id each time, and current_tube_id is left alone.
void PRTBHB(const std::array<int32_t, 2>& branch, const std::array<int32_t, 2>& bolt_item, int32_t bolt_item_index,
            int32_t first_valid_item) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTBHB");
    NumberingRecord& record = numbering_record();
    numbering_trace("PTNB head element$/");
    const int32_t part_class = specification_class(bolt_item);
    // Two indices are needed: the first valid item gives the size, the item's own index tells
    // whether it has a length. Both are clamped to 1..kMaxBoltItems so that the reads stay within
    // the item range.
    const auto valid = static_cast<std::size_t>(std::clamp(first_valid_item, 1, kMaxBoltItems));
    const auto own = static_cast<std::size_t>(std::clamp(bolt_item_index, 1, kMaxBoltItems));
    std::array<int32_t, kBoltEntryWords> words{};
    words[entry_word::kTubeId - 1] = ++record.tube_id_counter;
    words[entry_word::kKind - 1] = kPartBolt;
    words[entry_word::kElement - 1] = branch[0];
    words[entry_word::kElement] = branch[1];
    words[entry_word::kClass - 1] = part_class;
    words[entry_word::kGroup - 1] = names::kGroupBolt;
    words[entry_word::kSpool - 1] = PRTSPL(branch, names::kHeadSpoolText, part_class);
    // Diameters are indexed from 0 and lengths by the item number itself, so first valid item 3
    // reads bolt_diameters[2] and bolt_lengths[3].
    words[entry_word::kBoltDiameter - 1] = static_cast<int32_t>(std::lround(record.bolt_diameters[valid - 1]));
    words[entry_word::kBoltLength - 1] = static_cast<int32_t>(std::lround(record.bolt_lengths[valid]));
    words[entry_word::kBoltPosition - 1] = 0;
    words[entry_word::kBoltBranch - 1] = record.branch_number;
    // An item of zero length is marked by adding kZeroLengthBoltIndex to its index, as its length
    // word holds the valid item's length and cannot show it. Item 1 with length 0 gives 1 plus
    // that constant; item 3 with a length gives 3.
    words[entry_word::kBoltIndex - 1] =
        bolt_item_index + (record.bolt_lengths[own] == 0.0F ? kZeroLengthBoltIndex : 0);
    PRTCSE(words);
}

}  // namespace krv
