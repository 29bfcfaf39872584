/*
 * Builds the structured records of the option section one at a time in the shared buffer that
 * ISOREC gives, and appends them to the whole-file section with BUFREC. The buffer is cleared with
 * the record kind, which becomes word 1, then filled by index and flushed, so a record must be
 * flushed before the next clear. TXTABL and MATABL both pass their column codes through
 * column_records, then send headings as texts whose kind is the negated record kind. Option
 * conflicts are reported by message, and the records are still written afterwards.
 */
#include "drawings/isometric/extraction/option_section_records.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/iso_util/iso_texts.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "drawings/isometric/options/user_material_table.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kBendDigitMissing = 532;
constexpr int32_t kNoBendRadius = 689;
constexpr int32_t kWeldNumbersOff = 616;
constexpr int32_t kNoTableFile = 558;
constexpr int32_t kNoColumns = 569;
constexpr int32_t kWeldColumnUnset = 571;
constexpr int32_t kWeldColumnUnsetQualified = 598;
constexpr int32_t kMaterialListOff = 771;
constexpr int32_t kPlotNumberBox = 5;
constexpr int32_t kSystemTitleOffset = 21;
constexpr int32_t kTrimSlot = -29;
constexpr int32_t kSystemSlot = -25;
constexpr int32_t kAttributeColumnKind = 7;
constexpr int32_t kHeadedColumnKind = 8;
// Indexed directly by table number, so entry 0 is only a filler.
constexpr std::array<std::string_view, 6> kTableLabels = {"", "Bend    ", "Revision", "System  ", "Weld    ", "Detail  "};

int32_t material_list_digit() { return DIGGET(ISOOPT().IOPT[24], 2, 1); }

// The table number must be 1 to 5, which the range test at the top of TXTABL ensures. The label is
// set before ERRFTL because the message uses it.
void fatal_with_label(int32_t number, int32_t table) {
    const std::string label = trimmed_text(kTableLabels[static_cast<std::size_t>(table)]);
    MRSNCH(1, label, static_cast<int32_t>(label.size()));
    ERRFTL(number);
    iso_shared().runStopped = -1;
}

void fatal(int32_t number) {
    ERRFTL(number);
    iso_shared().runStopped = -1;
}

// The first record from its first column word on, then records of 13 more
// columns each (zeros after the last).
void column_records(int32_t first_column_word, std::span<const int32_t> codes) {
    // The caller has already filled the words before first_column_word. With 20 codes and a first
    // column word of 8, words 8 to 14 take 7 codes and one continuation record takes the other 13.
    IsoRecord& record = ISOREC();
    std::size_t next = 0;
    for (std::size_t w = static_cast<std::size_t>(first_column_word); w <= kIsoRecordWords; ++w) {
        record[w - 1] = next < codes.size() ? codes[next++] : 0;
    }
    BUFREC(kWholeFileSection);
    // Continuation records repeat the kind of the first, so it is kept before the buffer is
    // cleared.
    const int32_t kind = record[0];
    while (next < codes.size()) {
        clear_iso_record(kind);
        for (std::size_t w = 2; w <= kIsoRecordWords && next < codes.size(); ++w) record[w - 1] = codes[next++];
        BUFREC(kWholeFileSection);
    }
}

}  // namespace

void TXPREC() {
    const bool trim = is_true_word(iso_shared().equipmentTrim);
    IsoRecord& record = ISOREC();
    for (const IsoUserPosition& entry : user_positions()) {
        const auto& e = entry.words;
        // Entries with a negative e[2] are table boxes, which TXTABL looks up itself.
        if (e[1] != 1 || e[2] <= 0) continue;
        clear_iso_record(kSheetTextRecord);
        // An equipment trim run sends the system name as text kind -29 instead of -25 (see
        // PIPEHD), so its position must move to the same slot.
        record[1] = trim && e[3] == kSystemSlot ? kTrimSlot : e[3];
        record[2] = e[4];
        record[3] = e[5];
        record[4] = 10000 * e[6] + e[7];
        // Two values share one word: 3 and 250 give 30250. The second can be told apart only while
        // it stays below 10000.
        record[5] = e[8];
        record[6] = e[9];
        record[7] = 1000000 * e[10] + 1000 * e[11] + e[12];
        record[8] = 10 * e[13];
        record[9] = e[17];
        record[10] = e[18];
        record[11] = e[19];
        record[12] = static_cast<int32_t>(entry.text.size());
        BUFREC(kWholeFileSection);
    }
}

