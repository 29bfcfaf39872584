// Reference lists: triples of words in a memory-area element, searched in
// blocks so that a long list costs one word transfer per 50 entries.
#include "system/memory/reference_lists.h"

#include <algorithm>
#include <array>
#include <limits>

#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int64_t kEntryWords = 3;
constexpr int64_t kBlockEntries = 50;

using Entry = std::array<int32_t, kEntryWords>;

Entry entry_of(std::span<const int32_t, 2> reference, int32_t third) {
    return {reference[0], reference[1], third};
}

// A word position for the manager; one outside its range is passed on as the
// nearest position it refuses, so that the manager reports it (BOD or EOD).
int32_t word_position(int64_t position) {
    if (position < 1) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::min<int64_t>(position, std::numeric_limits<int32_t>::max()));
}

// The words of entries first..first + n - 1 lie in the element.
bool entries_present(int32_t elmnt, int64_t first, int64_t n) {
    return HQEXST(elmnt) && first >= 1 && (first - 1 + n) * kEntryWords <= HQLNIR(elmnt);
}

// The number of the first of the first count entries equal to the triple, 0
// when none is. A list the element does not hold is reported by the manager
// and searched no further.
int32_t find_entry(int32_t elmnt, int32_t count, const Entry& wanted) {
    std::array<int32_t, kBlockEntries * kEntryWords> block{};
    for (int64_t first = 1; first <= count; first += kBlockEntries) {
        const int64_t n = std::min<int64_t>(kBlockEntries, int64_t{count} - first + 1);
        const bool present = entries_present(elmnt, first, n);
        HGETIA(elmnt, word_position((first - 1) * kEntryWords + 1), block,
               static_cast<int32_t>(n * kEntryWords));
        if (!present) return 0;
        for (int64_t i = 0; i < n; ++i) {
            const int32_t* e = block.data() + i * kEntryWords;
            if (e[2] == wanted[2] && e[0] == wanted[0] && e[1] == wanted[1]) {
                return static_cast<int32_t>(first + i);
            }
        }
    }
    return 0;
}

// Writes the triple as entry number; true when it is now in the element.
bool put_entry(int32_t elmnt, int64_t number, const Entry& entry) {
    HPUTIA(elmnt, word_position((number - 1) * kEntryWords + 1), entry,
           static_cast<int32_t>(kEntryWords));
    return entries_present(elmnt, number, 1);
}

}  // namespace

void REFAD2(int32_t elmnt, int32_t& count, std::span<const int32_t, 2> reference, int32_t third) {
    const RoutineTrace<kGeneralCommandsFlag> trace("misc/REFAD2");
    const Entry entry = entry_of(reference, third);
    if (find_entry(elmnt, count, entry) != 0) return;
    if (put_entry(elmnt, int64_t{count} + 1, entry)) ++count;
}

void REFAD3(int32_t elmnt, int32_t& count, std::span<const int32_t, 2> reference, int32_t third) {
    const RoutineTrace<kGeneralCommandsFlag> trace("misc/REFAD3");
    if (put_entry(elmnt, int64_t{count} + 1, entry_of(reference, third))) ++count;
}

void REFADD(int32_t elmnt, std::span<const int32_t, 2> reference, int32_t third, bool& added) {
    const RoutineTrace<kGeneralCommandsFlag> trace("misc/REFADD");
    added = false;
    const int32_t count = HQLNIR(elmnt) / static_cast<int32_t>(kEntryWords);
    const Entry entry = entry_of(reference, third);
    if (find_entry(elmnt, count, entry) != 0) return;
    added = put_entry(elmnt, int64_t{count} + 1, entry);
}

int32_t INSPLL(int32_t elmnt, int32_t count, std::span<const int32_t, 2> reference, int32_t third) {
    const RoutineTrace<kGeneralCommandsFlag> trace("misc/INSPLL");
    return find_entry(elmnt, count, entry_of(reference, third));
}

}  // namespace krv
