// MDUMP: the map's entries band by band (axis, then level) with their keys,
// boxes and flags, and the dump of the change list.
#include <algorithm>
#include <array>
#include <string>

#include "checks/clash/maplib/map_bands.h"
#include "checks/clash/maplib/map_commands.h"
#include "checks/clash/maplib/map_walks.h"
#include "checks/clash/maplib/spatial_map_keys.h"
#include "checks/clash/maplist/change_list.h"
#include "database/kernel/interface/error_state.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kKeyColumn = 60;
constexpr int32_t kKeyWidth = 11;
constexpr int32_t kValueWidth = 10;
constexpr int32_t kWriteStep = 7;
constexpr int32_t kLastWriteStep = 8;
constexpr int32_t kListStep = 9;

// The key and the stored words are flushed separately, so the values stand apart from the
// element's message and key.
void write_entry(std::span<const int32_t, 2> element, int32_t key, std::span<const int32_t> values, bool tube) {
    MRSREF(1, element);
    MSSAGE(62, 406, false);
    OCCOL(kKeyColumn);
    OCTEXT("Key ");
    OCINTW(key, kKeyWidth);
    OCFLSH();
    OCTEXT("values ");
    // The loop follows the length of the span, so a record with fewer words is written with just
    // the words it has.
    for (const int32_t v : values) OCINTW(v, kValueWidth);
    if (tube) OCTEXT(" (tube)");
    OCFLSH();
}

// The entries of one band; false when its search could not start.
bool write_band(int32_t dbno, int32_t axis, int32_t level, int32_t& count) {
    count = 0;
    // These limits reach each key that MAPKEY files in the band: a box whose minimum lies beyond
    // them goes to level 5 of the X axis, with its key value clamped into the same range.
    const BandEnd end = walk_map_band(
        dbno, axis, level, kMapBandLow, kMapBandHigh,
        [&](int32_t key, std::span<const int32_t, 2> element, int32_t number, std::span<const int32_t> entry) {
            ++count;
            // Entry number 2 is the box of the implied tube, number 1 that of the element itself.
            write_entry(element, key, entry, number == 2);
        });
    // Only a search that never started counts as a failure; any other end lets the axis go on to
    // its next level.
    return end != BandEnd::not_started;
}

constexpr std::array<const char*, 3> kAxisHeadings{"X axis $/", "Y axis $/", "Z axis $/"};

// False when a band's search could not start: the rest of the database is
// passed over.
bool write_axis(int32_t dbno, int32_t axis, int32_t lowest_level, int32_t highest_level) {
    OCFLSH();
    OCFLSH();
    // The axis must be 1 to 3 here, as it indexes the headings less one; the loop in
    // dump_database_map passes no other value.
    OCMES(kAxisHeadings[static_cast<std::size_t>(axis - 1)]);
    // Level 5 exists under X alone, because MAPKEY files the largest and the far-out boxes there
    // whatever their thinnest axis. With a highest level of 5, X is written to level 5 but Y and Z
    // to level 4.
    const int32_t top = std::min(highest_level, axis == 1 ? kMapTopLevel : kMapTopLevel - 1);
    int32_t total = 0;
    // A lowest level below 0 starts at 0. One above the top writes no level at all, just the
    // heading and a total of 0.
    for (int32_t level = std::max(lowest_level, 0); level <= top; ++level) {
        OCFLSH();
        OCMESI("Level $S ", level);
        OCFLSH();
        int32_t count = 0;
        // Leaving here also leaves out the axis total, which would cover only part of the levels.
        if (!write_band(dbno, axis, level, count)) return false;
        total += count;
        OCFLSH();
        OCMESI("Total number of entries= $S", count);
        OCFLSH();
    }
    OCMESI("Total number of entries for axis= $S", total);
    OCFLSH();
    return true;
}

}  // namespace

// One record lives for the whole run, so the axis and levels set by one MDUMP step are still there
// when a later step writes the dump.
MapDumpRecord& map_dump_record() {
    static MapDumpRecord record;
    return record;
}

void dump_database_map(int32_t dbno, int32_t axis, int32_t lowest_level, int32_t highest_level) {
    // Axis 0 takes all three in turn; a value outside 0 to 3 matches none and writes nothing.
    for (int32_t a = 1; a <= 3; ++a) {
        if (axis != 0 && a != axis) continue;
        if (!write_axis(dbno, a, lowest_level, highest_level)) break;
    }
    // Clears what a failed walk may have left, so that the next database in MPDUMP does not start
    // with an old error.
    db_clear_error();
}

void MPDUMP(int32_t axis, int32_t lowest_level, int32_t highest_level) {
    const RoutineTrace<kClashDetectionFlag> trace("maplib/MPDUMP");
    for (const int32_t dbno : mdb_databases_of_type(kModelDatabaseType)) {
        dump_database_map(dbno, axis, lowest_level, highest_level);
    }
}

void dump_map_change_list() {
    const RoutineTrace<kClashDetectionFlag> trace("maplib/MDUMP LIST");
    GDUMPL(map_change_list());
}

void MDUMP(int32_t& step) {
    const RoutineTrace<kClashDetectionFlag> trace("maplib/MDUMP");
    MapDumpRecord& record = map_dump_record();
    switch (step) {
        case 1:
        case 2:
        case 3:
        case 4:
            // Step 4 stands for all axes, which the dump routines know as 0.
            record.axis = step == 4 ? 0 : step;
            // Choosing an axis sets the levels back to the full range, so steps 5 and 6 take
            // effect only when they come after it.
            record.lowest_level = 0;
            record.highest_level = kMapTopLevel;
            return;
        // The levels are stored as given; write_axis brings them into range, so a highest level of
        // 9 ends at 5 on X.
        case 5: record.lowest_level = TKVALI(); return;
        case 6: record.highest_level = TKVALI(); return;
        case kWriteStep:
        case kLastWriteStep:
            // What the user changed is filed first: the dump shows the map
            // as any read of it would find it.
            VDEMPR();
            return MPDUMP(record.axis, record.lowest_level, record.highest_level);
        // Unlike the map dump, this does not call VDEMPR first: the list is written as it stands.
        case kListStep: return dump_map_change_list();
        default: return;
    }
}

}  // namespace krv
