// The tables of the spooling database's own elements, read row by row:
// spool rows, the first two rows of a weld or joint, item rows, the
// weld-data row and the single weld's row. Rows listing an element that is
// gone are skipped; nothing is written past the caller's room (154).
#include <algorithm>
#include <array>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/isogetattlib/spool_tables.h"
#include "database/access/spool_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using namespace spooling;

constexpr int32_t kMostSpoolRows = 500;
constexpr int32_t kItemRows = 100;
constexpr int32_t kCannotGo = 7;
constexpr int32_t kNoType = 8;
constexpr int32_t kNotASpool = 9;

// Reports a kernel error as 166 with the kernel's code as insert 1.
void table_failed(int32_t code, int32_t& status) {
    MRSINT(1, code);
    status = kTableError;
}

// How a walk treats rows whose element is gone, and missing rows.
struct Walk {
    // When false, rows whose element has no type any more are passed over without reaching take.
    bool keep_gone = false;
    bool through_gaps = false;  // a missing row does not end the table
};

// Calls take(row, type) for each row of the current element's table, from
// row 1 to the end or to last; stops when take answers false. A kernel error
// other than the end: 166.
template <typename Take>
void each_row(int32_t table, int32_t last, int32_t tube_key, Take take, int32_t& status, Walk walk = {}) {
    // The status is written only on a kernel error, so callers clear it first and a normal end
    // leaves it alone. The bound is inclusive and counts table rows, not rows taken: with last 2,
    // a skipped first row does not bring in a third.
    for (int32_t entry = 1; entry <= last; ++entry) {
        TableRow row;
        int32_t code = 0;
        const RowRead read = read_row(table, entry, row, code);
        // With gaps allowed, an absent row cannot be told from the end, so the walk goes on to
        // last. A failed read still stops it.
        if (read == RowRead::ended && walk.through_gaps) continue;
        if (read == RowRead::ended) return;
        if (read == RowRead::failed) {
            table_failed(code, status);
            return;
        }
        // A negative tube_key marks a table whose rows hold no tube flag; the lookup then gets 0,
        // so that another key word is not taken for a flag. Type 0 means the element is gone.
        const int32_t type = listed_type(row.reference(), tube_key < 0 ? 0 : row.key(tube_key));
        if (type == 0 && !walk.keep_gone) continue;
        if (!take(row, type)) return;
    }
}

// Appends words at count when they fit in room, else 154.
bool append(std::span<int32_t> room, int32_t& count, std::initializer_list<int32_t> words, int32_t& status) {
    // The words go in together or not at all: with room 10 and count 8, four more would reach 12,
    // so the answer is 154 and count stays 8.
    if (static_cast<std::size_t>(count) + words.size() > room.size()) {
        status = kNoRoom;
        return false;
    }
    std::copy(words.begin(), words.end(), room.begin() + count);
    count += static_cast<int32_t>(words.size());
    return true;
}

// The table a weld-like attribute names for the element type, 0 if none.
int32_t weld_table(int32_t attribute, int32_t type) {
    // Attribute and element type have to agree; a weld asked for the joint table gets 0, which the
    // callers turn into kNotServed.
    if (attribute == kWeldTable && type == kWeld) return kWeldTable;
    if (attribute == kJointTable && type == kJoint) return kJointTable;
    return 0;
}

// Writes to a numbered memory area and has no size to check against, so the caller must provide
// three words for each row up to last: 1,500 for a spool, 6 for a weld or joint. The third word is
// the type found for the element, not the stored tube flag. The count is in triples.
void triples(int32_t table, int32_t last, int32_t area, int32_t& count, int32_t& status) {
    count = 0;
    status = 0;
    each_row(
        table, last, 2,
        [&](const TableRow& row, int32_t type) {
            const std::array<int32_t, 3> triple{row.keys[0], row.keys[1], type};
            // Area words count from 1, so the triple written at count 2 starts at word 7.
            HPUTIA(area, 3 * count + 1, triple, 3);
            ++count;
            return true;
        },
        status);
}

}  // namespace

// Moves to the element itself, so the caller need not make it current, and returns the stored tube
// flags in place of types. Rows of vanished elements are kept, so its count can exceed that of
// GATSTB for the same spool.
void SPLGET(std::span<const int32_t, 2> element, std::span<int32_t> references, std::span<int32_t> tube_flags,
            int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/SPLGET");
    const GetterFrame frame;
    count = 0;
    status = 0;
    if (!go_to_reference(element)) {
        status = kCannotGo;
        return;
    }
    const int32_t type = current_element_type();
    if (type == 0) {
        status = kNoType;
        return;
    }
    if (!is_spool(type)) {
        status = kNotASpool;
        return;
    }
    // The smaller output decides: 10 reference words and 4 flags give room for 4 rows, since a
    // reference takes two words.
    const int32_t room = std::min({kMostSpoolRows, static_cast<int32_t>(references.size() / 2),
                                   static_cast<int32_t>(tube_flags.size())});
    // Every row read counts, whether its element is there or not.
    each_row(
        kSpoolTable, kMostSpoolRows, 2,
        [&](const TableRow& row, int32_t) {
            // Tested only when a further row turns up, so a table that fits exactly ends with
            // status 0. Otherwise the rows already stored stay counted beside kNoRoom.
            if (count == room) {
                status = kNoRoom;
                return false;
            }
            const auto at = static_cast<std::size_t>(count);
            references[2 * at] = row.keys[0];
            references[2 * at + 1] = row.keys[1];
            tube_flags[at] = row.key(2);
            ++count;
            return true;
        },
        status, Walk{.keep_gone = true});
}

