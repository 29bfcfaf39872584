// The batch's search of the spatial maps: the items sorted along each axis,
// cut into windows of neighbours per size level, and each window's range of
// the map handed to the pair decision entry by entry.
#include <algorithm>
#include <string>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_check/check_driver.h"
#include "checks/clash/clx_check/pair_decision.h"
#include "checks/clash/maplib/map_bands.h"
#include "checks/clash/maplib/map_snapshots.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// How far a stored box of each size level may reach beyond its minimum.
constexpr std::array<int32_t, 6> kLevelCells{600, 2000, 6000, 20000, 200000, 0};
// The top level holds the boxes no cell bounds: its window is its whole band.
constexpr int32_t kTopLevel = 5;
// Finds, for a batch of items, the stored boxes near them and hands the likely pairs to CLCDET.
// CLCBOX drives it: it sorts the items along each axis, collects the databases to search, and for
// each database, axis and level has the items cut into windows. CLCMAP then visits the map entries
// in a window's range, from the snapshot in memory or by walking the map, and filters them by box,
// limits and site. The batch in clash_check_work() is shared throughout and is emptied at the end,
// so items are passed around as positions in it.
constexpr int32_t kBandLowest = -50000000;
constexpr int32_t kBandHighest = 50000000;

// Axes count from 1 and a box holds three minima followed by three maxima: for axis 2 the low is
// box[1] and the high is box[4].
int32_t low_of(const ClashItem& item, int32_t axis) { return item.box[static_cast<std::size_t>(axis - 1)]; }
int32_t high_of(const ClashItem& item, int32_t axis) { return item.box[static_cast<std::size_t>(axis + 2)]; }

bool site_above() {
    std::array<int32_t, 2> site{};
    int32_t status = 0;
    CGETEL(clash_codes::kSiteType, status, site);
    // Having no site above is an ordinary answer here, so the error is cleared and only the status
    // counts.
    db_clear_error();
    return status == 0;
}

bool outside_limits(std::span<const int32_t> box) {
    const ClashSettings& settings = clash_settings();
    if (!settings.limitsOn) return false;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // A box is outside only when it lies wholly beyond the limits on some axis. One that
        // crosses a limit, or just reaches it, is kept.
        if (box[axis] > settings.limitsTenths[axis + 3] || box[axis + 3] < settings.limitsTenths[axis]) return true;
    }
    return false;
}

bool apart(const ClashItem& item, std::span<const int32_t> box, int32_t margin) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // One separated axis is enough. The comparison is strict, so a gap equal to the margin
        // still counts as meeting: with margin 10 and an item starting at 1000, a box ending at
        // 990 meets it and one ending at 989 is apart.
        if (box[axis + 3] + margin < item.box[axis] || item.box[axis + 3] < box[axis] - margin) return true;
    }
    return false;
}

// The places of the entries each item of the batch meets, found once a
// flush from the map kept in memory and shared by the windows of every band.
struct ItemMeetings {
    uint64_t made = 0;
    int32_t dbno = 0;
    std::vector<std::vector<int32_t>> places;
    std::vector<bool> known;
    std::vector<int32_t> window;
};

ItemMeetings& item_meetings() {
    static ItemMeetings meetings;
    return meetings;
}

void forget_item_meetings() {
    ItemMeetings& meetings = item_meetings();
    meetings.made = 0;
    // Emptying this list is what makes the next places_meeting start afresh, since its size no
    // longer matches that of a batch with items in it.
    meetings.known.clear();
}

const std::vector<int32_t>& places_meeting(const MapSnapshot& map, int32_t dbno, int32_t index) {
    ItemMeetings& meetings = item_meetings();
    const ClashCheckWork& work = clash_check_work();
    // The stored places hold for one map, one database and one batch size. Another batch of the
    // same size would not be noticed here, which is why CLCBOX forgets them before and after its
    // work.
    if (meetings.made != map.made || meetings.dbno != dbno || meetings.known.size() != work.batch.size()) {
        meetings.made = map.made;
        meetings.dbno = dbno;
        meetings.known.assign(work.batch.size(), false);
        meetings.places.resize(work.batch.size());
    }
    const auto at = static_cast<std::size_t>(index);
    if (!meetings.known[at]) {
        // Worked out at the first request for the item and reused for the other axes and levels,
        // because the places depend on the item's whole box and not on the window.
        map.meeting(work.batch[at].box, work.boxMargin, meetings.places[at]);
        meetings.known[at] = true;
    }
    return meetings.places[at];
}

