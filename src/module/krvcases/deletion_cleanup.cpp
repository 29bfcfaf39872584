// What other elements keep about an element that is deleted or moved away:
// a branch's head and tail references and the identifiers of its route
// points name the component no longer, and the line owners' membership
// tables lose the element and everything below it.
#include <algorithm>
#include <array>
#include <vector>

#include "database/access/intersection_lists.h"
#include "database/changes/access_control.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/line_tables.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "language/values/element_identifiers.h"
#include "module/creation_cascade.h"
#include "module/krvcases/plug_support.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kHeadReference = name_code("HREF");
constexpr int32_t kTailReference = name_code("TREF");
// Attachments mark places on a branch and are no part of its route.
constexpr int32_t kNotOnTheRoute = name_code("ATTA");
// The status ROUCMO answers when the changed list no longer fits and its tail is dropped.
constexpr int32_t kListCut = 555;
// A compiled identifier whose found element does not stay current.
constexpr int32_t kKeepCurrent = 2;
// These item codes end a compiled identifier and tell how the words before them are to be read.
constexpr int32_t kReferenceItem = 3;
constexpr int32_t kNameItem = 4;
constexpr int32_t kHeadItem = 13;
// The room offered for a name, counted in words of the buffer.
constexpr std::size_t kLongestName = 1000;

// The type is kept beside the reference so that neighbour() can pass over attachments without
// going back to the database.
struct BranchMember {
    ElementRef reference{};
    int32_t type = 0;
};

// The branch's members, in order; the branch is current.
std::vector<BranchMember> branch_members() {
    std::vector<BranchMember> members;
    for (int32_t n = 1; move_down(kDbDirectionFromStart, n); ++n) {
        members.push_back({current_reference(), current_element_type()});
        // Without the step back up, the next move_down would look below this member instead of
        // along the branch.
        if (!return_up()) break;
    }
    // The move that ends the loop fails by design, so any error it leaves is dropped here.
    db_clear_error();
    return members;
}

// The member next to the index on the route, before (step -1) or after
// (step 1); null when there is none.
ElementRef neighbour(const std::vector<BranchMember>& members, std::size_t index, int step) {
    // The index is signed so that a step of -1 from 0 ends the loop instead of wrapping round.
    // With an attachment at 1 among members 0 to 2, index 2 and step -1 give member 0; index 0 and
    // step -1 give null.
    for (auto i = static_cast<std::ptrdiff_t>(index) + step; i >= 0 && i < static_cast<std::ptrdiff_t>(members.size());
         i += step) {
        if (members[static_cast<std::size_t>(i)].type != kNotOnTheRoute) return members[static_cast<std::size_t>(i)].reference;
    }
    return {};
}

// The compiled identifier of the element: its name when it has one, else
// its reference; HEAD for none.
std::vector<int32_t> identifier_of(const ElementRef& element) {
    if (is_null_reference(element)) return {3, kKeepCurrent, kHeadItem};
    std::vector<int32_t> name(kLongestName, 0);
    int32_t length = static_cast<int32_t>(kLongestName);
    {
        const DB_StackGuard keep;
        if (go_to_reference(element)) DGTNTA(name_code("NAME"), name, length);
        // A name that cannot be read counts as no name, and the reference is used below.
        if (db_last_error() != 0) length = 0;
        db_clear_error();
    }
    // The block is its length, kKeepCurrent, the content and the item code. A reference (a, b)
    // becomes 5, 2, a, b, 3; a name of four words becomes 8, 2, the four words, 4, 4, where the
    // first of the last two is the name's length and the second kNameItem.
    std::vector<int32_t> block{0, kKeepCurrent};
    if (length > 0) {
        block.insert(block.end(), name.begin(), name.begin() + length);
        block.push_back(length);
        block.push_back(kNameItem);
    } else {
        block.insert(block.end(), {element[0], element[1], kReferenceItem});
    }
    // The length counts its own word, so it can be filled in only once the block is complete.
    block[0] = static_cast<int32_t>(block.size());
    return block;
}

