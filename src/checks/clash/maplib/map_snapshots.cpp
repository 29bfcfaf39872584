#include "checks/clash/maplib/map_snapshots.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/maplib/box_tree.h"
#include "checks/clash/maplib/spatial_map_keys.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"

namespace krv {
namespace {

constexpr int64_t kKeysABand = 100000000;

// The entries of one band, [first, end) of the snapshot's, and their boxes.
struct Band {
    std::size_t first = 0;
    std::size_t end = 0;
    BoxTree boxes;
};

struct Snapshot {
    bool usable = false;
    std::vector<MapSnapshotEntry> entries;
    std::vector<Band> bands;
};

struct SnapshotMemo {
    bool on = true;
    uint64_t changes = 0;
    std::map<int32_t, Snapshot> databases;
};

SnapshotMemo& snapshot_memo() {
    static SnapshotMemo memo;
    return memo;
}

int64_t band_of(int32_t key) {
    const int64_t k = key;
    return k >= 0 ? k / kKeysABand : -((-k + kKeysABand - 1) / kKeysABand);
}

// The whole table, as the band walks read it: from the lowest key on.
Snapshot read_snapshot(int32_t dbno) {
    Snapshot snapshot;
    snapshot.usable = true;
    const std::array<int32_t, 1> lowest{std::numeric_limits<int32_t>::min()};
    int32_t token = 0;
    DITSRC(dbno, clash_codes::kMapTable, lowest, 1, token);
    if (db_last_error() != 0) {
        db_clear_error();
        return snapshot;
    }
    for (;;) {
        MapSnapshotEntry entry;
        std::array<int32_t, 1> key{};
        int32_t key_count = 1;
        int32_t entry_count = kMapEntryWords;
        DITNXT(token, key, key_count, entry.element, entry.number, entry.words, entry_count);
        if (db_last_error() != 0) {
            db_clear_error();
            break;
        }
        entry.key = key[0];
        entry.word_count = std::clamp(entry_count, 0, kMapEntryWords);
        // A table not in its keys' order cannot have its ranges cut by key.
        if (!snapshot.entries.empty() && entry.key < snapshot.entries.back().key) snapshot.usable = false;
        snapshot.entries.push_back(entry);
    }
    if (!snapshot.usable) return snapshot;
    for (std::size_t first = 0; first < snapshot.entries.size();) {
        const int64_t band = band_of(snapshot.entries[first].key);
        std::size_t end = first;
        std::vector<std::pair<BoxTree::Box, int32_t>> boxes;
        for (; end < snapshot.entries.size() && band_of(snapshot.entries[end].key) == band; ++end) {
            const MapSnapshotEntry& entry = snapshot.entries[end];
            // An entry without its whole record is passed over by the check.
            if (entry.word_count < kMapEntryWords) continue;
            boxes.push_back({{entry.words[0], entry.words[1], entry.words[2], entry.words[3], entry.words[4],
                              entry.words[5]},
                             static_cast<int32_t>(end)});
        }
        Band& kept = snapshot.bands.emplace_back();
        kept.first = first;
        kept.end = end;
        kept.boxes.build(std::move(boxes));
        first = end;
    }
    return snapshot;
}

const Snapshot* snapshot_of(int32_t dbno) {
    SnapshotMemo& memo = snapshot_memo();
    if (!memo.on || db_memos_hidden_by_trace()) return nullptr;
    if (const uint64_t changes = db_change_total(); changes != memo.changes) {
        memo.databases.clear();
        memo.changes = changes;
    }
    auto kept = memo.databases.find(dbno);
    if (kept == memo.databases.end()) kept = memo.databases.emplace(dbno, read_snapshot(dbno)).first;
    return kept->second.usable ? &kept->second : nullptr;
}

int32_t grown(int32_t value, int64_t by) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(value) + by, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

bool map_entries_meeting(int32_t dbno, int32_t axis, int32_t level, int32_t from, int32_t to,
                         std::span<const std::array<int32_t, 6>> boxes, int32_t margin,
                         std::vector<const MapSnapshotEntry*>& found) {
    found.clear();
    const Snapshot* snapshot = snapshot_of(dbno);
    if (snapshot == nullptr) return false;
    int32_t low = 0;
    int32_t high = 0;
    MAPKY2(axis, level, from, low);
    MAPKY2(axis, level, to, high);
    const auto& entries = snapshot->entries;
    const auto by_key = [](const MapSnapshotEntry& entry, int32_t key) { return entry.key < key; };
    const auto first = static_cast<std::size_t>(std::lower_bound(entries.begin(), entries.end(), low, by_key) - entries.begin());
    const auto end = static_cast<std::size_t>(
        std::upper_bound(entries.begin(), entries.end(), high,
                         [](int32_t key, const MapSnapshotEntry& entry) { return key < entry.key; }) -
        entries.begin());
    if (first >= end) return true;
    std::vector<int32_t> places;
    for (const Band& band : snapshot->bands) {
        if (band.end <= first || band.first >= end) continue;
        for (const std::array<int32_t, 6>& box : boxes) {
            const BoxTree::Box asked{grown(box[0], -int64_t{margin}), grown(box[1], -int64_t{margin}),
                                     grown(box[2], -int64_t{margin}), grown(box[3], margin),
                                     grown(box[4], margin),           grown(box[5], margin)};
            band.boxes.meeting(asked, [&](int32_t place) {
                if (static_cast<std::size_t>(place) >= first && static_cast<std::size_t>(place) < end) places.push_back(place);
            });
        }
    }
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    found.reserve(places.size());
    for (const int32_t place : places) found.push_back(&entries[static_cast<std::size_t>(place)]);
    return true;
}

void set_map_snapshots(bool on) {
    snapshot_memo().on = on;
    snapshot_memo().databases.clear();
}

}  // namespace krv
