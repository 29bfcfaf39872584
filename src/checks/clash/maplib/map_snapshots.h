#pragma once
// A database's spatial map read once, entry by entry in the table's order,
// and kept while the databases show no change, its boxes in a tree for each
// band. The clash check asks, window by window, which entries of a band's
// range of minima meet the window's items; the band's walk reads every entry
// of the range, and in a crowded band (boxes on one floor share their
// minimum on Z, so every window's range holds them all) that is every entry
// once a window.
// Implemented in map_snapshots.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "checks/clash/maplib/map_bands.h"

namespace krv {

struct MapSnapshotEntry {
    int32_t key = 0;
    std::array<int32_t, 2> element{};
    int32_t number = 0;
    int32_t word_count = 0;
    std::array<int32_t, kMapEntryWords> words{};

    std::span<const int32_t> values() const { return std::span<const int32_t>(words).first(static_cast<std::size_t>(word_count)); }
};

// The entries that walk_map_band would hand out for the band and the range
// from..to, less those whose box meets none of the boxes grown by margin on
// every side, in the order it hands them out. False, with nothing found, when
// the map cannot be kept so: the trace shows every step, tests switched the
// snapshots off, or the table's order is not its keys' order; the caller
// then walks the band.
bool map_entries_meeting(int32_t dbno, int32_t axis, int32_t level, int32_t from, int32_t to,
                         std::span<const std::array<int32_t, 6>> boxes, int32_t margin,
                         std::vector<const MapSnapshotEntry*>& found);

// Tests alone switch the snapshots off, to walk the bands and compare.
void set_map_snapshots(bool on);

}  // namespace krv
