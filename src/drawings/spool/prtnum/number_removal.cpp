/*
 * Walks the elements that a numbering covers and clears their part numbers or spool data. PRTSCN
 * picks its route by the identified element's type and makes each element current before calling
 * the routine; PRTCLR takes no argument and works on the current element, so it can serve as that
 * routine. What is cleared depends on shared state set beforehand: a mode above 0 in the numbering
 * record selects part numbers, otherwise a spool removal flag above 0 selects spool data, and with
 * neither no number or text is put.
 */
#include "drawings/spool/prtnum/number_removal.h"

#include <array>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/access/krvgetattlib/keyed_roles.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/numbering_services.h"
#include "drawings/spool/prtnum/spool_membership.h"
#include "drawings/spool/spool_store.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {

constexpr int32_t kMemberTextLength = 121;
constexpr int32_t kUnusableMember = 615;

// On failure the kernel error is cleared, so that a later test of db_last_error does not take it
// for its own.
bool go_to(const std::array<int32_t, 2>& element) {
    DGOTO(element);
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

// The element, then every element below it, depth first in member order.
void walk_below(const std::array<int32_t, 2>& element, NumberingVisit routine) {
    const DB_StackGuard keep;
    if (!go_to(element)) return;
    routine();
    // The routine may have left another element current, and all_members reads the current one, so
    // the element is gone to again. Its members are listed only after the routine has run on it.
    if (!go_to(element)) return;
    for (const ElementRef& member : keyed::all_members()) walk_below(member, routine);
}

// Each word carries one character, so the codes 47, 80, 49, 32 give "/P1", the trailing blank
// dropped. A failed read gives an empty name, which the caller treats like a name that finds
// nothing.
std::string member_name(const ElementRef& member) {
    std::array<int32_t, kMemberTextLength> codes{};
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(member, CGETTY(member), numbering_names::kMemberText, 0, codes, length, status);
    std::string name;
    if (status != 0) return name;
    for (int32_t i = 0; i < std::min(length, kMemberTextLength); ++i) {
        name.push_back(static_cast<char>(codes[static_cast<std::size_t>(i)]));
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

void walk_list_members(const std::array<int32_t, 2>& list, NumberingVisit routine) {
    using namespace numbering_names;
    std::vector<ElementRef> members;
    {
        const DB_StackGuard keep;
        if (go_to(list)) members = keyed::all_members();
    }
    for (const ElementRef& member : members) {
        const std::string text = member_name(member);
        std::array<int32_t, 2> named{};
        if (!text.empty()) {
            // A name without its slash is given one, so P1 and /P1 are both looked up as /P1.
            MDENCO(text.front() == '/' ? text : "/" + text, named);
            if (db_last_error() != 0) {
                db_clear_error();
                named = {};
            }
        }
        // An empty or unknown name leaves the zero reference, whose type is taken as 0 without a
        // lookup. That type is refused below, and the loop goes on with the next member.
        const int32_t type = named == std::array<int32_t, 2>{} ? 0 : CGETTY(named);
        if (type != kPipe && type != kBranch) {
            MRSREF(1, member);
            MRSNCH(1, text, -1);
            ERROR(kBoltingModule, kUnusableMember, true);
            continue;
        }
        walk_below(named, routine);
    }
}

// The branches come from the drawing's reference list, not from its members. When that list cannot
// be read, the drawing alone has been visited.
void walk_spool_drawing(const std::array<int32_t, 2>& drawing, NumberingVisit routine) {
    using namespace numbering_names;
    {
        const DB_StackGuard keep;
        if (!go_to(drawing)) return;
        routine();
    }
    std::array<int32_t, 2 * kMaxSpoolBranches> references{};
    int32_t count = 0;
    int32_t status = 0;
    GATREF(drawing, kSpoolDrawing, kSpoolBranchList, 1, kMaxSpoolBranches, kBranch, references, count, status);
    if (status != 0) return;
    for (int32_t i = 0; i < std::min(count, kMaxSpoolBranches); ++i) {
        // Each reference takes two words, so i = 2 reads words 4 and 5.
        const auto at = static_cast<std::size_t>(2 * i);
        walk_below({references[at], references[at + 1]}, routine);
    }
}

void put_zero(int32_t attribute, const ElementRef& element, int32_t type) {
    bool ok = false;
    BPUTI(attribute, 0, element, type, ok);
    if (ok) return;
    MRSHSH(1, attribute);
    MRSREF(1, element);
    ERROR(kNumberingModule, 296, true);
}

void put_empty_text(int32_t attribute, const ElementRef& element, int32_t type) {
    const std::array<int32_t, 1> empty{0};
    bool ok = false;
    BPUTTX(attribute, empty, 0, element, type, ok);
    if (ok) return;
    MRSHSH(1, attribute);
    MRSREF(1, element);
    ERROR(kNumberingModule, 296, true);
}

// Twenty zeros first, so that the array loses its values even where an empty
// array is not written.
void clear_array(int32_t attribute, const ElementRef& element, int32_t type) {
    const std::array<int32_t, kMaxBoltItems> zeros{};
    int32_t count = kMaxBoltItems;
    PRTPTA(attribute, element, type, zeros, count);
    count = 0;
    PRTPTA(attribute, element, type, zeros, count);
}

// One call clears one kind of data, never both, because the spool flag is looked at only when the
// mode is 0 or below. For a spool drawing ABPDEL is called in either case, even with the flag at
// 0.
void clear_owner_numbers(const NumberingRecord& record, const ElementRef& element, int32_t type) {
    using namespace numbering_names;
    if (record.mode > 0) {
        put_zero(kHighestNumber, element, type);
    } else if (spool_removal_flag() > 0) {
        put_zero(kHighestSpool, element, type);
    }
    if (type == kSpoolDrawing) ABPDEL();
}

void clear_branch(const NumberingRecord& record, const ElementRef& element, int32_t type) {
    using namespace numbering_names;
    // Under a drawing at most the head tube number goes, and only if PRTMEM accepts the branch.
    // The branch's own highest number stays, since a run on a drawing keeps its highest number on
    // the drawing itself.
    const bool drawing = record.identified_type == kSpoolDrawing;
    if (record.mode > 0) {
        if (drawing) {
            if (PRTMEM(type)) PRTPTN(kHeadTubeNumber, element, type, 0);
            return;
        }
        PRTPTN(kHeadTubeNumber, element, type, 0);
        put_zero(kHighestNumber, element, type);
        clear_array(kBoltNumbers, element, type);
    } else if (spool_removal_flag() > 0 && !drawing) {
        put_zero(kHighestSpool, element, type);
        put_empty_text(kHeadSpoolText, element, type);
    }
}

void clear_component(const NumberingRecord& record, const ElementRef& element, int32_t type) {
    using namespace numbering_names;
    if (record.mode <= 0) {
        // Unlike a branch, a component loses its spool texts under a drawing as well.
        if (spool_removal_flag() > 0) {
            put_empty_text(kComponentSpoolText, element, type);
            put_empty_text(kTubeSpoolText, element, type);
        }
        return;
    }
    // Component and tube are tested separately, so one number can go while the other stays.
    if (record.identified_type == kSpoolDrawing) {
        if (PRTMEM(type)) PRTPTN(kComponentNumber, element, type, 0);
        if (PRTMEM(kTubeType)) PRTPTN(kTubeNumber, element, type, 0);
        return;
    }
    PRTPTN(kComponentNumber, element, type, 0);
    PRTPTN(kTubeNumber, element, type, 0);
    clear_array(kBoltNumbers, element, type);
    clear_array(kExtraNumbers, element, type);
}

}  // namespace

void PRTSCN(NumberingVisit routine) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTSCN");
    using namespace numbering_names;
    const NumberingRecord& record = numbering_record();
    // Element and type are copied before the walk, so a routine that changes the record cannot
    // redirect it.
    const std::array<int32_t, 2> element = record.identified_element;
    const int32_t type = record.identified_type;
    if (type == kSpoolDrawing) {
        walk_spool_drawing(element, routine);
    } else if (type == kListElement || type == kListGroup) {
        {
            // The list itself gets the routine here; its members lead to pipes and branches by
            // name, so the walk below never comes back to it.
            const DB_StackGuard keep;
            if (go_to(element)) routine();
        }
        walk_list_members(element, routine);
    } else {
        walk_below(element, routine);
    }
}

void PRTCLR() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTCLR");
    using namespace numbering_names;
    const NumberingRecord& record = numbering_record();
    ElementRef element{};
    int32_t type = 0;
    if (!read_reference(kOwnAttribute, element) || !read_integer(kTypeAttribute, type)) return;
    if (type == kSpoolDrawing || type == kListElement || type == kListGroup || type == kPipe) {
        clear_owner_numbers(record, element, type);
    } else if (type == kBranch) {
        clear_branch(record, element, type);
    } else if (IPCOMP(type) > 0) {
        clear_component(record, element, type);
    }
}

}  // namespace krv
