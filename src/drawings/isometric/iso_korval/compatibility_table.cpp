// The connection-compatibility table: one scratch element holding every
// (type, type, result) entry of the catalogues' compatibility elements, in
// the order the walk meets them, answered by a scan.
#include <algorithm>
#include <array>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_search.h"
#include "drawings/isometric/compatibility_table.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kCatalogueDatabaseType = 2;
constexpr int32_t kTableType = name_code("CCTA");
constexpr int32_t kSkippedType = name_code("TEXT");
constexpr int32_t kConnectionPair = name_code("CTYP");
constexpr int32_t kResultWord = name_code("CRES");
constexpr int32_t kWordsPerEntry = 3;
constexpr int32_t kAppend = 0;
constexpr int32_t kCountWord = 1;
// Entries are read a block at a time; one read per block keeps the scan
// close to a plain array's.
constexpr int32_t kEntriesPerRead = 64;

// Appends the entries of the current table element's members; the table
// element is current again afterwards.
void append_members(int32_t element, int32_t& entries) {
    DBEFOR();
    db_clear_error();
    for (;;) {
        DFIND(kDbDirectionForward, 1);
        if (db_last_error() != 0) break;
        int32_t type = 0;
        DGETI(kDbSettingHardType, type);
        db_clear_error();
        if (type != kSkippedType) {
            ++entries;
            std::array<int32_t, 2> pair{};
            int32_t count = 2;
            DGETIA(kConnectionPair, pair, count);
            db_clear_error();
            HPUTIA(element, kAppend, pair, 2);
            int32_t result = 0;
            DGETI(kResultWord, result);
            if (db_last_error() != 0) {
                db_clear_error();
                result = 0;
            }
            HPUTI1(element, kAppend, result);
        }
        DRETUR();
        if (db_last_error() != 0) break;
    }
    db_clear_error();
}

bool matches(int32_t a, int32_t b, int32_t first, int32_t second) {
    if (second < 0) return a == first || b == first;
    return (a == first && b == second) || (a == second && b == first);
}

}  // namespace

CompatibilityTableRecord& compatibility_table() {
    static CompatibilityTableRecord record;
    return record;
}

void COMPTA() {
    // The new table is built whole before it replaces the old one, so a
    // look-up never meets a deleted or half-built element.
    PCRTAR();
    int32_t element = 0;
    PCRTEL(0, 0, element);
    if (element == 0) return;
    HPUTI1(element, kAppend, 0);
    int32_t saved = 0;
    DSAVE(saved);
    db_clear_error();
    bool found_table = false;
    int32_t entries = 0;
    MDFINW(kDbDirectionFromStart, kCatalogueDatabaseType, kDbSettingHardType, kTableType, kTableType);
    while (db_last_error() == 0) {
        found_table = true;
        append_members(element, entries);
        MDFINW(kDbDirectionForward, kCatalogueDatabaseType, kDbSettingHardType, kTableType, kTableType);
    }
    db_clear_error();
    if (!found_table) {
        PRMESN(42, 61);
    } else if (entries == 0) {
        PRMESS(42, 63);
    }
    HPUTI1(element, kCountWord, entries);
    db_clear_error();
    DRESTO(saved);
    db_clear_error();
    int32_t& handle = compatibility_table().handle;
    if (handle != 0 && HQEXST(handle)) HDLTEL(handle);
    handle = element;
}

void GTCOCO(int32_t& first, int32_t& second, int32_t& result, int32_t& status) {
    status = 1;
    const int32_t handle = compatibility_table().handle;
    if (handle == 0 || !HQEXST(handle)) return;
    const int32_t entries = HGETI1(handle, kCountWord);
    if (entries < 1) return;
    std::array<int32_t, kWordsPerEntry * kEntriesPerRead> block{};
    for (int32_t start = 0; start < entries; start += kEntriesPerRead) {
        const int32_t n = std::min(kEntriesPerRead, entries - start);
        HGETIA(handle, kCountWord + 1 + kWordsPerEntry * start, block, kWordsPerEntry * n);
        for (int32_t i = 0; i < n; ++i) {
            const auto at = static_cast<std::size_t>(kWordsPerEntry * i);
            if (matches(block[at], block[at + 1], first, second)) {
                result = block[at + 2];
                status = 0;
                return;
            }
        }
    }
}

}  // namespace krv