// Whether the identifier that starts at the position (its length word)
// names the element.
bool names_element(IntersectionListIn list, int32_t position, const ElementRef& element) {
    // Positions count from 1, as list[0] holds the words in use. Both the position and the whole
    // identifier must lie within them before the subspan is taken: with 20 words in use, an
    // identifier of length 5 at position 18 would end at 22 and is turned down.
    const int32_t total = std::clamp(list[0], 0, kIntersectionListWords);
    if (position < 1 || position > total) return false;
    const int32_t length = list[static_cast<std::size_t>(position - 1)];
    if (length < 1 || position - 1 + length > total) return false;
    std::array<int32_t, 2> found{};
    int32_t type = 0;
    int32_t status = 0;
    IDEVST(list.subspan(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(length)), found, type, status);
    db_clear_error();
    // An identifier that IDEVST cannot resolve names nothing here, so it is left as it stands in
    // the route.
    return status == 0 && found == element;
}

// The route points' identifiers that name the element name the
// replacement instead; true when the list changed.
bool replace_in_route(IntersectionList list, const ElementRef& element, const std::vector<int32_t>& replacement) {
    bool changed = false;
    // Here p is the position, counted from 1, of an entry's length word; the first entry starts at
    // word 3. The end is read from list[0] on each round because a replacement changes it.
    for (int32_t p = 3; p < std::clamp(list[0], 0, kIntersectionListWords);) {
        const int32_t entry_length = list[static_cast<std::size_t>(p - 1)];
        // A length below 1 gives no way to the next entry, so the walk ends.
        if (entry_length < 1) break;
        for (const auto find : {QIPAFT, QIPLST}) {
            int32_t position = 0;
            int32_t status = 0;
            // The position is looked up afresh for each of the two identifiers, since replacing
            // the first can shift the second.
            find(p, list, position, status);
            if (status != 0 || !names_element(list, position, element)) continue;
            ROUCMO(list, position, p, replacement, status);
            changed = true;
        }
        // The length is read again because ROUCMO may have changed it, and it does not count its
        // own word. An entry at 3 with length 10 that loses two words now has length 8, so the
        // next one starts at 12, not 14.
        p += list[static_cast<std::size_t>(p - 1)] + 1;
    }
    return changed;
}

// A null value is put like any other and means the branch end has no component left to name.
// Whether the put was accepted is not passed on.
void put_reference(int32_t attribute, const ElementRef& value, const ElementRef& branch) {
    bool ok = false;
    BPUTF(attribute, value, branch, kBranchType, ok);
}

// The element and every element below it.
std::vector<ElementRef> hierarchy_of(const ElementRef& element) {
    std::vector<ElementRef> found;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return found;
    found.push_back(element);
    // One number for each level, the member to try next there, stands in for recursion. For an
    // element with members B and C the stack goes 1; 2, 1 at B; 2 back up; 3, 1 at C; 3; then
    // empty.
    std::vector<int32_t> next{1};
    while (!next.empty()) {
        if (move_down(kDbDirectionFromStart, next.back())) {
            found.push_back(current_reference());
            // The count must go up before the push, after which back() is the new level.
            ++next.back();
            next.push_back(1);
            continue;
        }
        next.pop_back();
        // Emptying the stack means the walk is back at the starting element, so there is no step
        // up to its owner.
        if (!next.empty() && !return_up()) break;
    }
    db_clear_error();
    return found;
}

// The line owner's membership tables: members, their names (packed, each
// name's length in words), and a value a line when the owner has them.
struct LineTables {
    // Entry i of members, lengths and values belongs to the same member. Its name has no index of
    // its own: it starts in names after the sum of the lengths before i.
    std::vector<ElementRef> members;
    std::vector<int32_t> names;
    std::vector<int32_t> lengths;
    std::vector<int32_t> values;
    // Tells an owner whose values are empty from one that holds none, for which write_tables must
    // not put them.
    bool has_values = false;
};

