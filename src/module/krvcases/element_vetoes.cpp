// The vetoes of changes to the hierarchy: creation, move into another
// owner, copy, deletion and the type of a new member.
#include <algorithm>
#include <array>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/element_changes.h"
#include "database/changes/krvdblib/line_tables.h"
#include "database/changes/member_positions.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "module/krvcases/change_vetoes.h"
#include "module/krvcases/veto_support.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

using Types = std::array<int32_t, 6>;

// Owners a negative primitive and an equipment primitive may not be made in.
constexpr Types kNoNegativeOwners{name_code("SITE"), name_code("ZONE"), name_code("EQUI"),
                                  name_code("SUBE"), name_code("STRU"), name_code("TMPL")};
constexpr std::array<int32_t, 5> kNoPrimitiveOwners{name_code("WORL"), name_code("SITE"), name_code("ZONE"),
                                                    name_code("PIPE"), name_code("BRAN")};
// The positive primitives that own negative ones of another type.
constexpr Types kNegativeOwners{name_code("EXTR"), name_code("REVO"), name_code("SLCY"),
                                name_code("POHE"), name_code("POLYHE"), name_code("TMPL")};

// The element that may not be deleted: the place of unused specifications.
constexpr int32_t kLimboType = name_code("SPEC");
constexpr std::string_view kLimboName = "/*LIMBOSPEC";

constexpr int32_t kLevelAttribute = name_code("DDEP");
constexpr int32_t kDeepestLevelAttribute = name_code("MAXD");
// The line owner's list of its members, whose change the write permission
// of the line owner covers.
constexpr int32_t kLineMembersAttribute = name_code("LCNFA");

constexpr int32_t kLineOwnerDeletion = 200;
constexpr int32_t kLineOwnerMove = 201;
constexpr int32_t kTemplatesTooDeep = 205;
constexpr int32_t kOwnDescendant = 206;
constexpr int32_t kHierarchyTooDeep = 208;
constexpr int32_t kTemplateMove = 211;
constexpr int32_t kOneTemplateHere = 214;
constexpr int32_t kOwnerRefused = 215;
constexpr int32_t kCreationProtected = 368;
constexpr int32_t kDeletionProtected = 369;
constexpr int32_t kMoveProtected = 370;
constexpr int32_t kLimboModule = 17;
constexpr int32_t kLimboKept = 45;

// The answer 1 lets a change go ahead and 0 vetoes it. The status argument is set to 0 by each
// veto, so a refusal is told by the return value alone.
int32_t allow() { return 1; }

// The current element's name; empty when it has none.
std::string name_of_current() {
    std::array<char, 128> field{};
    int32_t characters = 0;
    DGTNTS(name_code("NAME"), field, characters);
    const bool read = db_last_error() == 0;
    db_clear_error();
    if (!read) return {};
    // The clamp keeps the length within the 128 characters of the field, so a longer or negative
    // count cannot make the string read outside it.
    return std::string(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, field.size())));
}

// The owner refused for a new element of the type.
bool owner_refused(int32_t type, int32_t owner_type) {
    // The negative test comes first: a type for which both INCOMP and IECOMP are positive is
    // judged by the negative list alone.
    if (INCOMP(type) > 0) return one_of(owner_type, kNoNegativeOwners);
    if (IECOMP(type) > 0) return one_of(owner_type, kNoPrimitiveOwners);
    return false;
}

// The level of new_owner plus the levels below element's own: false when
// the hierarchy would reach the limit or a level cannot be read.
bool depth_fits(VetoElement new_owner, VetoElement element_or_owner, int32_t& level, bool& read) {
    int32_t own = 0;
    int32_t deepest = 0;
    // The reads stop at the first failure. The caller must look at read before it takes false to
    // mean too deep, since level may not have been filled.
    read = integer_of(new_owner, kLevelAttribute, level) && integer_of(element_or_owner, kLevelAttribute, own) &&
           integer_of(element_or_owner, kDeepestLevelAttribute, deepest);
    // With new_owner at level 3, the other element at level 5 and its deepest level 8, the result
    // is 3 + 8 - 5 = 6, which must stay below the limit; reaching the limit is already refused.
    return read && level + deepest - own < kDeepestHierarchy;
}