// Expects the order sorted by the low side on this axis. Items whose ranges run together share one
// window, and each item falls in exactly one window.
void search_windows(int32_t dbno, const std::vector<int32_t>& order, int32_t axis, int32_t level) {
    const ClashCheckWork& work = clash_check_work();
    const int32_t cell = kLevelCells[static_cast<std::size_t>(level)];
    if (level == kTopLevel) return CLCMAP(dbno, order, axis, level, kBandLowest, kBandHighest);
    for (std::size_t first = 0; first < order.size();) {
        const ClashItem& start = work.batch[static_cast<std::size_t>(order[first])];
        // A stored box may begin up to one cell before the item and still reach it, so the range
        // starts that much lower, less the margin. At level 0 with margin 10, an item from 1000 to
        // 1500 gives lower 390 and upper 2110.
        const int32_t lower = low_of(start, axis) - cell - work.boxMargin;
        int32_t top = high_of(start, axis) + work.boxMargin;
        int32_t upper = top + cell;
        std::size_t last = first + 1;
        for (; last < order.size(); ++last) {
            const ClashItem& next = work.batch[static_cast<std::size_t>(order[last])];
            if (low_of(next, axis) > upper) break;
            // Joining an item can extend the window. Continuing that example, an item from 2000 to
            // 2600 starts below 2110 and joins, moving upper to 3210; one starting at 4000 then
            // opens a new window.
            top = std::max(top, high_of(next, axis) + work.boxMargin);
            upper = top + cell;
        }
        const std::vector<int32_t> window(order.begin() + static_cast<std::ptrdiff_t>(first),
                                          order.begin() + static_cast<std::ptrdiff_t>(last));
        CLCMAP(dbno, window, axis, level, lower, upper);
        first = last;
    }
}

}  // namespace

void CLCSOR(std::array<std::vector<int32_t>, 3>& order) {
    const ClashCheckWork& work = clash_check_work();
    for (int32_t axis = 1; axis <= 3; ++axis) {
        std::vector<int32_t>& sorted = order[static_cast<std::size_t>(axis - 1)];
        sorted.clear();
        for (int32_t n = 0; n < static_cast<int32_t>(work.batch.size()); ++n) sorted.push_back(n);
        // Ascending lows are what search_windows relies on: its first item gives the lowest bound,
        // and it stops at the first low beyond the range. Items with equal lows keep their batch
        // order.
        std::stable_sort(sorted.begin(), sorted.end(), [&](int32_t a, int32_t b) {
            return low_of(work.batch[static_cast<std::size_t>(a)], axis) <
                   low_of(work.batch[static_cast<std::size_t>(b)], axis);
        });
    }
    if (trace_flag<kClashDetectionFlag>() >= 2) {
        MTRIAR("Xaxis sort", order[0]);
        MTRIAR("Yaxis sort", order[1]);
        MTRIAR("Zaxis sort", order[2]);
    }
}

void CLCBOX() {
    ClashCheckWork& work = clash_check_work();
    if (work.batch.empty()) return;
    forget_item_meetings();
    {
        // The guard spans the block because both the loop over the roots and CLCMAP move to other
        // elements.
        const DB_StackGuard kept;
        std::array<std::vector<int32_t>, 3> order;
        CLCSOR(order);
        // Roots in one database share its map, which is searched once.
        std::vector<int32_t> databases;
        for (const std::array<int32_t, 2>& root : work.searchRoots) {
            // A root that cannot be reached is passed over with its error cleared, and the search
            // goes on with the others.
            if (!go_to_reference(root)) {
                db_clear_error();
                continue;
            }
            int32_t dbno = 0;
            DGETNO(dbno);
            if (dbno > 0 && std::find(databases.begin(), databases.end(), dbno) == databases.end()) {
                databases.push_back(dbno);
            }
        }
        // The database is the outer loop because the remembered meetings hold for one database at
        // a time; changing it further in would throw them away again and again.
        for (const int32_t dbno : databases) {
            for (int32_t axis = 1; axis <= 3; ++axis) {
                for (int32_t level = 0; level <= kTopLevel; ++level) {
                    // The top level takes all items and the full range whatever the axis, so it is
                    // run for axis 1 only. That makes 3 x 5 + 1 = 16 searches for each database.
                    if (level == kTopLevel && axis != 1) continue;
                    search_windows(dbno, order[static_cast<std::size_t>(axis - 1)], axis, level);
                }
            }
        }
    }
    forget_item_meetings();
    for (ClashItem& item : work.batch) {
        // Each item's exclusion element goes with the batch. It has to be deleted before the batch
        // is cleared, which would lose its number.
        if (item.exclusions != 0 && HQEXST(item.exclusions)) HDLTEL(item.exclusions);
        item.exclusions = 0;
    }
    work.batch.clear();
}

