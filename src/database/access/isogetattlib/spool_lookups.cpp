// The reverse questions: which spool, weld, joint, item row or weld-data
// owner lists an element, searched across the spooling databases of the
// current MDB.
#include <algorithm>
#include <array>
#include <vector>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/isogetattlib/spool_tables.h"
#include "database/access/spool_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace spooling;

constexpr int32_t kHeadWeld = name_code("HWRF");
constexpr int32_t kTailWeld = name_code("TWRF");
// The order matters: GATABP uses the position plus one as the kind word of the row key, and treats
// the third as the one for kAttachType.
constexpr std::array<int32_t, 3> kItemKinds{name_code("ABPA"), name_code("ABPB"), name_code("ABPC")};
constexpr int32_t kWeldCount = name_code("NWELDS");
constexpr int32_t kWeldNumber = name_code("SPLNUM");
constexpr int32_t kNotAnItemAttribute = 1;

// The data words of the owner's row whose first words are the key, found by
// reading the owner's table.
bool row_of(std::span<const int32_t, 2> owner, int32_t table, std::span<const int32_t> key, TableRow& found) {
    // The walk below reads the table of the current element, so the owner has to be made current
    // first, under a frame opened before the move.
    const GetterFrame frame;
    if (!go_to_reference(owner)) return false;
    for (int32_t entry = 1;; ++entry) {
        int32_t code = 0;
        // The end of the table and a failed read both answer false without a code. Each read
        // reuses found, so its contents count only after a true answer.
        if (read_row(table, entry, found, code) != RowRead::found) return false;
        bool equal = true;
        // Only the words given in the key are compared, from the first on, and the comparison
        // stops at the first difference.
        for (std::size_t i = 0; i < key.size() && equal; ++i) equal = found.key(static_cast<int32_t>(i)) == key[i];
        if (equal) return true;
    }
}

// Appends one reference and counts in references, not words, so repeated calls with the same count
// fill the output in order. With count 1 it needs 4 words and writes words 2 and 3. Without room
// neither out nor count changes.
bool put_reference(std::span<const int32_t, 2> reference, std::span<int32_t> out, int32_t& count, int32_t& status) {
    if (out.size() < static_cast<std::size_t>(2 * (count + 1))) {
        status = kNoRoom;
        return false;
    }
    out[static_cast<std::size_t>(2 * count)] = reference[0];
    out[static_cast<std::size_t>(2 * count + 1)] = reference[1];
    ++count;
    return true;
}

// The owners of the weld-data rows keyed (element, 1 ... NWELDS), each given
// to take.
template <typename Take>
void weld_data_owners(std::span<const int32_t, 2> element, int32_t type, Take take, int32_t& status) {
    // The status is cleared before any take call. The callers' take functions write to this same
    // variable, so a kNoRoom set there is still in place when the walk stops.
    status = 0;
    if (!listable(type)) {
        status = kNotServed;
        return;
    }
    int32_t welds = 0;
    GATIN1(element, type, kWeldCount, welds, status);
    if (status != 0) return;
    // Weld numbers run from 1 to the count inclusive, and a count of zero or less gives no owners
    // with status 0. A number without a row is skipped: with 3 welds and no row for 2, the owners
    // of 1 and 3 are given.
    for (int32_t i = 1; i <= welds; ++i) {
        const std::array<int32_t, 3> key{element[0], element[1], i};
        std::array<int32_t, 2> owner{};
        if (find_owner(kWeldDataTable, key, owner) && !take(owner)) return;
    }
}

// The spool whose table lists the element (its implied tube for that type),
// and the row's key.
bool listing_spool(std::span<const int32_t, 2> element, int32_t type, std::array<int32_t, 3>& key,
                   std::array<int32_t, 2>& spool, int32_t& status) {
    // False has two meanings that the status separates: kNotServed for a type that cannot be
    // listed, 0 for an element that no spool lists.
    status = 0;
    if (!listable(type)) {
        status = kNotServed;
        return false;
    }
    // The third word keeps an element's own row apart from that of its implied tube, as both carry
    // the same reference.
    key = {element[0], element[1], tube_flag_of(type)};
    return find_owner(kSpoolTable, key, spool);
}

}  // namespace

// An element that no spool lists is a normal answer, count 0 with status 0. The count is 1 when a
// reference is written, and the output needs two words for it.
void GATSFR(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> reference, int32_t& count,
            int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATSFR");
    count = 0;
    std::array<int32_t, 3> key{};
    std::array<int32_t, 2> owner{};
    if (listing_spool(element, type, key, owner, status)) put_reference(owner, reference, count, status);
}

