// RCONSTRAINT COPY: another branch's constraints for the current branch.
// Each constraint's reference and last components are named again by the
// current branch's member of the same type at the same place, so the copy
// refers to this branch's own components; the current branch keeps its
// empty list unless every constraint could be re-expressed.
#include <algorithm>
#include <array>
#include <vector>

#include "database/access/intersection_lists.h"
#include "database/changes/krvdblib/counted_finds.h"
#include "database/changes/member_positions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "language/values/element_identifiers.h"
#include "piping/router/router/constraint_work.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv::route_constraints {
namespace {

using Words = std::vector<int32_t>;

constexpr int32_t kTargetHasConstraints = 581;
constexpr int32_t kSourceHasNone = 582;
constexpr int32_t kNoSuchMember = 583;
constexpr std::size_t kMemberNameRoom = 120;

// The identifiers that name the branch and its owning branch whatever the
// branch is.
const Words kBranchItself{3, 2, 13};
const Words kOwningBranch{4, 2, kBranchType, 6};

struct Copy {
    ElementRef target{};
    ElementRef source{};
};

// The identifier the current branch's matching member goes by; false,
// refused, when there is none.
bool re_expressed(const Copy& copy, const Words& identifier, Words& out) {
    if (identifier == kBranchItself || identifier == kOwningBranch) {
        out = identifier;
        return true;
    }
    go_to_reference(copy.source);
    ElementRef element{};
    int32_t type = 0;
    int32_t status = 0;
    IDEVST(identifier, element, type, status);
    if (status != 0) return refuse(status);
    if (!of_the_branch(copy.source, element)) return refuse_element(kNotOfTheBranch, element);
    if (element == copy.source) {
        out = kBranchItself;
        return true;
    }
    go_to_reference(element);
    const int32_t type_word = current_type_word();
    const int32_t place = ITYPOS(element, type_word);
    go_to_reference(copy.target);
    bool found = false;
    if (place > 0) ELFDTY(type_word, kDbDirectionFromStart, place, 0, found);
    if (!found) return refuse_element(kNoSuchMember, copy.source);
    const ElementRef member = current_reference();
    std::array<int32_t, kMemberNameRoom> name{};
    // The length goes in as the room and comes back as the name's.
    int32_t length = static_cast<int32_t>(kMemberNameRoom);
    DGTNTA(kElementNameAttribute, name, length);
    if (db_last_error() != 0) length = 0;
    db_clear_error();
    go_to_reference(copy.target);
    if (length > 0 && length <= static_cast<int32_t>(kMemberNameRoom)) {
        out = {length + 4, 2};
        out.insert(out.end(), name.begin(), name.begin() + length);
        out.insert(out.end(), {length, 4});
    } else {
        out = {5, 2, member[0], member[1], 3};
    }
    return true;
}

// Replaces the item at the offset (from the entry's length word) of the
// entry by the new identifier, keeping the entry's length word true.
void replace_item(Words& entry, std::size_t offset, const Words& identifier) {
    const auto old_words = static_cast<std::size_t>(entry[offset]);
    entry.erase(entry.begin() + static_cast<std::ptrdiff_t>(offset),
                entry.begin() + static_cast<std::ptrdiff_t>(offset + old_words));
    entry.insert(entry.begin() + static_cast<std::ptrdiff_t>(offset), identifier.begin(), identifier.end());
    entry[0] = static_cast<int32_t>(entry.size()) - 1;
}

// Where a field of entry i lies in the source list, as an offset from the
// entry's length word; 0 when the entry has no such field.
using FieldFinder = void (*)(int32_t, IntersectionListIn, int32_t&, int32_t&);
std::size_t field_offset(IntersectionListIn list, int32_t entry_at, FieldFinder find) {
    int32_t at = 0;
    int32_t status = 0;
    find(entry_at, list, at, status);
    return status == 0 ? static_cast<std::size_t>(at - entry_at) : 0;
}

// Constraint i of the source, its components re-expressed; false, refused,
// when one cannot be.
bool copied_entry(const Copy& copy, int32_t i, Words& entry) {
    go_to_reference(copy.source);
    std::array<int32_t, kIntersectionListWords> list{};
    int32_t position = 0;
    int32_t status = 0;
    QIPCOU(i, list, position, status);
    if (status != 0) return refuse(status);
    const auto from = list.begin() + (position - 1);
    entry.assign(from, from + list[static_cast<std::size_t>(position - 1)] + 1);
    const bool plane = entry.size() > 1 && entry[1] == intersection::kPlane;
    // The last component first: it lies behind the reference component,
    // whose replacement would move it.
    if (plane) {
        if (const std::size_t last = field_offset(list, position, QIPLST); last != 0) {
            const Words old(entry.begin() + static_cast<std::ptrdiff_t>(last),
                            entry.begin() + static_cast<std::ptrdiff_t>(last) + entry[last]);
            Words renamed;
            if (!re_expressed(copy, old, renamed)) return false;
            replace_item(entry, last, renamed);
        }
    }
    if (const std::size_t after = field_offset(list, position, QIPAFT); after != 0) {
        const Words old(entry.begin() + static_cast<std::ptrdiff_t>(after),
                        entry.begin() + static_cast<std::ptrdiff_t>(after) + entry[after]);
        Words renamed;
        if (!re_expressed(copy, old, renamed)) return false;
        replace_item(entry, after, renamed);
    }
    return true;
}

bool copied(const Copy& copy, std::array<int32_t, kIntersectionListWords>& list) {
    go_to_reference(copy.source);
    int32_t count = 0;
    int32_t status = 0;
    QIPNUM(count, status);
    if (status != 0) return refuse(status);
    if (count == 0) return refuse_element(kSourceHasNone, copy.source);
    list.fill(0);
    int32_t written = 2;
    for (int32_t i = 1; i <= count; ++i) {
        Words entry;
        if (!copied_entry(copy, i, entry)) return false;
        if (static_cast<int32_t>(entry.size()) > kIntersectionListWords - written) return refuse(kListFull);
        std::copy(entry.begin(), entry.end(), list.begin() + written);
        written += static_cast<int32_t>(entry.size());
    }
    list[0] = written;
    list[1] = count;
    return true;
}

}  // namespace

void copy_constraints(ConstraintWork& work) {
    int32_t count = 0;
    int32_t status = 0;
    QIPNUM(count, status);
    if (status != 0) {
        refuse(status);
        return;
    }
    if (count > 0) {
        refuse_element(kTargetHasConstraints, work.branch);
        return;
    }
    Words code;
    Copy copy{work.branch, {}};
    int32_t type = 0;
    if (!command_identifier(code, copy.source, type)) return;
    if (type != kBranchType) {
        refuse(kWrongType);
        return;
    }
    const bool done = copied(copy, work.list);
    go_to_reference(work.branch);
    if (done) store(work);
}

}  // namespace krv::route_constraints