// Takes the elements out of the tables; true when any was in them.
bool remove_members(LineTables& t, const std::vector<ElementRef>& gone) {
    bool changed = false;
    // Going from the back, an erase moves only entries already dealt with, so the indices still to
    // come stay right.
    for (std::size_t i = t.members.size(); i-- > 0;) {
        if (std::find(gone.begin(), gone.end(), t.members[i]) == gone.end()) continue;
        changed = true;
        t.members.erase(t.members.begin() + static_cast<std::ptrdiff_t>(i));
        // The tables may be shorter than the member list, so each is changed only where it has an
        // entry i.
        if (i < t.lengths.size()) {
            // With lengths 2, 3, 1 and i = 1, the name starts at 2 and ends before 5, so words 2
            // to 4 go. The lengths entry is erased last because both bounds are worked out from
            // it.
            std::size_t start = 0;
            for (std::size_t j = 0; j < i; ++j) start += static_cast<std::size_t>(std::max(t.lengths[j], 0));
            const std::size_t end = std::min(t.names.size(), start + static_cast<std::size_t>(std::max(t.lengths[i], 0)));
            if (start < end) t.names.erase(t.names.begin() + static_cast<std::ptrdiff_t>(start), t.names.begin() + static_cast<std::ptrdiff_t>(end));
            t.lengths.erase(t.lengths.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (i < t.values.size()) t.values.erase(t.values.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return changed;
}

// Each table is put only if the one before was accepted, beginning with the members. A reference
// takes two words, yet the count given with them is of members, not words.
void write_tables(const LineTables& t, const ElementRef& owner, int32_t type) {
    std::vector<int32_t> words;
    for (const ElementRef& member : t.members) words.insert(words.end(), member.begin(), member.end());
    bool ok = false;
    BPUTFA(kLineMembers, words, static_cast<int32_t>(t.members.size()), owner, type, ok);
    if (ok) BPUTIA(kLineNames, t.names, static_cast<int32_t>(t.names.size()), owner, type, ok);
    if (ok) BPUTIA(kLineNameLengths, t.lengths, static_cast<int32_t>(t.lengths.size()), owner, type, ok);
    if (ok && t.has_values) BPUTIA(kLineValues, t.values, static_cast<int32_t>(t.values.size()), owner, type, ok);
}

}  // namespace

// Replaces one identifier inside an entry and closes or opens the gap. Both positions count from
// 1. With 30 words in use, an identifier of 5 at position 10 replaced by one of 3 moves the 16
// words after it down by two; the entry's length drops by 2 and list[0] becomes 28.
void ROUCMO(IntersectionList list, int32_t old_position, int32_t entry_position, std::span<const int32_t> identifier,
            int32_t& status) {
    const PlugTrace trace("krvcases/ROUCMO");
    status = 0;
    const int32_t total = std::clamp(list[0], 0, kIntersectionListWords);
    // An empty identifier or a position outside the used words leaves the list untouched, with
    // status 0.
    if (identifier.empty() || old_position < 1 || old_position > total || entry_position < 1 ||
        entry_position > total) {
        return;
    }
    // The clamp keeps a wrong length word from reaching past the words in use.
    const int32_t old_length = std::clamp(list[static_cast<std::size_t>(old_position - 1)], 0, total - old_position + 1);
    const auto new_length = static_cast<int32_t>(identifier.size());
    const int32_t difference = new_length - old_length;
    const int32_t rest_from = old_position - 1 + old_length;  // the first word after the old identifier
    int32_t new_total = total + difference;
    if (new_total > kIntersectionListWords) {
        new_total = kIntersectionListWords;
        status = kListCut;
    }
    // The rest is copied out first, because a longer identifier would overwrite its beginning
    // before it could be moved.
    std::vector<int32_t> rest(list.begin() + rest_from, list.begin() + total);
    // The words left for the rest after the new identifier; when the list is cut, this is what
    // drops its tail.
    const int32_t room = std::max(new_total - (old_position - 1 + new_length), 0);
    std::copy_n(identifier.begin(), std::min(new_length, kIntersectionListWords - old_position + 1),
                list.begin() + old_position - 1);
    std::copy_n(rest.begin(), std::min(static_cast<int32_t>(rest.size()), room),
                list.begin() + old_position - 1 + new_length);
    list[static_cast<std::size_t>(entry_position - 1)] += difference;
    list[0] = new_total;
}

// Must run while the component is still in its branch, since its replacements come from the member
// order. The head reference goes to the route member before it, the tail reference to the one
// after, and route identifiers to the one before, or to HEAD when there is none.
void SCROUC(std::span<const int32_t, 2> element, int32_t /*type*/) {
    const PlugTrace trace("krvcases/SCROUC");
    const ElementRef component{element[0], element[1]};
    const DB_StackGuard keep;
    // A component that does not stand directly in a branch has no route to mend.
    if (!go_to_reference(component) || !go_to_reference(current_owner()) || current_element_type() != kBranchType) {
        db_clear_error();
        return;
    }
    const ElementRef branch = current_reference();
    const std::vector<BranchMember> members = branch_members();
    const auto at = std::find_if(members.begin(), members.end(),
                                 [&](const BranchMember& m) { return m.reference == component; });
    if (at == members.end()) return;
    const auto index = static_cast<std::size_t>(at - members.begin());
    const ElementRef before = neighbour(members, index, -1);
    ElementRef held{};
    if (read_reference(kHeadReference, held) && held == component) put_reference(kHeadReference, before, branch);
    if (read_reference(kTailReference, held) && held == component) {
        put_reference(kTailReference, neighbour(members, index, 1), branch);
    }
    db_clear_error();
    // RDINCO and WRINCO are given no element, so the branch has to be current for them.
    if (!go_to_reference(branch)) return;
    std::array<int32_t, kIntersectionListWords> list{};
    int32_t status = 0;
    RDINCO(list, status);
    if (status != 0) return;
    // The list is written back only when some identifier in it was replaced.
    if (replace_in_route(list, component, identifier_of(before))) WRINCO(list, status);
    db_clear_error();
}

// Needs the element still in place with its members: the line owner is found from it, and
// hierarchy_of gathers everything below it for removal.
void SCLREM(std::span<const int32_t, 2> element, int32_t type) {
    const PlugTrace trace("krvcases/SCLREM");
    const ElementRef gone_element{element[0], element[1]};
    const DB_StackGuard keep;
    if (!go_to_reference(gone_element)) return db_clear_error();
    if (type == kLineOwnerType) {
        // A line owner with no owner chain lists nothing above it.
        if (is_null_reference(current_owner())) return db_clear_error();
    }
    if (!go_to_line_owner(gone_element, true)) return db_clear_error();
    const ElementRef owner = current_reference();
    const int32_t owner_type = current_element_type();
    LineTables tables;
    if (!read_line_members(tables.members)) return;
    tables.names = read_line_words(kLineNames);
    tables.lengths = read_line_words(kLineNameLengths);
    {
        // One word is enough to learn whether the owner has values. Error 23 counts as having
        // them, just like a clean read; with any other error the values are neither read nor
        // written.
        std::array<int32_t, 1> probe{};
        int32_t count = 1;
        DGETIA(kLineValues, probe, count);
        tables.has_values = db_last_error() == 0 || db_last_error() == 23;
        db_clear_error();
    }
    if (tables.has_values) tables.values = read_line_words(kLineValues);
    // When neither the element nor anything below it is listed, nothing is put.
    if (!remove_members(tables, hierarchy_of(gone_element))) return;
    const bool checking = DACOFF();
    write_tables(tables, owner, owner_type);
    // Access control comes back on only if DACOFF found it on, so a caller such as VKRVDL that has
    // already turned it off keeps it off.
    if (checking) DACON();
    db_clear_error();
}

}  // namespace krv
