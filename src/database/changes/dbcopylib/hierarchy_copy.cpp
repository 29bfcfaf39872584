// Copies of whole hierarchies: onto an existing element, as new members at
// the end of another element's list, or next to each selected element. The
// walk runs on the kernel's current-element stack, so a deep hierarchy costs
// no recursion; each copy is entered in the copy map as it is made.
#include <array>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/changes/dbcopylib/copy_lists.h"
#include "database/changes/dbcopylib/copy_map.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/dbscroutines/veto_tests.h"
#include "database/changes/element_copies.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/user_change_entries.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// These numbers reach the caller through status, except that copy_member sends kNotCreated
// straight to MOLMES and lets the walk go on.
constexpr int32_t kContainerTypes = 701;
constexpr int32_t kNotCreated = 702;
constexpr int32_t kModuleRefuses = 703;
constexpr int32_t kOntoOwnMember = 708;
constexpr int32_t kTargetHasMembers = 10031;
constexpr int32_t kGroupTarget = 10039;
constexpr int32_t kOtherKind = 10217;
constexpr int32_t kGroupType = 956212;
constexpr int32_t kContainerType = 784843;
constexpr int32_t kLineOwnerType = 779672;
constexpr int32_t kLinkedContextType = 886835;
constexpr int32_t kLockAttribute = 750558;
constexpr int32_t kPrimaryMembersCode = 7548568;
constexpr int32_t kMembersCode = kDbListMembers;
constexpr int32_t kSelectionEntryWords = 3;

// Carries the rename texts unchanged down to COPRNM. The spans only borrow the caller's words, so
// those must stay alive until the copy is finished.
struct Texts {
    std::span<const int32_t> old_text;
    int32_t old_length;
    std::span<const int32_t> new_text;
    int32_t new_length;
};

// What has to be known of an element after the kernel has moved off it. The type goes to LGCREA
// and COPATT, the creation type to DCREAT, and the two are kept apart because they need not be the
// same.
struct Member {
    ElementRef reference;
    int32_t type;
    int32_t creation;
    bool primary;
};

// Reads the kernel's current element, so the caller must be standing on the member it wants.
Member current_member() {
    return {current_reference(), current_element_type(), creation_type(), logical_is_set(kDbSettingPrimary)};
}

// The current element's members in list order; the element stays current.
std::vector<ElementRef> members_here() {
    std::vector<ElementRef> members;
    // The first step goes to the start of the list; after the climb back, a step forward goes on
    // from the member just left. The step that finds no further member ends the loop, and the
    // error it may leave is cleared below.
    for (int32_t direction = kDbDirectionFromStart; move_down(direction, 1); direction = kDbDirectionForward) {
        members.push_back(current_reference());
        if (!return_up()) break;
    }
    db_clear_error();
    return members;
}

// The group's members listed in the copy too, which then lists the same
// elements.
void list_group_members(CopyElement group, CopyElement copy) {
    // The members are gathered before the first DINSER because inserting needs the copy as the
    // current element. Inserting at the end keeps their order, and clearing the error after each
    // lets the rest follow when one is refused.
    DGOTO(group);
    const std::vector<ElementRef> members = members_here();
    DGOTO(copy);
    for (const ElementRef& member : members) {
        DINSER(kDbDirectionFromEnd, member);
        db_clear_error();
    }
}

// Creates an element of the member's creation type in the current element's
// list in the direction, if the module lets it; the new element's reference,
// or the null reference.
ElementRef create_copy_of(const Member& m, int32_t direction) {
    // The module is asked before the kernel, so a refusal creates nothing. After a good DCREAT the
    // new element is the current one, which is how its reference is read.
    if (!LGCREA(m.type)) return {0, 0};
    DCREAT(direction, m.creation);
    if (db_last_error() != 0) {
        db_clear_error();
        return {0, 0};
    }
    return current_reference();
}

