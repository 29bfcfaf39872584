/*
 * Keeps one list of variable-length records per kind and gives access to single attributes in
 * them. A caller turns a number into a position with prn_find, then reads or writes through
 * prn_get and prn_set, which look up the word in the attribute map. make_prn_lists has to run
 * first, since the lists live in the shared driver state and new PRNs are copied from its record
 * 8192.
 */
#include "graphics/kernel/driver/prn_tables.h"

#include <array>
#include <span>

#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Per kind, the word of attributes 1 to 14 (-1 none).
constexpr std::array<std::array<int32_t, prn_attribute::kCount>, kPrnKinds> kAttributeMap{{
    {2, -1, -1, -1, -1, -1, -1, 3, -1, 4, 5, 6, 8, 7},
    {2, -1, -1, -1, -1, -1, 3, -1, 4, -1, 5, 6, 8, 7},
    {2, 3, 5, 4, -1, -1, -1, -1, 6, -1, 7, 8, 10, 9},
    {2, -1, -1, -1, -1, 1, -1, -1, -1, -1, -1, -1, -1, -1},
}};

// The lowest and highest value of attributes 1 to 14 (0, 0: not checked).
constexpr std::array<std::array<int32_t, 2>, prn_attribute::kCount> kRanges{{
    {0, 0}, {1, 11}, {1, 8191}, {1, 8191}, {0, 0}, {1, 8191}, {1, 8}, {1, 3}, {1, 8191}, {1, 8191},
    {0, 0}, {0, 0}, {0, 0}, {0, 0},
}};

// The first word of the record must equal its size, since it is what leads from one record to the
// next.
void add_record(int32_t list, std::vector<int32_t> record) {
    HADDIA(list, HQLNIR(list) + 1, record, static_cast<int32_t>(record.size()));
}

}  // namespace

int32_t prn_word_of(int32_t kind, int32_t attribute) {
    if (kind < 1 || kind > kPrnKinds || attribute < 1 || attribute > prn_attribute::kCount) return -1;
    return kAttributeMap[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(attribute - 1)];
}

bool prn_value_in_range(int32_t attribute, int32_t value) {
    // Unknown attributes pass as well, so a caller has to check with prn_word_of whether the kind
    // has the attribute. A width of 11 passes, 12 fails and 8192 passes as a name.
    if (value >= 8192 || attribute < 1 || attribute > prn_attribute::kCount) return true;
    const auto& range = kRanges[static_cast<std::size_t>(attribute - 1)];
    if (range[0] == 0 && range[1] == 0) return true;
    return value >= range[0] && value <= range[1];
}

int32_t prn_list(int32_t kind) {
    if (kind < 1 || kind > kPrnKinds) return 0;
    return canvas_driver().prns[static_cast<std::size_t>(kind - 1)];
}

int32_t prn_find(int32_t kind, int32_t prn) {
    const int32_t list = prn_list(kind);
    int32_t position = 0;
    // List 0 stands for an unknown kind and is not searched.
    if (list == 0 || !GKRFND(list, 0, 1, prn, position)) return 0;
    return position;
}

int32_t prn_get(int32_t kind, int32_t position, int32_t attribute) {
    const int32_t word = prn_word_of(kind, attribute);
    if (word < 0 || position < 1) return 0;
    const std::span<const int32_t> words = HQIXIR(prn_list(kind));
    const auto at = static_cast<std::size_t>(position - 1);
    // The word is checked against the record's own length, not just the list's end; otherwise a
    // short record would give a word of the next one. The first test must come first, as it guards
    // the read of words[at].
    if (at >= words.size() || word >= words[at] || at + static_cast<std::size_t>(word) >= words.size()) return 0;
    return words[at + static_cast<std::size_t>(word)];
}

void prn_set(int32_t kind, int32_t position, int32_t attribute, int32_t value) {
    const int32_t word = prn_word_of(kind, attribute);
    if (word < 0 || position < 1) return;
    const int32_t length = HGETI1(prn_list(kind), position);
    // Only a word inside the record is written and its length stays, so positions held by callers
    // remain good.
    if (word < length) HPUTI1(prn_list(kind), position + word, value);
}

std::vector<int32_t> prn_record(int32_t kind, int32_t position) {
    const int32_t list = prn_list(kind);
    if (list == 0 || position < 1) return {};
    const int32_t length = HGETI1(list, position);
    // The result is a copy, so redefine_prn can change its number and insert it into the same
    // list.
    std::vector<int32_t> record(static_cast<std::size_t>(std::max(length, 0)));
    HGETIA(list, position, record, length);
    return record;
}

void make_prn_lists() {
    CanvasDriverState& d = canvas_driver();
    d.last_pen = {-32767, -32767};
    const int32_t area = kernel_state().area;
    for (int32_t& list : d.prns) HCRTEL(area, 0, 0, list);
    // The words follow the attribute map. For TEXT that is length 9, number, colour 2, quality 1,
    // no boxing, then pen, prepared, invisible and background at 0. The two records start at
    // positions 1 and 10.
    for (int32_t n : {8192, 8193}) {
        add_record(d.prns[0], {9, n, 2, 1, kNoEntry, 0, 0, 0, 0});
        add_record(d.prns[1], {9, n, 2, 3, 8196, 0, 0, 0, 0});
    }
    for (int32_t n : {8192, 8193, 8194}) add_record(d.prns[2], {11, n, 2, 8192, 8192, kNoEntry, kNoEntry, 0, 0, 0, 0});
    add_record(d.prns[3], {5, 8192, 6, 1, 2});
    add_record(d.prns[3], {5, 8194, 6, 8192, 0});
    add_record(d.prns[3], {5, 8195, 6, 8192, 0});
}

void unprepare_prns_where(const std::function<bool(int32_t kind, int32_t position)>& test) {
    // FILL is left out because its map has no prepared word.
    for (int32_t kind = kTextPrn; kind <= kLinearPrn; ++kind) {
        const int32_t list = prn_list(kind);
        if (list == 0) continue;
        const int32_t words = HQLNIR(list);
        int32_t position = 1;
        while (position <= words) {
            const int32_t length = HGETI1(list, position);
            // A length below 1 would keep the walk on the same spot for ever. The test must not
            // resize records, since the list's size is read once before the loop.
            if (length < 1) break;
            if (test(kind, position)) prn_set(kind, position, prn_attribute::kPrepared, 0);
            position += length;
        }
    }
}

}  // namespace krv
