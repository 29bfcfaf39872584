// The change of an element's type in place: the element is deleted and
// made again under its own reference, in its own place, with its members
// and the values and rules the new type can hold.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/attribute_defaults.h"
#include "database/changes/dbcopylib/copy_lists.h"
#include "database/changes/dbcopylib/value_records.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/element_changes.h"
#include "database/changes/element_copies.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kOtherClass = 704;
constexpr int32_t kOwnerRefuses = 705;
constexpr int32_t kMemberRefused = 706;
constexpr int32_t kValueLost = 707;
constexpr int32_t kKernelRefused = 10029;  // of module 41
constexpr int32_t kChangeClassProperty = name_code("CHANGE");
// Has the same name as the class property but is asked of attributes through ATALOG, where the
// other is asked of element types through ATNINT.
constexpr int32_t kSurvivesProperty = name_code("CHANGE");
constexpr int32_t kDeletionCode = 83012098;
constexpr int32_t kOwnerChangeCode = 10206636;
// The single connection reference and the three-slot array that holds it in
// its third slot.
constexpr int32_t kSingleReference = 653673;
constexpr int32_t kThreeSlots = 555987;
// While the debugging switch is on, these changes pass whatever the classes.
constexpr int32_t kDebugFromAny = 798352;
constexpr int32_t kDebugFrom = 808062;
constexpr int32_t kDebugTo = 656659;
constexpr std::size_t kMostTypes = 200;

// Both classes must be readable, equal and not 0: classes 2 and 2 pass, 0 and 0 do not. The
// debugging pairs pass in one direction only; the reverse change falls through to the comparison.
bool same_class(int32_t type, int32_t new_type) {
    if (trace_flag<kDebugListingFlag>() != 0) {
        if (type == kDebugFromAny && IPCOMP(new_type) != 0) return true;
        if (type == kDebugFrom && new_type == kDebugTo) return true;
    }
    int32_t from = 0;
    int32_t to = 0;
    int32_t read_from = 0;
    int32_t read_to = 0;
    ATNINT(type, kChangeClassProperty, from, read_from);
    ATNINT(new_type, kChangeClassProperty, to, read_to);
    return read_from == 0 && read_to == 0 && from != 0 && from == to;
}

// The selector chooses between the types allowed as owner and those allowed as member. A failed
// read gives an empty list, in which no type is found, so the change is refused.
std::vector<int32_t> type_list(int32_t type, int32_t selector) {
    std::vector<int32_t> types(kMostTypes);
    auto count = static_cast<int32_t>(types.size());
    DGETRT(type, selector, types, count);
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    types.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int32_t>(kMostTypes))));
    return types;
}


// Fetches the number behind a refusal by BTSELE, so it is called right after one.
int32_t refusal() {
    int32_t number = 0;
    BPGETE(number);
    return number;
}


// The value of an attribute the new type lacks, in the form of its partner
// the new type has; 0 when there is no such conversion.
int32_t converted(int32_t attribute, const std::vector<int32_t>& new_list) {
    if (attribute == kSingleReference && contains(new_list, kThreeSlots)) {
        std::array<int32_t, 2> reference{};
        DGETF(kSingleReference, reference);
        if (db_last_error() != 0) {
            db_clear_error();
            return -1;  // nothing held: nothing lost
        }
        // Two words to a slot: a reference 5, 7 becomes 0, 0, 0, 0, 5, 7, which puts it in the
        // third slot.
        const std::array<int32_t, 6> slots{0, 0, 0, 0, reference[0], reference[1]};
        return make_value_record(kThreeSlots, kValueReferenceArray, slots);
    }
    if (attribute == kThreeSlots && contains(new_list, kSingleReference)) {
        // There is room for four slots so that an array longer than three shows in the count and
        // is not taken for a match.
        std::array<int32_t, 8> slots{};
        int32_t count = 4;
        DGETFA(kThreeSlots, slots, count);
        if (db_last_error() != 0) {
            db_clear_error();
            return -1;
        }
        // The first four words are slots one and two. If either holds a reference, the single
        // attribute could not carry everything, and 0 is returned instead of keeping a part.
        const bool only_third =
            count == 3 && std::all_of(slots.begin(), slots.begin() + 4, [](int32_t w) { return w == 0; });
        if (!only_third) return 0;
        return make_value_record(kSingleReference, kValueReference, std::span<const int32_t>(slots).subspan(4, 2));
    }
    return 0;
}

}  // namespace

// Tests whether the change may be made and changes no element. Class, deletion, owner and members
// are asked in that order, and the first refusal sets status. The current element is left wherever
// the tests ended.
void COPCH2(CopyElement element, int32_t type, int32_t new_type, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPCH2");
    status = 0;
    if (!same_class(type, new_type)) {
        status = kOtherClass;
        return;
    }
    DGOTO(element);
    if (db_last_error() != 0) {
        db_clear_error();
        status = kOwnerRefuses;
        return;
    }
    if (!BTSELE(kDeletionCode, false)) {
        status = refusal();
        return;
    }
    const ElementRef owner = current_owner();
    if (is_null_reference(owner) || !go_to_reference(owner)) {
        db_clear_error();
        status = kOwnerRefuses;
        return;
    }
    // go_to_reference has made the owner current, so its type is the one looked up among the
    // owners the new type allows.
    if (!contains(type_list(new_type, kDbOwnerAttribute), current_element_type())) {
        status = kOwnerRefuses;
        return;
    }
    const std::vector<int32_t> members = type_list(new_type, kDbListMembers);
    DGOTO(element);
    for (int32_t direction = kDbDirectionFromStart;; direction = kDbDirectionForward) {
        if (!move_down(direction, 1)) break;
        if (!contains(members, current_element_type())) {
            MRSREF(1, current_reference());
            status = kMemberRefused;
            return;
        }
        // COPCHG takes the members out and inserts them under the new element, so each of them
        // must allow a change of owner, not just fit the new type.
        if (!BTSELE(kOwnerChangeCode, false)) {
            status = refusal();
            return;
        }
        if (!return_up()) break;
    }
    db_clear_error();
}