// The copy of one member met by the walk, below the copy of its owner;
// false when it could not be made (its hierarchy is then left out).
bool copy_member(const Member& m, CopyElement source, CopyElement target, int32_t rules, int32_t rename,
                 const Texts& t, int32_t& status) {
    // walk_on continues from the member, so the member must be current again on return, although
    // the work below goes to the new owner and to the copy.
    const DB_StackGuard back_to_member;
    std::array<int32_t, 2> owner = current_owner();
    std::array<int32_t, 2> new_owner{};
    // Members directly below a source that is not in the map go below the target. A deeper member
    // finds its owner's copy in the map, since the walk goes below a member only when its copy was
    // made.
    if (!copy_map_find(owner, new_owner)) new_owner = {target[0], target[1]};
    (void)source;
    DGOTO(new_owner);
    const ElementRef made = db_last_error() == 0 ? create_copy_of(m, kDbDirectionFromEnd) : ElementRef{0, 0};
    db_clear_error();
    if (is_null_reference(made)) {
        // The failure is reported for this member and status is left alone; the false answer makes
        // the walk pass over what lies below it.
        MRSREF(1, m.reference);
        MOLMES(kNotCreated);
        return false;
    }
    COPATT(m.reference, m.type, made, m.type, 0, rules, 0, status);
    if (is_set(rename)) COPRNM(m.reference, made, t.old_text, t.old_length, t.new_text, t.new_length);
    // Entered before the walk goes below this member, whose own members look up their new owner
    // here. Phase 2 later reads the same pairs to redirect references.
    copy_map_insert(m.reference, made);
    if (m.type == kGroupType) list_group_members(m.reference, made);
    return true;
}

// The next element of the depth-first walk below the top (depth 0), not
// going below the current element when descend is false; false at the end.
bool walk_on(bool descend, int32_t& depth) {
    if (descend && move_down(kDbDirectionFromStart, 1)) {
        ++depth;
        return true;
    }
    while (depth > 0) {
        if (!return_up()) return false;
        --depth;
        if (move_down(kDbDirectionForward, 1)) {
            ++depth;
            return true;
        }
    }
    return false;
}

// The tests on identity, ancestry and type come before any change. With copy_top set, the source's
// own values are copied too and the target must have no members; without it, the copies are added
// after the members already there.
void copy_hierarchy(const Texts& t, CopyElement source, int32_t source_type, CopyElement target,
                    int32_t target_type, int32_t rules, int32_t copy_top, int32_t rename, int32_t rename_top,
                    int32_t& status) {
    status = 0;
    if (same_element(source, target)) {
        status = kSameElement;
        return;
    }
    // A target inside the source would receive copies in the very hierarchy being walked, and the
    // walk would run into them.
    if (ISANCE(source, target)) {
        status = kOntoOwnMember;
        return;
    }
    const bool container = source_type == kGroupType || source_type == kContainerType ||
                           target_type == kGroupType || target_type == kContainerType;
    // When a group or container type is on either side, both sides must have the same type: group
    // onto group passes, group onto anything else ends with kContainerTypes.
    if (container && source_type != target_type) {
        status = kContainerTypes;
        return;
    }
    DGOTO(target);
    if (is_set(copy_top)) {
        if (move_down(kDbDirectionFromStart, 1)) {
            status = kTargetHasMembers;
            return;
        }
        COPATT(source, source_type, target, target_type, 0, rules, 0, status);
        // A failure on the top element ends the copy before any member is made.
        if (status != 0) return;
        // The top has a rename switch of its own: COPALL passes 0 so that an existing target keeps
        // its name, while COPMEM and COPADJ pass -1 because their top is itself a new copy.
        if (is_set(rename) && is_set(rename_top)) {
            COPRNM(source, target, t.old_text, t.old_length, t.new_text, t.new_length);
        }
    }
    if (source_type == kGroupType) {
        list_group_members(source, target);
        return;
    }
    // The walk counts its depth from the current element, so it must start on the source, whatever
    // COPATT and COPRNM made current.
    DGOTO(source);
    int32_t depth = 0;
    for (bool more = walk_on(true, depth); more;) {
        const Member m = current_member();
        const bool made = copy_member(m, source, target, rules, rename, t, status);
        // Below a member that could not be copied there is no owner for further copies, and a
        // group's members were already listed by copy_member; in both cases the walk goes on to
        // the next member.
        more = walk_on(made && m.type != kGroupType, depth);
    }
    db_clear_error();
}

// CLIMB looks for an owner of the type and leaves status 0 when it finds one; the guard keeps the
// caller's position.
bool lies_below(CopyElement element, int32_t type) {
    const DB_StackGuard kept;
    DGOTO(element);
    int32_t status = 0;
    CLIMB(type, status);
    db_clear_error();
    return status == 0;
}