void CLCMAP(int32_t dbno, std::span<const int32_t> items, int32_t axis, int32_t level, int32_t lower, int32_t upper) {
    const ClashCheckWork& work = clash_check_work();
    const int32_t trace = trace_flag<kClashDetectionFlag>();
    if (trace != 0) {
        MTRINT("Axes=", axis, false);
        MTRINT(", Level=", level, false);
        MTRINT(", MMIN=", lower, false);
        MTRINT(", MMAX=", upper, true);
        MTRIAR("Pointers", items);
    }
    // Whether every item of the window lies apart from the box, or is the
    // entry's own element: nothing is then asked of the entry's element.
    const auto apart_from_all = [&](std::span<const int32_t> words, const std::array<int32_t, 2>& other) {
        return std::all_of(items.begin(), items.end(), [&](int32_t index) {
            const ClashItem& item = work.batch[static_cast<std::size_t>(index)];
            return apart(item, words, work.boxMargin) || item.reference == other;
        });
    };
    const auto visit = [&](std::span<const int32_t, 2> element, int32_t number, std::span<const int32_t> words,
                           bool met) {
        // Shorter records are skipped, since the code below reads the box and word 6 and copies
        // kBoxRecordWords words.
        if (words.size() < static_cast<std::size_t>(kBoxRecordWords)) return;
        // The first word of the reference may be negative in the map. Its sign is dropped so that
        // it can be compared with an item's reference and used to go to the element.
        const std::array<int32_t, 2> other{element[0] < 0 ? -element[0] : element[0], element[1]};
        if (trace >= 2) MTRREF("Ref ", other, true);
        if (words[6] == 0 || outside_limits(words)) return;
        // Spares the move to the entry's element when no item would be paired with it. The loop
        // below repeats the test for each item, so the pairs found are the same without it.
        if (met && apart_from_all(words, other)) return;
        if (!go_to_reference(other)) {
            db_clear_error();
            return;
        }
        // Asked while the entry's element is current; the loop moves on to the items, so the
        // answer must be taken now.
        const bool other_in_site = site_above();
        std::array<int32_t, kBoxRecordWords> record{};
        std::copy(words.begin(), words.begin() + kBoxRecordWords, record.begin());
        for (const int32_t index : items) {
            const ClashItem& item = work.batch[static_cast<std::size_t>(index)];
            if (apart(item, words, work.boxMargin) || item.reference == other) continue;
            if (!go_to_reference(item.reference)) {
                db_clear_error();
                continue;
            }
            // A pair goes on only when both elements have a site above them or neither has.
            if (site_above() != other_in_site) continue;
            CLCDET(item, other, number == 2, record);
        }
    };
    // Where the map is kept in memory, only the entries that meet an item
    // are visited, in the band's order; the trace shows the band's walk.
    if (const MapSnapshot* map = trace == 0 ? map_snapshot(dbno) : nullptr) {
        // An item meets few entries: testing each one's key is cheaper
        // than finding the band's ends among all of them.
        const std::pair<int32_t, int32_t> keys = map->band_keys(axis, level, lower, upper);
        // This buffer is kept between calls so its memory is reused; it is separate from the
        // per-item places that places_meeting returns.
        std::vector<int32_t>& places = item_meetings().window;
        places.clear();
        for (const int32_t index : items) {
            for (const int32_t place : places_meeting(*map, dbno, index)) {
                // An item's places cover the whole map, so those outside this axis, level and
                // range are dropped here.
                if (map->in_band(place, keys)) places.push_back(place);
            }
        }
        std::sort(places.begin(), places.end());
        // An entry that meets several items is collected once for each, and visit already loops
        // over all the items. Without this step the same pair would be decided more than once:
        // places 3, 7 and 3, 9 become 3, 7, 9.
        places.erase(std::unique(places.begin(), places.end()), places.end());
        for (const int32_t place : places) {
            const MapSnapshotEntry& entry = map->entries[static_cast<std::size_t>(place)];
            visit(entry.element, entry.number, entry.values(), true);
        }
        return;
    }
    // Used when tracing is on or no snapshot is available. Entries here have not been matched to
    // items beforehand, so visit is told false and the box test is left to its loop.
    walk_map_band(dbno, axis, level, lower, upper,
                  [&](int32_t /*key*/, std::span<const int32_t, 2> element, int32_t number,
                      std::span<const int32_t> words) { visit(element, number, words, false); });
}

}  // namespace krv
