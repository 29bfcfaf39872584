/*
 * Finds tube entries and changes their tube ids, either by walking the part list or through
 * TubeEntryIndex, which reads the list once and keeps two maps: the first handle for a kind and
 * element, and the list places for a tube id. Both ways write the new id into the entries
 * themselves; the index also moves its places, so that a later renumbering finds them. The check
 * tuples lie in the same list after the last entry and are blanked in place.
 */
#include "drawings/spool/prtnum/part_entry_reads.h"

#include <algorithm>
#include <iterator>

#include "drawings/spool/prtnum/number_check.h"
#include "drawings/spool/prtnum/numbering_trace.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

int32_t entry_handle(int32_t i) { return HGETI1(numbering_lists().part_list, i); }

bool is_tube_kind(int32_t kind) { return kind == kPartTube || kind == kPartHeadTube; }

void trace_renumbered(int32_t old_id, int32_t new_id) {
    if (numbering_debug_level() <= 1) return;
    MTRINT("Part Number: ", old_id, false);
    MTRINT(" is now Part Number: ", new_id, true);
}

}  // namespace

bool find_tube_entry(int32_t kind, const std::array<int32_t, 2>& element, int32_t& tube_id, int32_t& bore) {
    const int32_t count = numbering_record().entry_count;
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t entry = entry_handle(i);
        if (HGETI1(entry, entry_word::kKind) != kind) continue;
        if (HGETI1(entry, entry_word::kElement) != element[0] || HGETI1(entry, entry_word::kElement + 1) != element[1])
            continue;
        tube_id = HGETI1(entry, entry_word::kTubeId);
        bore = HGETI1(entry, entry_word::kTubeBore);
        return true;
    }
    return false;
}

void renumber_tube(int32_t old_id, int32_t bore, int32_t new_id) {
    if (old_id == new_id) return;
    const int32_t count = numbering_record().entry_count;
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t entry = entry_handle(i);
        if (HGETI1(entry, entry_word::kTubeId) != old_id) continue;
        const int32_t kind = HGETI1(entry, entry_word::kKind);
        // Word 1 of the other kinds is only a provisional id, so an equal value there must not be
        // renumbered.
        if (kind != kPartTube && kind != kPartHeadTube) continue;
        // A bore of 0 or more narrows the change to entries of that bore; with -1 the whole id
        // moves.
        if (bore >= 0 && HGETI1(entry, entry_word::kTubeBore) != bore) continue;
        HPUTI1(entry, entry_word::kTubeId, new_id);
        trace_renumbered(old_id, new_id);
    }
}

std::size_t TubeEntryIndex::KeyHash::operator()(const Key& key) const {
    const auto word = [](int32_t value) { return static_cast<std::size_t>(static_cast<uint32_t>(value)); };
    // Going through uint32_t keeps a negative word from filling the upper half with sign bits.
    // Keys that still collide are told apart by operator==.
    return (word(key.element0) * 0x9E3779B97F4A7C15ULL) ^ (word(key.element1) << 3) ^ word(key.kind);
}

TubeEntryIndex::TubeEntryIndex() {
    const int32_t count = numbering_record().entry_count;
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t entry = entry_handle(i);
        const int32_t kind = HGETI1(entry, entry_word::kKind);
        const Key key{kind, HGETI1(entry, entry_word::kElement), HGETI1(entry, entry_word::kElement + 1)};
        // try_emplace leaves a handle already held, so for a repeated kind and element the first
        // entry in list order answers, as in find_tube_entry.
        first_.try_emplace(key, entry);
        // Places are added in rising order, which the merge in renumber relies on. Only tube kinds
        // get in, so renumber needs no kind test.
        if (is_tube_kind(kind)) by_tube_[HGETI1(entry, entry_word::kTubeId)].push_back(i);
    }
}

bool TubeEntryIndex::find(int32_t kind, const std::array<int32_t, 2>& element, int32_t& tube_id,
                          int32_t& bore) const {
    const auto found = first_.find(Key{kind, element[0], element[1]});
    if (found == first_.end()) return false;
    // Read from the entry and not from the map, so an id changed since the index was built is
    // seen.
    tube_id = HGETI1(found->second, entry_word::kTubeId);
    bore = HGETI1(found->second, entry_word::kTubeBore);
    return true;
}

void TubeEntryIndex::renumber(int32_t old_id, int32_t bore, int32_t new_id) {
    if (old_id == new_id) return;
    const auto held = by_tube_.find(old_id);
    if (held == by_tube_.end()) return;
    std::vector<int32_t> kept;
    std::vector<int32_t> moved;
    // Example: id 5 holds places 2, 4 and 7 with bores 50, 80 and 50. Renumbering 5 to 9 for bore
    // 50 keeps 4 under id 5 and moves 2 and 7; if id 9 already held 3, its list becomes 2, 3, 7.
    for (const int32_t place : held->second) {
        const int32_t entry = entry_handle(place);
        if (bore >= 0 && HGETI1(entry, entry_word::kTubeBore) != bore) {
            kept.push_back(place);
            continue;
        }
        HPUTI1(entry, entry_word::kTubeId, new_id);
        trace_renumbered(old_id, new_id);
        moved.push_back(place);
    }
    // Leaving here when no bore matched keeps new_id from gaining an empty list.
    if (moved.empty()) return;
    if (kept.empty()) {
        by_tube_.erase(held);
    } else {
        held->second = std::move(kept);
    }
    // Comes after the last use of held, because adding new_id can rehash the map and make that
    // iterator invalid.
    std::vector<int32_t>& joined = by_tube_[new_id];
    std::vector<int32_t> merged;
    merged.reserve(joined.size() + moved.size());
    std::merge(joined.begin(), joined.end(), moved.begin(), moved.end(), std::back_inserter(merged));
    joined = std::move(merged);
}

bool& tube_entries_indexed() {
    static bool indexed = true;
    return indexed;
}

void drop_check_tuples(int32_t attribute, int32_t number, const std::array<int32_t, 2>& element) {
    const int32_t list = numbering_lists().part_list;
    const int32_t length = HQLNIR(list);
    // The tuples start right after the last entry handle: with 3 entries the first has its
    // attribute at place 4, its number at 5 and its element at 6 and 7. A tuple cut short by the
    // end of the list is not read.
    for (int32_t at = numbering_record().entry_count + 1; at + kCheckTupleWords - 1 <= length;
         at += kCheckTupleWords) {
        if (HGETI1(list, at) != attribute || HGETI1(list, at + 1) != number) continue;
        if (HGETI1(list, at + 2) != element[0] || HGETI1(list, at + 3) != element[1]) continue;
        // Only the element is zeroed. The tuple keeps its place, so the steps to later tuples
        // still fit, and the loop goes on to blank further matches.
        HPUTI1(list, at + 2, 0);
        HPUTI1(list, at + 3, 0);
    }
}

}  // namespace krv