// Everything the element holds is first set aside in records, then its members are taken out, and
// only then is it deleted and made again. Refusals by COPCH2 come before any of this and leave the
// element untouched.
void COPCHG(std::span<const int32_t, 2> element, int32_t type, int32_t new_type, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPCHG");
    COPCH2(element, type, new_type, status);
    if (status != 0) return;
    db_clear_error();
    // COPCH2 may have ended on another element, and the reads below need this one.
    DGOTO(element);
    COPINI();
    const std::vector<int32_t>& new_list = visible_attributes(new_type);
    const std::vector<int32_t>& old_list = visible_attributes(type);
    int32_t read = 0;
    const std::vector<int32_t> rules = rule_list(read).attributes;
    db_clear_error();

    std::vector<int32_t> records;
    for (int32_t a : old_list) {
        // The type is what changes; it is no value to carry.
        if (a == kTypeAttribute) continue;
        bool survives = false;
        int32_t asked = 0;
        ATALOG(a, kSurvivesProperty, survives, asked);
        // Attributes not marked as surviving, and those for which LCHDFL answers true, are left
        // behind without a message.
        if (asked != 0 || !survives || LCHDFL(a)) continue;
        if (contains(new_list, a)) {
            int32_t record = 0;
            int32_t taken = 0;
            COPFR(a, record, taken);
            if (taken == 0 && record != 0) records.push_back(record);
            continue;
        }
        // The new type lacks the attribute, so a partner is tried. A value with none is reported
        // by kValueLost, but the change goes on.
        const int32_t record = converted(a, new_list);
        if (record > 0) {
            records.push_back(record);
        } else if (record == 0) {
            MRSHSH(1, a);
            MOLMES(kValueLost);
        }
    }
    for (int32_t a : rules) {
        if (!contains(new_list, a)) continue;
        int32_t record = 0;
        int32_t taken = 0;
        // The negated attribute asks COPFR for the rule instead of the value. Rules are carried
        // only for attributes the new type has.
        COPFR(-a, record, taken);
        if (taken == 0 && record != 0) records.push_back(record);
    }
    db_clear_error();

    // From here on the change runs to its end.
    std::vector<ElementRef> members;
    for (;;) {
        // Each removal shortens the list, so the next member to take is again the first. Its
        // reference is kept before DREMOV, and dropped again on failure so that the list names
        // only members really taken out.
        if (!move_down(kDbDirectionFromStart, 1)) break;
        members.push_back(current_reference());
        return_up();
        DREMOV();
        if (db_last_error() != 0) {
            db_clear_error();
            members.pop_back();
            break;
        }
    }
    int32_t climbed = 0;
    CRETUR(climbed);
    int32_t state = 0;
    int32_t before = 0;
    // The place in the owner's list is noted before the deletion, and DFIND returns to the element
    // there so that DDELET works on it.
    DLOCN(state, before);
    DFIND(kDbDirectionFromStart, before);
    DDELET();
    if (db_last_error() != 0) {
        // The kernel keeps the element (another stack holds it): it gets
        // its members back and keeps its type.
        db_clear_error();
        DGOTO(element);
        for (const ElementRef& member : members) DINSER(kDbDirectionFromEnd, member);
        // The records would have been used by COPTO2 below; with the change given up they are
        // deleted here.
        for (int32_t record : records) HDLTEL(record);
        db_clear_error();
        status = kKernelRefused;
        return;
    }
    int32_t after = 0;
    DLOCN(state, after);
    // If the place is 3 before and after, a following member has moved up into it, and creating
    // backward puts the new element third again. If the place differs, the element goes to the end
    // of the list; a negative state puts it at the start.
    const int32_t direction = state < 0     ? kDbDirectionFromStart
                              : state == 0 && after == before ? kDbDirectionBackward
                                                             : kDbDirectionFromEnd;
    // The old reference is used again, so references to the element held elsewhere still lead to
    // it.
    DCRTRF(direction, new_type, element);
    db_clear_error();
    DGOTO(element);
    // Inserting at the end in the order of removal restores the old order of the members.
    for (const ElementRef& member : members) {
        DINSER(kDbDirectionFromEnd, member);
        db_clear_error();
    }
    // The values and rules can be written only now that an element of the new type exists to take
    // them.
    for (int32_t record : records) COPTO2(record);
    DBEFOR();
    db_clear_error();
    // The change of type is announced last, when members, values and rules are in place.
    SCPUT(element, new_type, kTypeAttribute);
}

}  // namespace krv