int32_t members_check_code(bool primary) { return primary ? kPrimaryMembersCode : kMembersCode; }

}  // namespace

// Does the first phase alone. Redirecting references needs COPPH2 afterwards, with COPINI before
// the first copy, as COPALL does around its call.
void COPHIE(CopyElement source, int32_t source_type, CopyElement target, int32_t target_type, int32_t rules,
            int32_t copy_top, int32_t rename, int32_t rename_top, std::span<const int32_t> old_text,
            int32_t old_length, std::span<const int32_t> new_text, int32_t new_length, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPHIE");
    copy_hierarchy({old_text, old_length, new_text, new_length}, source, source_type, target, target_type, rules,
                   copy_top, rename, rename_top, status);
}

// Copies a hierarchy onto an existing element and then finishes it: references, rules,
// notifications and, on request, the link to the source. Status stays 0 when either element cannot
// be reached or BTSELE refuses, so 0 alone does not tell that a copy was made.
void COPALL(CopyElement source, int32_t source_type, CopyElement target, int32_t target_type, int32_t rules,
            int32_t rename, int32_t finish, std::span<const int32_t> old_text, int32_t old_length,
            std::span<const int32_t> new_text, int32_t new_length, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPALL");
    const DB_StackGuard kept;
    status = 0;
    DGOTO(target);
    if (db_last_error() != 0) return db_clear_error();
    if (!BTSELE(kCopyOntoCode, true)) return;
    const int32_t target_creation = creation_type();
    DGOTO(source);
    if (db_last_error() != 0) return db_clear_error();
    const int32_t source_creation = creation_type();
    // The creation types read from the elements are compared, not the types passed in. Both go
    // into the message slots that belong to kOtherKind.
    if (target_creation != source_creation) {
        MRSHSH(1, target_creation);
        MRSHSH(2, source_creation);
        status = kOtherKind;
        return;
    }
    if (!LGCOPY(target_type, source, source_type)) {
        MRSREF(1, source);
        status = kModuleRefuses;
        return;
    }
    // A linked copy needs the finish switch, two elements of kLineOwnerType, and a source below
    // kLinkedContextType while the target is not. Its tie attribute is then pointed at the source
    // by COPCON, and the target is locked at the end.
    const bool linked = is_set(finish) && target_type == kLineOwnerType && source_type == kLineOwnerType &&
                        lies_below(source, kLinkedContextType) && !lies_below(target, kLinkedContextType);
    const int32_t link = linked ? -1 : 0;
    COPINI();
    SCICOP(target, target_type);
    COPHIE(source, source_type, target, target_type, rules, -1, rename, 0, old_text, old_length, new_text,
           new_length, status);
    if (status != 0) return;
    COPPH2(link);
    // Nothing here enters the pair of source and target in the map, so phase 2 does not come to
    // it; its references and rules are handled by these two calls.
    COPCON(source, target, link);
    COPRUL(source, target);
    DGOTO(target);
    SCACOP(target, target_type, source);
    USCHNG(target, 0);
    // The copy refuses a target that already has members, so for anything but a group the members
    // found now are the ones just made.
    for (const ElementRef& member : members_here()) USCREA(member);
    if (is_set(finish)) {
        SARXAL(target);
        if (linked) {
            DGOTO(target);
            LOCKTR(-1, kAnyElementType);
            bool ok = false;
            BPUTL(kLockAttribute, 0, target, target_type, ok);
        }
    }
    db_clear_error();
}