// The write permission of the element's line owner, when it is in a line set
// whose owner is not the one given.
bool line_owner_allows(VetoElement element, VetoElement kept_owner, int32_t number) {
    ElementRef line_owner{};
    int32_t count = 0;
    int32_t index = 0;
    if (!QLNSET(element, line_owner, count, index) || is_null_reference(line_owner)) return true;
    // A line set that belongs to the kept owner needs no further permission. A null kept_owner
    // exempts nothing here, because a null line owner has already returned above.
    if (line_owner == ElementRef{kept_owner[0], kept_owner[1]}) return true;
    const DB_StackGuard keep;
    // The permission is asked with the line owner as current element, hence the guard. A line
    // owner that cannot be reached counts as not allowed.
    const bool allowed = go_to_reference(line_owner) && BTSELE(kLineMembersAttribute, false);
    db_clear_error();
    if (allowed) return true;
    MRSREF(1, element);
    MRSREF(2, line_owner);
    refuse(number);
    return false;
}

}  // namespace

// Judges a creation from the current element, from which it climbs to the owner the new element
// would get. The protection test comes before the climb; the tests of owner, nesting, depth and
// templates come after it, since they are about that owner.
int32_t VDELCR(int32_t type, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELCR");
    status = 0;
    if (!change_permitted(type, -1)) return 0;
    if (protected_now(type)) {
        MRSHSH(1, type);
        return refuse(kCreationProtected);
    }
    const DB_StackGuard keep;
    if (!climb_to_creation_owner(type)) return 0;
    const ElementRef owner = current_reference();
    const int32_t owner_type = current_element_type();
    if (owner_refused(type, owner_type)) {
        MRSHSH(1, type);
        MRSHSH(2, owner_type);
        return refuse(kOwnerRefused);
    }
    // The 1 added stands for the new element itself, which has nothing beneath it yet. Reaching
    // kMostNestedLevels is allowed and only going past it is refused.
    if (type == kNestableType && !nesting_rules_lifted() &&
        levels_up(owner, kNestableType) + 1 > kMostNestedLevels) {
        MRSHSH(1, type);
        MRSINT(1, kMostNestedLevels);
        return refuse(kTooManyLevels);
    }
    int32_t depth = 0;
    ITTREE(depth);
    // The new element would stand one level below its owner, so an owner one level short of the
    // limit is already refused, the same edge as in depth_fits.
    if (depth + 1 >= kDeepestHierarchy) {
        MRSREF(1, owner);
        return refuse(kHierarchyTooDeep);
    }
    if (type == kTemplateType) {
        ElementRef standing{};
        if (type_at_or_above(owner, kTemplateType, standing)) {
            int32_t above = 0;
            int32_t inside = 0;
            int32_t message = 0;
            if (!LGTMPL(nesting_rules_lifted(), owner, ElementRef{}, above, inside, message)) {
                return message == 0 ? 0 : refuse(message);
            }
        }
        // An owner of the type kTemplateHomeType may hold several templates; another owner may
        // hold one. The owner is made current again because the search starts from the current
        // element.
        if (owner_type != kTemplateHomeType && go_to_reference(owner)) {
            DFINDI(kDbDirectionFromStart, kTypeAttribute, kTemplateType, kTemplateType);
            // The search answers through the error state: no error means that a template was
            // found. The state is cleared at once so that a search without a find leaves no error
            // behind.
            const bool found = db_last_error() == 0;
            db_clear_error();
            if (found) {
                MRSHSH(1, owner_type);
                return refuse(kOneTemplateHere);
            }
        }
    }
    db_clear_error();
    return allow();
}

