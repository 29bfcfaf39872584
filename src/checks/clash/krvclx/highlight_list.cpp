// The highlight list: word 1 the number of records, then records of eight
// words (reference, colour code, kind, length, three segment numbers).
#include <array>

#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/krvclx/highlight_list.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Keeps the highlight records as a flat run of words behind a count, and answers questions about
// them by scanning from the first record. Each access fetches the list through its handle, which
// is made anew with a count of zero when it is 0 or no longer exists, so no separate set-up call
// is needed. Records are numbered from 1, and their numbers hold only until an earlier record is
// removed.
int32_t list_element(int32_t& handle) {
    if (handle == 0 || !HQEXST(handle)) {
        HCRTEL(clash_area(), 1, 0, handle);
        HPUTI1(handle, 1, 0);
    }
    return handle;
}

// Word 1 is the count, so record 1 starts at word 2, record 2 at word 10 and record 3 at word 18.
// One past the count gives the place where highlight_append writes.
int32_t first_word(int32_t index) { return 2 + (index - 1) * kHighlightRecordWords; }

// The order here must match the positions highlight_record reads back.
std::array<int32_t, kHighlightRecordWords> words_of(const HighlightRecord& record) {
    return {record.reference[0], record.reference[1], record.code,           record.kind,
            record.length,       record.segments[0],  record.segments[1], record.segments[2]};
}

}  // namespace

ClashDisplayLists& clash_display_lists() {
    static ClashDisplayLists lists;
    return lists;
}

int32_t highlight_list() { return list_element(clash_display_lists().highlights); }

int32_t display_list() { return list_element(clash_display_lists().display); }

int32_t highlight_count() { return HGETI1(highlight_list(), 1); }

HighlightRecord highlight_record(int32_t index) {
    std::array<int32_t, kHighlightRecordWords> words{};
    HGETIA(highlight_list(), first_word(index), words, kHighlightRecordWords);
    return {{words[0], words[1]}, words[2], words[3], words[4], {words[5], words[6], words[7]}};
}

void highlight_append(const HighlightRecord& record) {
    const int32_t list = highlight_list();
    const int32_t count = HGETI1(list, 1);
    HPUTIA(list, first_word(count + 1), words_of(record), kHighlightRecordWords);
    HPUTI1(list, 1, count + 1);
}

void highlight_write(int32_t index, const HighlightRecord& record) {
    HPUTIA(highlight_list(), first_word(index), words_of(record), kHighlightRecordWords);
}

// Closes the gap, so each later record's index drops by one; a caller holding several indexes must
// remove the highest first.
void highlight_remove(int32_t index) {
    const int32_t list = highlight_list();
    HEXTIR(list, first_word(index), -kHighlightRecordWords);
    HPUTI1(list, 1, HGETI1(list, 1) - 1);
}

void highlight_clear() {
    const int32_t list = highlight_list();
    HLENIR(list, 1);
    HPUTI1(list, 1, 0);
}

// A negative code carries its colour number: -5 gives colour 5. Any other code that is not the
// obstruction one gives the clash colour.
int32_t clash_colour_of(int32_t code) {
    if (code < 0) return -code;
    return code == kObstructionColourCode ? kObstructionColour : kClashColour;
}

void CHLCOD(std::span<const int32_t, 2> reference, int32_t code, int32_t& state, int32_t& index,
            TubeLengthRecords& lengths) {
    state = kHighlightNotListed;
    index = 0;
    lengths = TubeLengthRecords{};
    const int32_t count = highlight_count();
    for (int32_t k = 1; k <= count; ++k) {
        const HighlightRecord record = highlight_record(k);
        if (record.reference[0] != reference[0] || record.reference[1] != reference[1]) continue;
        state = record.code == code ? kHighlightSameCode : kHighlightOtherCode;
        index = k;
        // A whole highlight settles the answer at once. A length record does not: the scan goes on
        // for the tube's other end, and index is left at the last one found.
        if (record.kind != kLengthAtEnd && record.kind != kLengthAtStart) return;
        state = kHighlightTubeLengths;
        // The kinds for the two ends must be 1 and 2, as they select slots 0 and 1 in the arrays.
        const auto slot = static_cast<std::size_t>(record.kind - 1);
        lengths.found[slot] = true;
        lengths.lengths[slot] = record.length;
        lengths.indexes[slot] = k;
        lengths.codes[slot] = record.code;
        if (lengths.found[0] && lengths.found[1]) return;
    }
}

bool clash_coloured(std::span<const int32_t, 2> reference) {
    int32_t state = 0;
    int32_t index = 0;
    TubeLengthRecords lengths;
    // The code passed does not matter here, since same code, other code and tube lengths all count
    // as coloured.
    CHLCOD(reference, 0, state, index, lengths);
    return state != kHighlightNotListed;
}

void AIDPCK(int32_t segment, std::span<int32_t, 2> reference) {
    // A first word of 0 tells the caller that no record holds the segment; the second word is then
    // left as it was.
    reference[0] = 0;
    const int32_t count = highlight_count();
    for (int32_t k = 1; k <= count; ++k) {
        const HighlightRecord record = highlight_record(k);
        for (const int32_t piece : record.segments) {
            if (piece == 0 || piece != segment) continue;
            // Length records carry the tube's negative first word, so negating it gives the
            // component the tube leaves.
            reference[0] = -record.reference[0];
            reference[1] = record.reference[1];
            return;
        }
    }
}

}  // namespace krv
