#pragma once
// A database's spatial map read once, entry by entry in the table's order,
// and kept while the databases show no change, with the boxes of its entries
// in a tree. The clash check asks, window by window, for the entries of a
// band's range of minima that meet the window's items; the band's walk reads
// every entry of the range, and in a crowded band (boxes on one floor share
// their minimum on Z, so every window's range holds them all) that is every
// entry once a window.
// Implemented in map_snapshots.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "checks/clash/maplib/box_tree.h"
#include "checks/clash/maplib/map_bands.h"

namespace krv {

struct MapSnapshotEntry {
    int32_t key = 0;
    std::array<int32_t, 2> element{};
    int32_t number = 0;
    int32_t word_count = 0;
    std::array<int32_t, kMapEntryWords> words{};

    std::span<const int32_t> values() const {
        return std::span<const int32_t>(words).first(static_cast<std::size_t>(word_count));
    }
};

struct MapSnapshot {
    // Each snapshot made has a number of its own.
    uint64_t made = 0;
    std::vector<MapSnapshotEntry> entries;
    // The entries with their whole record, numbered by their places.
    BoxTree boxes;

    // The lowest and the highest key of the entries that walk_map_band
    // hands out for the band and the range of minima: as the entries lie in
    // key order, a place belongs to the band's walk exactly when its key
    // lies between them.
    std::pair<int32_t, int32_t> band_keys(int32_t axis, int32_t level, int32_t from, int32_t to) const;
    bool in_band(int32_t place, const std::pair<int32_t, int32_t>& keys) const {
        const int32_t key = entries[static_cast<std::size_t>(place)].key;
        return keys.first <= key && key <= keys.second;
    }
    // The places, in ascending order, of the entries whose box meets the box
    // grown by margin on every side.
    void meeting(const std::array<int32_t, 6>& box, int32_t margin, std::vector<int32_t>& places) const;
};

// The snapshot of the database's map; null when it cannot be kept: the
// trace shows every step, tests switched the snapshots off, or the table's
// order is not its keys' order. The caller then walks the bands. It stays
// valid until the databases change.
const MapSnapshot* map_snapshot(int32_t dbno);

// Tests alone switch the snapshots off, to walk the bands and compare.
void set_map_snapshots(bool on);

// Which entries of the snapshot, numbered by their places and in any order,
// have a whole record whose box meets the box asked, faces touching
// included.
using MapMeetingSearch =
    std::function<void(const MapSnapshot& map, const BoxTree::Box& asked, std::vector<int32_t>& places)>;
// Tests and benchmarks alone answer the snapshots' questions another way
// (every entry tested, or another library's tree), to compare the clash
// lists and the time the search takes; an empty search restores the tree.
void set_map_meeting_search(MapMeetingSearch search);

}  // namespace krv