// Takes two searches: listing_spool finds only the owner, so row_of then reads that spool's table
// again with the same key to reach the row's data.
void GATPTN(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> value, int32_t& count,
            int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATPTN");
    count = 0;
    std::array<int32_t, 3> key{};
    std::array<int32_t, 2> owner{};
    TableRow row;
    if (!listing_spool(element, type, key, owner, status) || !row_of(owner, kSpoolTable, key, row)) return;
    // A row without data or with a negative first word has no number to give, while zero is a
    // valid one. This comes before the room check, so an empty output is refused only when there
    // is a value to store.
    if (row.value_count < 1 || row.values[0] < 0) return;
    if (value.empty()) {
        status = kNoRoom;
        return;
    }
    value[0] = row.values[0];
    count = 1;
}

void GATWJF(int32_t attribute, std::span<const int32_t, 2> element, int32_t type, int32_t end,
            std::span<int32_t> reference, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATWJF");
    count = 0;
    status = 0;
    const bool exempt = type == kImpliedTube || type == kAttachType;
    // The attribute picks the table, and any other attribute gives 0 and is refused. That also
    // holds for kAttachType, although its search below does not use the table.
    const int32_t table = attribute == kHeadWeld ? kWeldTable : attribute == kTailWeld ? kJointTable : 0;
    if (table == 0 || (!exempt && !listable(type))) {
        status = kNotServed;
        return;
    }
    std::array<int32_t, 2> owner{};
    bool found = false;
    if (type == kAttachType) {
        // Rows of the single table are found by the reference alone, so neither the tube flag nor
        // the end belongs in this key.
        found = find_owner(kSingleTable, std::array<int32_t, 2>{element[0], element[1]}, owner);
    } else {
        // The end is part of the key, so the two ends of one element can be listed by different
        // owners.
        const std::array<int32_t, 4> key{element[0], element[1], tube_flag_of(type), end};
        found = find_owner(table, key, owner);
    }
    if (found) put_reference(owner, reference, count, status);
}

void GATABP(int32_t attribute, std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> values,
            int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATABP");
    count = 0;
    status = 0;
    const auto kind_at = std::find(kItemKinds.begin(), kItemKinds.end(), attribute);
    if (kind_at == kItemKinds.end()) {
        status = kNotAnItemAttribute;
        return;
    }
    const int32_t kind = static_cast<int32_t>(kind_at - kItemKinds.begin()) + 1;
    // The third kind is served only for kAttachType, the other two only for listable types.
    if ((kind == 3 && type != kAttachType) || (kind != 3 && !listable(type))) {
        status = kNotServed;
        return;
    }
    const std::array<int32_t, 3> key{element[0], element[1], kind};
    std::array<int32_t, 2> owner{};
    TableRow row;
    if (!find_owner(kItemTable, key, owner) || !row_of(owner, kItemTable, key, row)) return;
    // Data words are capped at kItemData, then trailing zeros are dropped while zeros in between
    // stay: 5, 0, 7, 0, 0 gives 3 words, and a row of zeros gives count 0. Room is checked against
    // the shortened length.
    int32_t held = std::min(row.value_count, kItemData);
    while (held > 0 && row.values[static_cast<std::size_t>(held - 1)] == 0) --held;
    if (static_cast<std::size_t>(held) > values.size()) {
        status = kNoRoom;
        return;
    }
    std::copy_n(row.values.begin(), held, values.begin());
    count = held;
}

// Owners come in order of weld number and are not compared with each other, so one that holds
// several of the welds appears once for each. When room runs out, those already written remain
// counted.
void GATAWR(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
            int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATAWR");
    count = 0;
    weld_data_owners(
        element, type, [&](const std::array<int32_t, 2>& owner) { return put_reference(owner, references, count, status); },
        status);
}

void GATAWP(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> values, int32_t& count,
            int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATAWP");
    count = 0;
    weld_data_owners(
        element, type,
        [&](const std::array<int32_t, 2>& owner) {
            int32_t number = 0;
            int32_t read = 0;
            GATIN1(owner, kWeldData, kWeldNumber, number, read);
            // An owner whose number cannot be read is skipped and the walk goes on. The values can
            // therefore be fewer than the references from GATAWR and must not be paired with them
            // by position.
            if (read != 0) return true;
            if (static_cast<std::size_t>(count) >= values.size()) {
                status = kNoRoom;
                return false;
            }
            values[static_cast<std::size_t>(count++)] = number;
            return true;
        },
        status);
}

}  // namespace krv
