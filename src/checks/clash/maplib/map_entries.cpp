// Filing, removing and reading back the current element's map entries.
#include "checks/clash/maplib/map_entries.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/maplib/map_trace.h"
#include "checks/clash/maplib/spatial_map_keys.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

using clash_codes::kMapTable;
using IntegerBox = std::array<int32_t, 6>;

// In millimetres. Ten times this is 1000000000 tenths, which still fits a 32-bit integer, so
// tenths cannot overflow for a value that passes the limit.
constexpr float kLargestValue = 100000000.0F;
// Six box words, minima before maxima, then the flags word at index 6.
constexpr int32_t kDataWords = 7;
constexpr int32_t kFlagsWord = 6;
// After this many discrepancies a check stops telling them one by one.
constexpr int32_t kToldDiscrepancies = 101;

int32_t entry_number(bool tube) { return tube ? 2 : 1; }

struct StoredEntry {
    int32_t key = 0;
    std::array<int32_t, kDataWords> data{};
};

// A record of another length counts as not read, just as a missing one does. The error is cleared
// either way, so looking for an entry that is not there leaves no trace for the caller.
bool read_entry(int32_t number, StoredEntry& entry) {
    std::array<int32_t, 1> key{};
    int32_t key_count = 1;
    int32_t data_count = kDataWords;
    DGETIT(kMapTable, number, key, key_count, entry.data, data_count);
    const bool read = db_last_error() == 0 && key_count == 1 && data_count == kDataWords;
    db_clear_error();
    entry.key = key[0];
    return read;
}

// Tenths of a millimetre, halves away from zero, in single precision.
int32_t tenths(float value) { return static_cast<int32_t>(std::lround(value * 10.0F)); }

// Each face may differ by one tenth, which absorbs rounding: 1250 stored against 1251 is the same,
// against 1252 it is not. The flags must match exactly. The subtraction is done in 64 bits so that
// stored words of any size cannot overflow it.
bool same_entry(const StoredEntry& stored, const IntegerBox& box, int32_t flags) {
    for (std::size_t i = 0; i < 6; ++i) {
        if (std::abs(int64_t{stored.data[i]} - box[i]) > 1) return false;
    }
    return stored.data[kFlagsWord] == flags;
}

// Tests minima and maxima without tolerance; faces that coincide still count as enclosed.
bool encloses(const StoredEntry& stored, const IntegerBox& box) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (stored.data[i] > box[i] || stored.data[i + 3] < box[i + 3]) return false;
    }
    return true;
}

void tell(int32_t number) {
    if (!spatial_map_mode().report) return;
    const ElementRef own = current_reference();
    MRSREF(1, own);
    MSSAGE(69, number, true);
}

// Level 1 or 2 of the debug flag shows the element and the tube mark, level 3 and above the box as
// well.
void trace_filing(std::span<const float, 6> box, bool tube) {
    const int32_t level = map_debug_level();
    if (level == 0) return;
    const ElementRef own = current_reference();
    MTRIAR("  Ref ", own);
    MTRLOG("  tube=", tube, true);
    if (level > 2) MTRRAR("Boxed values ", box);
}

// The check of a build that found the entry missing or different.
void count_difference(int32_t number) {
    SpatialMapMode& mode = spatial_map_mode();
    if (number == 112 || number == 113) {
        ++mode.enclosures;
    } else {
        ++mode.discrepancies;
    }
    if (mode.discrepancies == kToldDiscrepancies) number = 75;
    // Counting goes on past the limit and only the messages stop. Those for enclosures stop too,
    // since the test looks at the discrepancies alone.
    if (mode.discrepancies <= kToldDiscrepancies) tell(number);
}

}  // namespace