// First counts from 1, and smaller values are taken as 1. First 2 with count 3 takes members 2, 3
// and 4; a negative count takes all from first to the end of the list.
void COPMEM(CopyElement source, int32_t source_type, CopyElement target, int32_t target_type, int32_t first,
            int32_t count, int32_t rules, int32_t rename, std::span<const int32_t> old_text, int32_t old_length,
            std::span<const int32_t> new_text, int32_t new_length, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPMEM");
    const DB_StackGuard kept;
    (void)source_type;
    status = 0;
    if (target_type == kGroupType) {
        status = kGroupTarget;
        return;
    }
    DGOTO(source);
    if (db_last_error() != 0) return db_clear_error();
    // The members are listed before anything is created, so copies added to the target cannot join
    // the list, even when the target is the source itself.
    std::vector<Member> members;
    bool primary = true;
    if (move_down(kDbDirectionFromStart, std::max(first, 1))) {
        do {
            members.push_back(current_member());
            // One member that is not primary is enough to have the whole set checked under
            // kMembersCode.
            primary = primary && members.back().primary;
        } while ((count < 0 || static_cast<int32_t>(members.size()) < count) && return_up() &&
                 move_down(kDbDirectionForward, 1));
    }
    db_clear_error();
    DGOTO(target);
    if (!BTSELE(members_check_code(primary), true)) return;
    COPINI();
    const Texts t{old_text, old_length, new_text, new_length};
    for (const Member& m : members) {
        // Creating and copying the previous member moved the current element, so the target is
        // made current again for each.
        DGOTO(target);
        if (!LGCREA(m.type)) {
            status = kCopyRefusedPartWay;
            // Leaves the loop rather than the routine, so that copies already made still go
            // through phase 2.
            break;
        }
        DCREAT(kDbDirectionFromEnd, m.creation);
        if (db_last_error() != 0) {
            db_clear_error();
            MRSREF(1, m.reference);
            status = kNotCreated;
            break;
        }
        const ElementRef made = current_reference();
        SCMCRE(made, m.type);
        // Entered before its hierarchy is copied, so that phase 2 also redirects references to
        // this member itself.
        copy_map_insert(m.reference, made);
        copy_hierarchy(t, m.reference, m.type, made, m.type, rules, -1, rename, -1, status);
        DGOTO(made);
        SCMCOP(made, m.type, m.reference);
    }
    // Run once after the last member, so that references between two copied members are redirected
    // whichever of them was copied first.
    COPPH2(0);
    db_clear_error();
}

// All entries share one copy map and one phase 2, so references between selected elements lead to
// the copies. An entry that cannot be copied does not stop the ones after it.
void COPADJ(int32_t list, int32_t count, int32_t rules, int32_t rename, std::span<const int32_t> old_text,
            int32_t old_length, std::span<const int32_t> new_text, int32_t new_length) {
    const RoutineTrace<kLibrariesFlag> trace("dbcopylib/COPADJ");
    const DB_StackGuard kept;
    const Texts t{old_text, old_length, new_text, new_length};
    COPINI();
    // One selected element copied next to itself; false when it was not.
    const auto copy_next_to_itself = [&](CopyElement element) {
        DGOTO(element);
        if (db_last_error() != 0) {
            db_clear_error();
            return false;
        }
        // Read before CRETUR climbs to the owner. The climb leaves the owner's list at this
        // member, so creating forward puts the copy right behind it.
        const Member m = current_member();
        int32_t climbed = 0;
        CRETUR(climbed);
        if (climbed != 0 || !BTSELE(members_check_code(m.primary), true)) {
            db_clear_error();
            return false;
        }
        const ElementRef made = create_copy_of(m, kDbDirectionForward);
        if (is_null_reference(made)) return false;
        SCMCRE(made, m.type);
        copy_map_insert(m.reference, made);
        int32_t status = 0;
        copy_hierarchy(t, m.reference, m.type, made, m.type, rules, -1, rename, -1, status);
        DGOTO(made);
        SCMCOP(made, m.type, m.reference);
        db_clear_error();
        return true;
    };
    for (int32_t entry = 0; entry < count; ++entry) {
        std::array<int32_t, kSelectionEntryWords> words{};
        // Words are numbered from 1: entry 0 takes words 1 to 3, entry 2 takes words 7 to 9. The
        // first two are the reference, the third is the type.
        HGETIA(list, entry * kSelectionEntryWords + 1, words, kSelectionEntryWords);
        const ElementRef element{words[0], words[1]};
        const int32_t type = words[2];
        if (type == kImpliedTubeType) continue;
        if (type != kGroupType) {
            copy_next_to_itself(element);
            continue;
        }
        // A group stands for its members, each copied next to itself in
        // its real owner's list.
        DGOTO(element);
        const std::vector<ElementRef> members = db_last_error() == 0 ? members_here() : std::vector<ElementRef>{};
        db_clear_error();
        for (const ElementRef& member : members) {
            // A failure ends this group, but the next selected entry is still handled.
            if (!copy_next_to_itself(member)) break;
        }
    }
    COPPH2(0);
    db_clear_error();
}

}  // namespace krv
