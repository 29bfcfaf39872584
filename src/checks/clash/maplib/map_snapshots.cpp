/*
 * Reads a database's whole map table into memory once and answers box searches from that copy.
 * map_snapshot looks in a shared memo, which is emptied as soon as the change total moves, and
 * reads the table only when the database has no result there. Entries keep the table's order, and
 * their places in it link the box tree, the key ranges of band_keys and the results of meeting. A
 * table out of key order is refused, because the key ranges would then not match the band walks.
 */
#include "checks/clash/maplib/map_snapshots.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/maplib/spatial_map_keys.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"

namespace krv {
namespace {

struct SnapshotMemo {
    bool on = true;
    // The change total at which the kept databases were read; a different total makes them all
    // stale.
    uint64_t changes = 0;
    uint64_t made = 0;
    // An empty optional records a table that was refused, so it is not read again until something
    // changes.
    std::map<int32_t, std::optional<MapSnapshot>> databases;
    MapMeetingSearch search;
};

SnapshotMemo& snapshot_memo() {
    static SnapshotMemo memo;
    return memo;
}

// The whole table, as the band walks read it: from the lowest key on.
// Nothing when its order is not its keys'.
std::optional<MapSnapshot> read_snapshot(int32_t dbno) {
    MapSnapshot snapshot;
    snapshot.made = ++snapshot_memo().made;
    const std::array<int32_t, 1> lowest{std::numeric_limits<int32_t>::min()};
    int32_t token = 0;
    DITSRC(dbno, clash_codes::kMapTable, lowest, 1, token);
    if (db_last_error() != 0) {
        db_clear_error();
        // A search that cannot start gives a snapshot without entries, not a refusal, and that is
        // kept like any other.
        return snapshot;
    }
    std::vector<std::pair<BoxTree::Box, int32_t>> boxes;
    bool ordered = true;
    for (;;) {
        MapSnapshotEntry entry;
        std::array<int32_t, 1> key{};
        int32_t key_count = 1;
        int32_t entry_count = kMapEntryWords;
        DITNXT(token, key, key_count, entry.element, entry.number, entry.words, entry_count);
        // The loop has no other way out: the end of the table shows as an error too, which is
        // cleared.
        if (db_last_error() != 0) {
            db_clear_error();
            break;
        }
        entry.key = key[0];
        // Keeps the count within the array, since values() cuts its span by it.
        entry.word_count = std::clamp(entry_count, 0, kMapEntryWords);
        // Equal keys are in order; only a key lower than the one before it spoils the table.
        if (!snapshot.entries.empty() && entry.key < snapshot.entries.back().key) ordered = false;
        // An entry without its whole record is passed over by the check.
        if (entry.word_count == kMapEntryWords) {
            const auto& w = entry.words;
            // The size before the push below is the place this entry is about to take, so the box
            // must be added first.
            boxes.push_back({{w[0], w[1], w[2], w[3], w[4], w[5]}, static_cast<int32_t>(snapshot.entries.size())});
        }
        snapshot.entries.push_back(entry);
    }
    if (!ordered) return std::nullopt;
    snapshot.boxes.build(std::move(boxes));
    return snapshot;
}

// Stops at the 32-bit limits instead of wrapping, which would turn a grown box inside out.
int32_t grown(int32_t value, int64_t by) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(value) + by,
                                                    std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Both ends are inclusive. Axis 3, level 0 and minima 0 to 1000 give the keys 1300000000 to
// 1300001000.
std::pair<int32_t, int32_t> MapSnapshot::band_keys(int32_t axis, int32_t level, int32_t from, int32_t to) const {
    std::pair<int32_t, int32_t> keys{};
    MAPKY2(axis, level, from, keys.first);
    MAPKY2(axis, level, to, keys.second);
    return keys;
}

// The margin is in tenths of a millimetre, like the box. Results cover all bands, so a caller who
// wants one band must still test each place with in_band.
void MapSnapshot::meeting(const std::array<int32_t, 6>& box, int32_t margin, std::vector<int32_t>& places) const {
    places.clear();
    const int64_t by = margin;
    const BoxTree::Box asked{grown(box[0], -by), grown(box[1], -by), grown(box[2], -by),
                             grown(box[3], by),  grown(box[4], by),  grown(box[5], by)};
    if (const MapMeetingSearch& search = snapshot_memo().search) {
        search(*this, asked, places);
    } else {
        boxes.meeting(asked, [&places](int32_t place) { places.push_back(place); });
    }
    // Neither search promises an order, while callers are given the places ascending, that is, in
    // key order.
    std::sort(places.begin(), places.end());
}

const MapSnapshot* map_snapshot(int32_t dbno) {
    SnapshotMemo& memo = snapshot_memo();
    if (!memo.on || db_memos_hidden_by_trace()) return nullptr;
    if (const uint64_t changes = db_change_total(); changes != memo.changes) {
        // Drops every database, not just the changed one, as the total does not tell which it was.
        // Pointers handed out before are dead from here on.
        memo.databases.clear();
        memo.changes = changes;
    }
    auto kept = memo.databases.find(dbno);
    if (kept == memo.databases.end()) kept = memo.databases.emplace(dbno, read_snapshot(dbno)).first;
    // The pointer leads into a map node, so reading further databases does not move it.
    return kept->second ? &*kept->second : nullptr;
}

void set_map_meeting_search(MapMeetingSearch search) { snapshot_memo().search = std::move(search); }

// The kept snapshots are dropped in both directions, so pointers from map_snapshot must not be
// held across this call.
void set_map_snapshots(bool on) {
    snapshot_memo().on = on;
    snapshot_memo().databases.clear();
}

}  // namespace krv