void TXTABL(int32_t table) {
    if (table < kBendTable || table > kDetailPlotTable) return;
    // The box iterator and e point into this local list, so it must live until the last record is
    // written.
    const std::vector<IsoUserPosition> entries = user_positions();
    const auto box = std::find_if(entries.begin(), entries.end(),
                                  [table](const IsoUserPosition& e) { return e.words[1] == 1 && e.words[2] == -table; });
    if (box == entries.end()) return;
    const auto& e = box->words;
    const IsoOptions& options = ISOOPT();
    IsoSharedRecord& shared = iso_shared();
    const std::vector<IsoTableColumn> columns = table_columns(table);

    if (table == kBendTable) {
        // The checks do not return, so a bend table that lacks both the digit and the radius gives
        // two messages.
        if (material_list_digit() == 0) fatal(kBendDigitMissing);
        if (!is_true_word(options.bendRadiusFlags[0])) fatal(kNoBendRadius);
        if (e[17] == 0 && !is_true_word(options.bendFileSet)) fatal_with_label(kNoTableFile, table);
    }
    if (table == kWeldTable) {
        if (!is_true_word(shared.weldNumbersOn)) fatal(kWeldNumbersOff);
        if (e[17] == 0 && !is_true_word(options.weldFileSet)) fatal_with_label(kNoTableFile, table);
    }
    // Bend and detail plot tables may go without columns; the other three may not.
    if (table != kBendTable && table != kDetailPlotTable && columns.empty()) fatal_with_label(kNoColumns, table);
    int32_t alignment_a = e[18];
    // A weld alignment needs e[19] to be set. With 0 it is dropped, and reported only if the table
    // has columns; -1 passes this test and keeps it.
    if (table == kWeldTable && e[18] != 0 && e[19] == 0) {
        alignment_a = 0;
        if (!columns.empty()) {
            MRSNCH(1, box->text, static_cast<int32_t>(box->text.size()));
            if (e[14] == 0) {
                fatal(kWeldColumnUnset);
            } else {
                MRSINT(1, e[14]);
                fatal(kWeldColumnUnsetQualified);
            }
        }
    }

    // A plot number box carries no position of its own, so the words taken from e[4], e[5], e[8],
    // e[10] and e[11] are zeroed.
    const bool plot_number = table == kDetailPlotTable && e[17] == kPlotNumberBox;
    clear_iso_record(e[3]);
    IsoRecord& record = ISOREC();
    record[1] = e[17];
    record[2] = plot_number ? 0 : e[4];
    record[3] = plot_number ? 0 : e[5];
    record[4] = 10000 * e[6] + e[7];
    // Column words count from 1 while record counts from 0, so word 6 is record[5], the first one
    // still unfilled.
    int32_t first_column_word = 6;
    if (table == kWeldTable) {
        // An e[19] of 3 with alignment 2 gives 32; an e[19] of -1 counts as 0 and gives 2.
        record[5] = 10 * (e[19] == -1 ? 0 : e[19]) + alignment_a;
        record[6] = is_true_word(options.weldFileSet) ? options.weldFileCount : 0;
        first_column_word = 8;
    } else if (table == kDetailPlotTable) {
        record[5] = plot_number ? 0 : e[8];
        record[6] = e[9];
        record[7] = plot_number ? 0 : e[10];
        record[8] = plot_number ? 0 : e[11];
        first_column_word = 10;
    }
    std::vector<int32_t> codes;
    codes.reserve(columns.size());
    for (const IsoTableColumn& column : columns) codes.push_back(column.width);
    column_records(first_column_word, codes);
    for (const IsoTableColumn& column : columns) TXTREC(-e[3], column.heading, kWholeFileSection);
    // The system table's title is the text of its box entry.
    if (table == kSystemTable && !trimmed_text(box->text).empty()) {
        TXTREC(-(e[3] + kSystemTitleOffset), trimmed_text(box->text), kWholeFileSection);
    }
    if (plot_number) shared.plotNumberWanted = -1;
}

void MATABL() {
    const IsoUserMaterialTable& table = iso_user_material_table();
    const int32_t count = std::clamp(table.count, int32_t{0}, kUserMaterialColumns);
    if (count == 0) return;
    if (material_list_digit() == 0) ISSMES(kIsoMessageModule, kMaterialListOff, 0, 0);
    const IsoSharedRecord& shared = iso_shared();
    std::vector<int32_t> codes;
    std::vector<std::string> headings;
    for (int32_t c = 1; c <= count; ++c) {
        const IsoMaterialColumn& column = table.columns[static_cast<std::size_t>(c)];
        int32_t kind = column.kind;
        const int32_t list = shared.userMatColumnLists[static_cast<std::size_t>(c)];
        // The list is queried only when it is set and exists.
        const bool attributes = list != 0 && HQEXST(list) && HQLNIR(list) > 0;
        const std::string heading = trimmed_text(column.heading.text());
        // Only the headed kind sends a heading, even an empty one, so the nth heading belongs to
        // the nth column of that kind.
        if (kind == kAttributeColumnKind && (attributes || !heading.empty())) kind = kHeadedColumnKind;
        if (kind == kHeadedColumnKind) headings.push_back(heading);
        // A width of 12 with kind 8 gives 128.
        codes.push_back(10 * column.width + kind);
    }
    clear_iso_record(kMaterialColumnRecord);
    column_records(2, codes);
    for (const std::string& heading : headings) TXTREC(-kMaterialColumnRecord, heading, kWholeFileSection);
}

void SYPREC(std::span<const int32_t> definition) {
    // Words count from 1, and words beyond a short definition read as 0.
    auto word = [definition](std::size_t k) { return k >= 1 && k <= definition.size() ? definition[k - 1] : 0; };
    auto key = [&word](std::size_t first) {
        const std::array<int32_t, 4> chars{word(first), word(first + 1), word(first + 2), word(first + 3)};
        return pack_key(chars);
    };
    clear_iso_record(kSymbolKeyRecord);
    IsoRecord& record = ISOREC();
    // The three keys take words 2 to 5, 7 to 10 and 12 to 15; words 1, 6 and 11 are not read.
    record[1] = key(2);
    record[2] = key(7);
    record[3] = key(12);
    for (std::size_t k = 0; k < 7; ++k) record[4 + k] = word(16 + k);
    BUFREC(kWholeFileSection);
}

void SYDREC(std::span<const int32_t> entries) {
    // A leading 999 means no library record at all, whereas an empty list still writes one.
    // Entries after the twelfth are dropped.
    if (!entries.empty() && entries[0] == 999) return;
    clear_iso_record(kSymbolLibraryRecord);
    IsoRecord& record = ISOREC();
    for (std::size_t k = 0; k < kSymbolLibraryEntries && k < entries.size(); ++k) record[1 + k] = entries[k];
    BUFREC(kWholeFileSection);
}

}  // namespace krv