// The order matters: all six values are tested before the table is read, the stored entry is
// compared before any right to change is asked for, and check mode returns before the write.
void MAPINS(std::span<const float, 6> box, std::span<const int32_t, 3> flags, bool tube) {
    const RoutineTrace<kClashDetectionFlag> trace("maplib/MAPINS");
    trace_filing(box, tube);
    // Only the lowest bit of each logical word counts, so 1 and -1 are both true. Flags 1, 0, 1
    // give 1 + 0 + 4 = 5.
    const int32_t flags_word = (flags[0] & 1) + 2 * (flags[1] & 1) + 4 * (flags[2] & 1);
    IntegerBox integers{};
    for (std::size_t i = 0; i < 6; ++i) {
        // A value that is not a number passes no comparison, and its
        // conversion to an integer is undefined.
        if (!std::isfinite(box[i]) || std::abs(box[i]) > kLargestValue) {
            const ElementRef own = current_reference();
            MRSREF(1, own);
            ERROR(69, 62, true);
            return;
        }
        integers[i] = tenths(box[i]);
    }
    const int32_t number = entry_number(tube);
    StoredEntry stored;
    const SpatialMapMode& mode = spatial_map_mode();
    if (!read_entry(number, stored)) {
        if (mode.check) return count_difference(tube ? 73 : 75);
    } else if (same_entry(stored, integers, flags_word)) {
        // Returning here, before map_may_change, means an unchanged box needs no right to change
        // the element.
        return;
    } else if (mode.check) {
        // A stored box that is merely too large is counted apart. With equal flags, 0 to 1000
        // stored on each axis against 100 to 900 is an enclosure; the reverse is a discrepancy, as
        // the map would miss part of the element.
        const bool larger = stored.data[kFlagsWord] == flags_word && encloses(stored, integers);
        return count_difference(larger ? (tube ? 112 : 113) : (tube ? 72 : 74));
    }
    if (!map_may_change(kMapTable, true)) return;
    std::array<int32_t, 1> key{};
    // The key follows from the rounded box. Extents of 1000, 3000 and 300 with a Z minimum of 500
    // give axis 3, level 0 and the key 13 x 100000000 + 500 = 1300000500.
    MAPKEY(integers, key[0]);
    std::array<int32_t, kDataWords> data{};
    std::copy(integers.begin(), integers.end(), data.begin());
    data[kFlagsWord] = flags_word;
    DPUTIT(kMapTable, number, key, 1, data, kDataWords);
    db_clear_error();
}

void MAPREM(bool tube) {
    const RoutineTrace<kClashDetectionFlag> trace("maplib/MAPREM");
    const int32_t number = entry_number(tube);
    std::array<int32_t, 2> in_use{};
    int32_t count = 2;
    DGTITE(kMapTable, in_use, count);
    if (db_last_error() != 0) return db_clear_error();
    // The count is tested first, so the index is used only for a slot that the call filled.
    // Nothing to remove is no error and, in check mode, no discrepancy.
    if (count < number || in_use[static_cast<std::size_t>(number - 1)] == 0) return;
    SpatialMapMode& mode = spatial_map_mode();
    if (mode.check) {
        tell(tube ? 72 : 74);
        ++mode.discrepancies;
        return;
    }
    // Asked only once there is an entry to remove, so an element without one raises no refusal.
    if (!map_may_change(kMapTable, true)) return;
    DREMIT(kMapTable, number);
    db_clear_error();
}

// The words are left untouched when the answer is false.
bool map_entry_record(bool tube, std::span<int32_t, 7> words) {
    StoredEntry stored;
    if (!read_entry(entry_number(tube), stored)) return false;
    std::copy(stored.data.begin(), stored.data.end(), words.begin());
    return true;
}

void MAPBOX(bool tube, std::span<float, 6> box, int32_t& status) {
    StoredEntry stored;
    status = 1;
    if (!read_entry(entry_number(tube), stored)) return;
    // The box comes back as filed, to a tenth: 1235 stored gives 123.5 mm. Without an entry the
    // caller's box is not touched.
    for (std::size_t i = 0; i < 6; ++i) box[i] = static_cast<float>(stored.data[i]) / 10.0F;
    status = 0;
}

}  // namespace krv
