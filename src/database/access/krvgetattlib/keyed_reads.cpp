// Reads of the current element that the keyed-property routines share.
#include <algorithm>

#include "database/access/krvgetattlib/keyed_roles.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"

namespace krv::keyed {
namespace {

// A damaged list could hold more members than any real one; the walks stop
// there.
constexpr int32_t kMemberWalkLimit = 100000;

// Collects the members the first step and the following steps reach.
template <typename First, typename Next>
std::vector<ElementRef> walk_members(First first, Next next) {
    const DB_StackGuard guard;
    std::vector<ElementRef> members;
    first();
    // A step that reaches no member leaves an error, so the test comes before the member is
    // recorded. With no members at all, the first step ends the walk and the list is empty.
    for (int32_t n = 0; n < kMemberWalkLimit && db_last_error() == 0; ++n) {
        members.push_back(current_reference());
        // Back to the owner, so that the next step goes on from the member just recorded.
        DRETUR();
        if (db_last_error() != 0) break;
        next();
    }
    db_clear_error();
    return members;
}

}  // namespace

int32_t kind_word() {
    int32_t word = 0;
    // A kind that cannot be read and a word outside kKindWords both end as the default, so callers
    // see one of three values.
    if (!read_integer(kKind, word)) return kDefaultKind;
    return std::find(kKindWords.begin(), kKindWords.end(), word) != kKindWords.end() ? word : kDefaultKind;
}

std::vector<int32_t> read_expression(int32_t attribute) { return read_integers(attribute, kExpressionRoom); }

std::vector<ElementRef> read_holders() {
    std::array<int32_t, 2 * kHolderRoom> words{};
    // Goes in as the room, counted in references of two words, and comes back as the number held.
    // It is clamped before use because it bounds the indexing of words.
    auto count = static_cast<int32_t>(kHolderRoom);
    DGETFA(kHolders, words, count);
    const bool read = db_last_error() == 0;
    db_clear_error();
    std::vector<ElementRef> holders;
    if (!read) return holders;
    count = std::clamp(count, 0, static_cast<int32_t>(kHolderRoom));
    for (int32_t i = 0; i < count; ++i) {
        const ElementRef holder{words[2 * static_cast<std::size_t>(i)], words[2 * static_cast<std::size_t>(i) + 1]};
        if (!is_null_reference(holder)) holders.push_back(holder);
    }
    return holders;
}

std::vector<ElementRef> members_of(int32_t type) {
    return walk_members([type] { DFINDI(kDbDirectionFromStart, kTypeAttribute, type, type); },
                        [type] { DFINDI(kDbDirectionForward, kTypeAttribute, type, type); });
}

std::vector<ElementRef> all_members() {
    return walk_members([] { DFIND(kDbDirectionFromStart, 1); }, [] { DFIND(kDbDirectionForward, 1); });
}

bool member_with_key(int32_t key, ElementRef& found) {
    const DB_StackGuard guard;
    DFINDI(kDbDirectionFromStart, kKey, key, key);
    // The error must be sampled before it is cleared, as it is the sign that no member matched. In
    // that case found keeps its earlier value.
    const bool moved = db_last_error() == 0;
    db_clear_error();
    if (moved) found = current_reference();
    return moved && !is_null_reference(found);
}

}  // namespace krv::keyed
