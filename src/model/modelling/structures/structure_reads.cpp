/*
 * Reads attribute sizes, reference arrays and member lists from the element the kernel stands on.
 * An array is kept as flat words, so entry i lies at words 2i and 2i+1, and read_entries fills
 * that storage directly before trimming it. members_of only adds the move to an element, under a
 * guard, to the walk of members_of_current.
 */
#include "model/modelling/structures/structure_reads.h"

#include <algorithm>

#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "system/text/name_codes.h"

namespace krv::structures {
namespace {

constexpr int32_t kSizeProperty = name_code("SIZE");
constexpr int32_t kAbsentAttribute = 18;

}  // namespace

bool value_count(int32_t attribute, int32_t& count) {
    int32_t status = 0;
    count = 0;
    ATAINT(attribute, kSizeProperty, count, status);
    // A count of 0 fails too, so true means at least one value.
    return status == 0 && count > 0;
}

ElementRef ReferenceEntries::entry(int32_t index) const {
    if (index < 0 || index >= count()) return kNullRef;
    const auto at = 2 * static_cast<std::size_t>(index);
    return {words_[at], words_[at + 1]};
}

void ReferenceEntries::set(int32_t index, std::span<const int32_t, 2> value) {
    if (index < 0) return;
    // Setting index 4 in a list of 2 resizes it to 5, leaving entries 2 and 3 null.
    if (index >= count()) resize(index + 1);
    const auto at = 2 * static_cast<std::size_t>(index);
    words_[at] = value[0];
    words_[at + 1] = value[1];
}

void ReferenceEntries::resize(int32_t count) { words_.resize(2 * static_cast<std::size_t>(std::max(count, 0)), 0); }

int32_t ReferenceEntries::find(std::span<const int32_t, 2> value) const {
    for (int32_t i = 0; i < count(); ++i) {
        if (same_reference(entry(i), value)) return i;
    }
    return -1;
}

bool read_entries(int32_t attribute, int32_t room, ReferenceEntries& entries, bool absent_is_empty) {
    std::vector<int32_t>& words = entries.storage();
    words.assign(2 * static_cast<std::size_t>(std::max(room, 0)), 0);
    int32_t count = room;
    DGETFA(attribute, words, count);
    const int32_t error = db_last_error();
    if (error != 0) {
        db_clear_error();
        words.clear();
        // The words are already emptied, so a failed read leaves no stale entries behind.
        return absent_is_empty && error == kAbsentAttribute;
    }
    // With room 480 and 3 entries read, the storage shrinks from 960 words to 6.
    entries.resize(std::clamp(count, 0, room));
    return true;
}

std::vector<ElementRef> members_of_current() {
    std::vector<ElementRef> members;
    for (int32_t number = 1; move_down(kDbDirectionFromStart, number); ++number) {
        members.push_back(current_reference());
        // Each number counts from the owner, so the kernel must be back there before the next step
        // down.
        if (!return_up()) break;
    }
    // The walk ends by failing to step past the last member; the error of that is dropped here.
    db_clear_error();
    return members;
}

std::vector<ElementRef> members_of(std::span<const int32_t, 2> element) {
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return {};
    return members_of_current();
}

}  // namespace krv::structures
