// The bore and bolt tables loaded from the databases: one scratch element a
// table, word 1 its row count and row r in words 4r-2 to 4r+1 (the row
// element's reference, the imperial value, the metric value).
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_search.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/unit_settings.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace krv {
namespace {

// The position of a word here is its slot, shared by the element array and by the row counts in
// NBORIN, so the three must keep the same order and size.
constexpr std::array<int32_t, 4> kPurposes = {kBoreTable, kBoltDiameterTable, kBoltLengthTable, kBoltRodTable};
constexpr int32_t kCatalogueDatabaseType = 2;
constexpr int32_t kTableType = name_code("NBRWLD");
constexpr int32_t kPurpose = name_code("PURP");
constexpr int32_t kImperialValue = name_code("INCBOR");
constexpr int32_t kMetricValue = name_code("MMBOR");
constexpr int32_t kWordsPerRow = 4;
constexpr int32_t kFirstTableWords = 1;  // the row count; rows are appended
// In millimetres, since NBRBOL compares its values in that unit for either direction.
constexpr float kBoltTolerance = 0.1F;

// The element of each loaded table, in the order of kPurposes; 0 before the
// first load.
struct LoadedTablesRecord {
    std::array<int32_t, 4> element{};
};

LoadedTablesRecord& loaded_tables() {
    static LoadedTablesRecord record;
    return record;
}

// The slot of the purpose word, or -1 for a word that names no table.
int slot_of(int32_t table) {
    const auto found = std::find(kPurposes.begin(), kPurposes.end(), table);
    return found == kPurposes.end() ? -1 : static_cast<int>(std::distance(kPurposes.begin(), found));
}

// The live element of a table, or 0 when it was never loaded (or its area
// has gone).
int32_t element_of(int32_t table) {
    const int slot = slot_of(table);
    if (slot < 0) return 0;
    const int32_t element = loaded_tables().element[static_cast<std::size_t>(slot)];
    // A remembered number can outlive its scratch element, so its existence is checked at each
    // use.
    return element != 0 && HQEXST(element) ? element : 0;
}

// Element 0 counts as an empty table, which lets the readers below treat an unknown or unloaded
// table like a row out of range.
int32_t row_count(int32_t element) { return element == 0 ? 0 : HGETI1(element, 1); }

bool row_in_range(int32_t element, int32_t row) { return row >= 1 && row <= row_count(element); }

// Appends the rows of the current table element's members to the table; the
// table element is current again afterwards.
void load_rows(int32_t element, int32_t& rows) {
    // The row count is passed in and out, so a second table element with the same purpose appends
    // after the first. Word 1 of the scratch element is not touched here; NBORIN writes it at the
    // end.
    DBEFOR();
    db_clear_error();
    for (;;) {
        DFIND(kDbDirectionForward, 1);
        if (db_last_error() != 0) break;
        float inches = 0.0F;
        float millimetres = 0.0F;
        std::array<int32_t, 2> reference{};
        DGETR(kImperialValue, inches);
        // Success has to be noted before the error is cleared, because the next read reports
        // through the same error.
        const bool imperial = db_last_error() == 0;
        db_clear_error();
        DGETR(kMetricValue, millimetres);
        const bool metric = db_last_error() == 0;
        db_clear_error();
        DGETF(kDbSettingReference, reference);
        // A row is kept if both sizes and the reference were read and both sizes are above zero;
        // otherwise it is passed over and takes up no row number.
        if (imperial && metric && db_last_error() == 0 && inches > 0.0F && millimetres > 0.0F) {
            // With no rows yet this is word 2, just after the count; with one row it is word 6.
            const int32_t at = kWordsPerRow * (rows + 1) - 2;
            HPUTI1(element, at, reference[0]);
            HPUTI1(element, at + 1, reference[1]);
            HPUTR1(element, at + 2, inches);
            HPUTR1(element, at + 3, millimetres);
            ++rows;
        }
        db_clear_error();
        // Goes back up from the member, so that the next DFIND again starts from the table
        // element. If that fails, the loading of this table stops.
        DRETUR();
        if (db_last_error() != 0) break;
    }
    db_clear_error();
}

}  // namespace

// Rebuilds the tables from nothing: old scratch elements are deleted, empty ones made, the
// catalogue databases searched for table elements, and the counts written last. The caller's
// current element is saved before the search and restored after it.
void NBORIN() {
    PCRTAR();
    std::array<int32_t, 4> rows{};
    for (std::size_t slot = 0; slot < kPurposes.size(); ++slot) {
        int32_t& element = loaded_tables().element[slot];
        if (element != 0 && HQEXST(element)) HDLTEL(element);
        PCRTEL(kFirstTableWords, 0, element);
        // A new table reads as empty until its final count is written.
        if (element != 0) HPUTI1(element, 1, 0);
    }
    int32_t saved = 0;
    DSAVE(saved);
    db_clear_error();
    MDFINW(kDbDirectionFromStart, kCatalogueDatabaseType, kDbSettingHardType, kTableType, kTableType);
    while (db_last_error() == 0) {
        int32_t purpose = 0;
        DGETI(kPurpose, purpose);
        db_clear_error();
        const int slot = slot_of(purpose);
        // A table element whose purpose names none of the four tables, or whose scratch element
        // was not created, is skipped.
        const int32_t element = slot < 0 ? 0 : loaded_tables().element[static_cast<std::size_t>(slot)];
        if (element != 0) load_rows(element, rows[static_cast<std::size_t>(slot)]);
        // Continues from the current element, which is why load_rows has to return to the table
        // element it started from.
        MDFINW(kDbDirectionForward, kCatalogueDatabaseType, kDbSettingHardType, kTableType, kTableType);
    }
    for (std::size_t slot = 0; slot < kPurposes.size(); ++slot) {
        const int32_t element = loaded_tables().element[slot];
        if (element != 0) HPUTI1(element, 1, rows[slot]);
    }
    db_clear_error();
    DRESTO(saved);
    db_clear_error();
}

void NBRCNT(int32_t table, int32_t& count) { count = row_count(element_of(table)); }

void NBRPAI(int32_t table, int32_t row, float& inches, float& millimetres) {
    inches = 0.0F;
    millimetres = 0.0F;
    const int32_t element = element_of(table);
    if (!row_in_range(element, row)) return;
    // Row 1 has its imperial value in word 4 and its metric value in word 5, row 2 in words 8 and
    // 9. A row out of range leaves both at zero.
    inches = HGETRF(element, kWordsPerRow * row);
    millimetres = HGETRF(element, kWordsPerRow * row + 1);
}

void NBRREF(int32_t table, int32_t row, std::span<int32_t, 2> reference) {
    reference[0] = 0;
    reference[1] = 0;
    const int32_t element = element_of(table);
    if (!row_in_range(element, row)) return;
    // The reference takes the two words before the values: 2 and 3 for row 1.
    reference[0] = HGETI1(element, kWordsPerRow * row - 2);
    reference[1] = HGETI1(element, kWordsPerRow * row - 1);
}

// Swaps a bolt size for its partner in the same row, with value and result both in millimetres.
// For a row of 0.5 inch and 12 mm, the millimetre unit turns 12.7 into 12, and another unit turns
// 12 into 12.7. The first row within the tolerance wins; without one, or for the bore table, the
// value comes back unchanged and found is false.
void NBRBOL(int32_t table, int32_t unit, float value, float& converted, bool& found) {
    converted = value;
    found = false;
    if (table == kBoreTable) return;
    int32_t count = 0;
    NBRCNT(table, count);
    for (int32_t row = 1; row <= count; ++row) {
        float inches = 0.0F;
        float millimetres = 0.0F;
        NBRPAI(table, row, inches, millimetres);
        if (unit == kMillimetreUnit) {
            if (std::fabs(inches * kMillimetresInAnInch - value) < kBoltTolerance) {
                converted = millimetres;
                found = true;
                return;
            }
        } else if (std::fabs(millimetres - value) < kBoltTolerance) {
            converted = inches * kMillimetresInAnInch;
            found = true;
            return;
        }
    }
}

}  // namespace krv