// Judges a move with the new owner as current element on entry. Cheap and decisive tests come
// first: the same owner, then templates, then a move below itself, and after those the counts of
// levels and the line owner's permission.
int32_t VDELOR(VetoElement element, int32_t type, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELOR");
    status = 0;
    if (!change_permitted(type, -1)) return 0;
    if (protected_now(type)) {
        MRSHSH(1, type);
        return refuse(kMoveProtected);
    }
    const ElementRef new_owner = current_reference();
    ElementRef old_owner{};
    {
        // The inner block ends the guard before the tests go on, as the old owner can only be read
        // by going to the element.
        const DB_StackGuard keep;
        if (go_to_reference(element)) old_owner = current_owner();
        db_clear_error();
    }
    // A move within one owner changes no depth or nesting, so the remaining tests are passed over.
    if (old_owner == new_owner) return allow();
    if (type == kTemplateType && (type_of(old_owner) != kTemplateHomeType || type_of(new_owner) != kTemplateHomeType)) {
        return refuse(kTemplateMove);
    }
    // An element put below itself or its own descendant would cut its branch off from the
    // hierarchy and close it into a ring.
    if (new_owner == ElementRef{element[0], element[1]} || ISANCE(element, new_owner)) {
        MRSREF(1, element);
        return refuse(kOwnDescendant);
    }
    // Where a creation adds 1, a move adds the nested levels that the element brings along.
    if (type == kNestableType && !nesting_rules_lifted() &&
        levels_up(new_owner, kNestableType) + levels_down(element, kNestableType) > kMostNestedLevels) {
        MRSINT(1, kMostNestedLevels);
        MRSHSH(1, type);
        return refuse(kTooManyLevels);
    }
    ElementRef standing{};
    if (type_at_or_above(new_owner, kTemplateType, standing) && type_in_hierarchy(element, kTemplateType)) {
        int32_t above = 0;
        int32_t inside = 0;
        int32_t message = 0;
        if (!LGTMPL(nesting_rules_lifted(), new_owner, element, above, inside, message) ||
            above + inside > kMostTemplateLevels) {
            MRSREF(1, element);
            return refuse(kTemplatesTooDeep);
        }
    }
    int32_t level = 0;
    bool read = false;
    // The old owner is passed rather than the element, so the span counted includes the moved
    // element's own level. A level that cannot be read vetoes without a message.
    if (!depth_fits(new_owner, old_owner, level, read)) {
        if (!read) return 0;
        MRSREF(1, new_owner);
        return refuse(kHierarchyTooDeep);
    }
    ElementRef nearest_template{};
    // The answer is ignored on purpose of the next call: with no template above, the reference
    // stays as it is and line_owner_allows is given what it holds.
    type_at_or_above(new_owner, kTemplateType, nearest_template);
    if (!line_owner_allows(element, nearest_template, kLineOwnerMove)) return 0;
    return allow();
}

// Judges a copy into the current element. The type of the target is read from that element and the
// first argument is unused. The tests of depth, nesting and templates return 0 without setting a
// message of their own.
int32_t VDELCP(int32_t /*target_type*/, VetoElement source, int32_t source_type, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELCP");
    status = 0;
    if (!change_permitted(source_type, -1)) return 0;
    const ElementRef target = current_reference();
    const int32_t target_type = current_element_type();
    int32_t level = 0;
    bool read = false;
    if (!depth_fits(target, source, level, read)) return 0;
    if (!nesting_rules_lifted() && source_type == kNestableType && target_type == kNestableType) {
        // The target owner is counted as a move counts the new owner: the
        // copy stands as deep as the moved element would.
        if (levels_up(target, kNestableType) + levels_down(source, kNestableType) > kMostNestedLevels) return 0;
    }
    ElementRef standing{};
    if (type_at_or_above(target, kTemplateType, standing) && type_in_hierarchy(source, kTemplateType)) {
        int32_t above = 0;
        int32_t inside = 0;
        int32_t message = 0;
        if (!LGTMPL(nesting_rules_lifted(), target, source, above, inside, message)) return 0;
        // A template copied onto a template is not counted as a level of its own: with above 1 and
        // inside 2, the sum tested is 1 + 1 = 2.
        if (source_type == kTemplateType && target_type == kTemplateType) --inside;
        if (above + inside > kMostTemplateLevels) return 0;
    }
    return allow();
}

int32_t VDELDL(int32_t type, int32_t& status) {
    const VetoTrace trace("bclkrv/VDELDL");
    status = 0;
    if (!change_permitted(type, -1)) return 0;
    if (protected_now(type)) {
        MRSHSH(1, type);
        return refuse(kDeletionProtected);
    }
    if (type == kLimboType) {
        const std::string name = name_of_current();
        if (name.size() > kLimboName.size() && name.starts_with(kLimboName)) {
            ERROR(kLimboModule, kLimboKept, true);
            return 0;
        }
    }
    const ElementRef element = current_reference();
    // The null reference means that no line owner is exempt, where a move exempts the nearest
    // template above the new owner.
    if (!line_owner_allows(element, ElementRef{}, kLineOwnerDeletion)) return 0;
    return allow();
}

int32_t VDELLT(int32_t owner_type, int32_t resolved_type, int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("bclkrv/VDELLT");
    status = 0;
    if (!change_permitted(resolved_type, -1)) return 0;
    // An owner of the same type, or a member that is not negative, is allowed at once; only a
    // negative member in an owner of another type goes on to the list.
    if (owner_type == resolved_type || INCOMP(resolved_type) <= 0) return allow();
    return one_of(owner_type, kNegativeOwners) || IECOMP(owner_type) > 0 ? 1 : 0;
}

}  // namespace krv
