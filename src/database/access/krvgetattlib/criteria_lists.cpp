// Criteria lists: their entries, trusting no length word, and their text.
#include "database/access/krvgetattlib/criteria_lists.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "database/access/getattlib/getter_statuses.h"
#include "database/access/routing_rules.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "query/selection_text.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace routing {

// The list is walked in groups: a length L, which counts itself, L - 1 further selection words,
// then one priority word. Words of 8, 3, a, b, 201, 2, c, 202 give two entries, of length 3 at
// index 1 and length 2 at index 5. The caller must leave words unchanged while it uses the
// entries, and must ignore any entries left behind by a false return.
bool read_criteria(std::vector<int32_t>& words, std::vector<CriteriaEntry>& entries) {
    entries.clear();
    words = read_integers(kCriteria, kListRoom);
    db_clear_error();
    if (words.empty() || words[0] == 0) return true;
    // Word 1 counts the words used, itself included.
    const int32_t used = words[0];
    // Once this holds, an index below used is also inside words, so the loop needs to check
    // against used alone.
    if (used < 0 || used > static_cast<int32_t>(words.size())) return false;
    // A group needs at least a length and a priority word, so a single word left at the end is
    // passed over without failing the list.
    for (int32_t at = 1; at + 1 < used;) {
        const int32_t length = words[static_cast<std::size_t>(at)];
        // The priority word follows the selection inside the used words.
        if (length < 1 || length > used - at - 1) return false;
        entries.push_back({std::span<const int32_t>(words).subspan(static_cast<std::size_t>(at),
                                                                   static_cast<std::size_t>(length)),
                           words[static_cast<std::size_t>(at + length)]});
        at += length + 1;
    }
    return true;
}

}  // namespace routing

void QROSRU(std::span<const int32_t, 2> element, std::span<int32_t> text, int32_t& length, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/QROSRU");
    using namespace routing;
    length = 0;
    status = 0;
    const DB_StackGuard keep;
    int32_t hard_type = 0;
    if (go_to_reference(element)) DGETI(kDbSettingHardType, hard_type);
    db_clear_error();
    // An element that cannot be reached leaves hard_type at 0 and goes through this same test.
    if (std::find(kCarriers.begin(), kCarriers.end(), hard_type) == kCarriers.end()) {
        status = kUnusable;
        return;
    }
    std::vector<int32_t> words;
    std::vector<CriteriaEntry> entries;
    if (!read_criteria(words, entries)) {
        status = kUnusable;
        return;
    }
    // Text beyond the smaller of the two rooms is dropped without a status, and length never
    // passes it.
    const std::size_t room = std::min<std::size_t>(text.size(), static_cast<std::size_t>(kGetterTextRoom));
    auto add = [&](std::string_view part) {
        for (const char c : part) {
            if (static_cast<std::size_t>(length) >= room) return;
            text[static_cast<std::size_t>(length++)] = static_cast<unsigned char>(c);
        }
    };
    if (entries.empty()) {
        add("Unset");
        return;
    }
    std::array<char, kSelectionTextRoom> printed{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        int32_t printed_length = 0;
        ATTRTX(entries[i].selection, printed, printed_length, status);
        // The text of the entries before the failing one stays in place, with length counting it.
        if (status != 0) return;
        if (i > 0) add("\n");
        // Any priority word other than 201 prints as LOW, not just 202.
        add(entries[i].priority == kHighPriority ? "HIGH " : "LOW ");
        // The clamp keeps the view inside printed whatever length comes back.
        add(std::string_view(printed.data(), static_cast<std::size_t>(
                                                 std::clamp(printed_length, 0, static_cast<int32_t>(printed.size())))));
    }
}

}  // namespace krv