// Reads the table of the current element, which the caller must already have made the spool; the
// type passed in is only checked.
void GATSTB(int32_t type, int32_t area, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATSTB");
    count = 0;
    status = 0;
    if (!is_spool(type)) {
        status = kNotServed;
        return;
    }
    triples(kSpoolTable, kMostSpoolRows, area, count, status);
}

void GATORF(int32_t attribute, int32_t type, int32_t area, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATORF");
    count = 0;
    status = 0;
    const int32_t table = weld_table(attribute, type);
    if (table == 0) {
        status = kNotServed;
        return;
    }
    // At most the first two rows of a weld or joint are read.
    triples(table, 2, area, count, status);
}

// Counts words, not rows: each row adds four, so three rows give count 12. The caller must have
// made the spool the current element.
void GATSPT(int32_t type, std::span<int32_t> values, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATSPT");
    count = 0;
    status = 0;
    if (!is_spool(type)) {
        status = kNotServed;
        return;
    }
    each_row(
        kSpoolTable, kMostSpoolRows, 2,
        [&](const TableRow& row, int32_t listed) {
            return append(values, count, {row.keys[0], row.keys[1], listed, row.values[0]}, status);
        },
        status);
}

void GATWJT(int32_t attribute, int32_t type, std::span<int32_t> values, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATWJT");
    count = 0;
    status = 0;
    const int32_t table = weld_table(attribute, type);
    if (table == 0) {
        status = kNotServed;
        return;
    }
    each_row(
        table, 2, 2,
        [&](const TableRow& row, int32_t listed) {
            // The fourth word is the key word that GATWJF matches against its end argument.
            return append(values, count, {row.keys[0], row.keys[1], listed, row.key(3)}, status);
        },
        status);
}

void GATITM(int32_t type, std::span<int32_t> values, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATITM");
    count = 0;
    status = 0;
    if (type != kItems) {
        status = kNotServed;
        return;
    }
    // Each row becomes a record of fixed length, two words of reference, one of kind and kItemData
    // of data, so a caller can step through the values by this size.
    constexpr int32_t kRecord = 3 + kItemData;
    // Missing rows leave gaps: every row is tried.
    each_row(
        kItemTable, kItemRows, -1,
        [&](const TableRow& row, int32_t) {
            // A record is stored whole or not at all, and earlier ones stay counted when the next
            // does not fit.
            if (static_cast<std::size_t>(count + kRecord) > values.size()) {
                status = kNoRoom;
                return false;
            }
            const auto at = values.begin() + count;
            at[0] = row.keys[0];
            at[1] = row.keys[1];
            at[2] = row.key(2);
            for (int32_t i = 0; i < kItemData; ++i) {
                // Short rows are filled up with zeros, which keeps the record length and clears
                // whatever the caller's output held.
                at[3 + i] = i < row.value_count ? row.values[static_cast<std::size_t>(i)] : 0;
            }
            count += kRecord;
            return true;
        },
        status, Walk{.through_gaps = true});
}

// Reads only row 1, so the count is 3 or 0. The third word is the weld number by which
// weld_data_owners searches these rows. The current element must be the weld-data element.
void GATAWD(int32_t type, std::span<int32_t> values, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATAWD");
    count = 0;
    status = 0;
    if (type != kWeldData) {
        status = kNotServed;
        return;
    }
    each_row(
        kWeldDataTable, 1, -1,
        [&](const TableRow& row, int32_t) { return append(values, count, {row.keys[0], row.keys[1], row.key(2)}, status); },
        status);
}

void GATRWL(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> reference, int32_t& count,
            int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATRWL");
    // Unlike the other getters here that take a type, this one goes to the element itself, hence
    // the frame.
    const GetterFrame frame;
    count = 0;
    status = 0;
    if (type != kSingleWeld) {
        status = kNotServed;
        return;
    }
    if (!go_to_reference(element)) {
        status = kNotServed;
        return;
    }
    each_row(
        kSingleTable, 1, -1,
        [&](const TableRow& row, int32_t) {
            // append counts words and leaves 2, so the count is set to 1 for one reference. When
            // the two words do not fit it stays 0 with status kNoRoom.
            if (append(reference, count, {row.keys[0], row.keys[1]}, status)) count = 1;
            return true;
        },
        status);
}

}  // namespace krv
