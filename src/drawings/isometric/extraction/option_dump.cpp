/*
 * Writes the option settings to the whole-file section, so that they stand ahead of the drawing
 * data. DUMPOP sets the order: header records, file and heading texts, tables, sheet texts, then
 * symbol keys through SKEYOP. A missing output name or message file ends it before a record is
 * written; later conflicts only set runStopped and the dump carries on. It reads the global
 * options and shared record and also changes them, so header_records must come after the dump
 * format is settled.
 */
#include "drawings/isometric/extraction/option_dump.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "drawings/isometric/extraction/drawing_module.h"
#include "drawings/isometric/extraction/option_section_records.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/iso_util/iso_texts.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "module/font_setup.h"
#include "module/logical_words.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_names.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using namespace iso_opt;

constexpr int32_t kNoOutputName = 148;
constexpr int32_t kNoMessageFile = 193;
constexpr int32_t kSpoolModeMaterialList = 251;
constexpr int32_t kWeldFileWithoutNumbers = 617;
constexpr int32_t kBendFileWithoutSetting = 533;
constexpr int32_t kDumpFormat = 72;
constexpr int32_t kSpoolSheetText = 288;
constexpr int32_t kSpoolSheetSource = 379;
constexpr int32_t kNoWriteWord = 25;
constexpr std::size_t kProductNameChars = 40;
constexpr std::size_t kVersionChars = 20;
constexpr std::size_t kSymbolNameWords = 121;

// Reports and sets the stop flag but does not leave the caller, which has to return itself if
// nothing more may be written.
void stop_with(int32_t number) {
    ERRFTL(number);
    iso_shared().runStopped = -1;
}

template <std::size_t N>
void option_text(int32_t kind, const IsoCountedText<N>& value) {
    // Bounds the stored count by 0 and the text's capacity, so that a wrong count cannot read past
    // the characters.
    TXTREC(kind, value.chars, std::clamp(value.count, int32_t{0}, value.capacity()), kWholeFileSection);
}

// The version follows " Mk" directly, so version 11.3 ends the text in "Mk11.3". A constant
// shorter than its limit is taken whole.
std::string banner() {
    return trimmed_text(kTransferProductLine.substr(0, kProductNameChars)) + " Mk" +
           std::string(kTransferVersion.substr(0, kVersionChars));
}

void header_records() {
    IsoOptions& options = ISOOPT();
    const int32_t stack_count = iopt(kStackCount);
    const int32_t stack_mode = iopt(kStackMode);
    // With an output format set, the records must show a stack count of 1 and mode 0. The options
    // are changed only while the records are copied and get their own values back after the loop.
    if (iopt(kOutputFormat) != 0) {
        iopt(kStackCount) = 1;
        iopt(kStackMode) = 0;
    }
    IsoRecord& record = ISOREC();
    for (int32_t k = 0; k < kHeaderRecords; ++k) {
        // Word 0 of IOPT is passed over: record k starts at word 1 + k x kIsoRecordWords. The one
        // shared record buffer is refilled before each BUFREC.
        std::copy_n(options.IOPT.begin() + 1 + k * kIsoRecordWords, kIsoRecordWords, record.begin());
        BUFREC(kWholeFileSection);
    }
    iopt(kStackCount) = stack_count;
    iopt(kStackMode) = stack_mode;
}

void font_text(const std::array<char, 11>& field) {
    const std::string_view name(field.data(), field.size());
    // A field holding the "no font file" mark writes no record.
    if (name == kNoFontFileField) return;
    std::array<char, 240> joined{};
    FICONC(font_file_directory(), trimmed_text(name), joined);
    TXTREC(-119, trimmed_text(std::string_view(joined.data(), joined.size())), kWholeFileSection);
}

void file_texts() {
    const IsoOptions& o = ISOOPT();
    IsoSharedRecord& shared = iso_shared();
    TXTREC(kBannerKind, banner(), kWholeFileSection);
    // Title, key and file slots count from 1, each with a set flag at the same index.
    for (int32_t k = 1; k <= kIsoTitleTexts; ++k) {
        if (is_true_word(o.titleTextSet[static_cast<std::size_t>(k)])) option_text(-3, o.titleText[static_cast<std::size_t>(k)]);
    }
    for (int32_t k = 1; k <= kIsoKeyTexts; ++k) {
        if (is_true_word(o.keySet[static_cast<std::size_t>(k)])) option_text(-4, o.keyText[static_cast<std::size_t>(k)]);
    }
    for (int32_t k = 1; k <= 8; ++k) {
        if (is_true_word(o.fileSet[static_cast<std::size_t>(k)])) option_text(-101, o.fileNames[static_cast<std::size_t>(k)]);
    }
    // Written without testing a flag, since DUMPOP has already turned back when no output name is
    // set.
    option_text(-102, o.outputName);
    std::array<int32_t, kSymbolNameWords> symbols{};
    int32_t status = 0;
    TQVSYF(symbols, status);
    // A failed query for the symbol file stops the run but not this function; the remaining file
    // names are still written.
    if (status != 0) {
        shared.runStopped = -1;
    } else {
        // symbols[0] is the count, so the characters are passed from the next word on.
        TXTREC(-103, std::span<const int32_t>(symbols).subspan(1), symbols[0], kWholeFileSection);
    }
    if (is_true_word(o.fileSet[9])) option_text(-104, o.fileNames[9]);
    option_text(-105, o.messageFileName);
    if (is_true_word(o.materialFileSet)) option_text(-108, o.fileNames[10]);
    // Both cases share one file name and the record kind tells them apart; when both flags are
    // set, the first wins.
    if (is_true_word(o.clLengthFileA)) {
        option_text(-109, o.clLengthFileName);
    } else if (is_true_word(o.clLengthFileB)) {
        option_text(-110, o.clLengthFileName);
    }
    if (is_true_word(o.supportFileSet)) option_text(-112, o.supportFileName);
    if (is_true_word(o.cutPipeFileSet)) option_text(-116, o.cutPipeFileName);
    if (is_true_word(o.componentFileSet)) option_text(-118, o.componentFileName);
    font_text(shared.fontFile1);
    font_text(shared.fontFile6);
}

// True when a user position has 1 in its second word and the negated weld table number in its
// third.
bool weld_table_defined() {
    const std::vector<IsoUserPosition> entries = user_positions();
    return std::any_of(entries.begin(), entries.end(), [](const IsoUserPosition& e) {
        return e.words[1] == 1 && e.words[2] == -kWeldTable;
    });
}

void user_sheet_texts() {
    IsoOptions& o = ISOOPT();
    const IsoSharedRecord& shared = iso_shared();
    const int32_t spools = shared.detailList[kSpoolAddListIndex];
    // In system mode with a filled spool list, sheet text 288 is overwritten by text 379, or by
    // the default in that slot when the user gave none. An index is the number less 200: 288 sits
    // at 88, 379 at 179. This has to precede the loop that writes the texts, and the change stays
    // in the options afterwards.
    if (is_true_word(shared.systemMode) && spools != 0 && HQLNIR(spools) > 0) {
        const auto target = static_cast<std::size_t>(kSpoolSheetText - 200);
        const auto source = static_cast<std::size_t>(kSpoolSheetSource - 200);
        if (is_true_word(o.userSheetTextSet[source])) {
            o.userSheetText[target] = o.userSheetText[source];
        } else {
            o.userSheetText[target].assign(ISOTXT().slots[source].text());
        }
        o.userSheetTextSet[target] = kRoutineTrue;
    }
    for (int32_t n = kFirstUserSheetText; n < kFirstUserSheetText + kIsoUserSheetTexts; ++n) {
        const auto k = static_cast<std::size_t>(n - 200);
        // The negated text number serves as the record kind, so a reader can tell which sheet text
        // it has.
        if (is_true_word(o.userSheetTextSet[k])) option_text(-n, o.userSheetText[k]);
    }
}

bool spindle_key(std::span<const int32_t> definition) {
    const auto& keys = ISOTXT().spindleKeys;
    return std::any_of(keys.begin(), keys.end(), [definition](const IsoKey& key) {
        // The comparison starts at the definition's second word, so the definition must be at
        // least one word longer than a key.
        return std::equal(key.begin(), key.end(), definition.begin() + 1);
    });
}

void symbol_keys() {
    int32_t count = 0;
    GTNSKY(count);
    // A negative count gives an empty list, and both passes then write nothing.
    std::vector<std::array<int32_t, kSymbolDefinitionWords>> definitions(static_cast<std::size_t>(std::max(count, int32_t{0})));
    for (int32_t n = 1; n <= count; ++n) GTSKYP(n, definitions[static_cast<std::size_t>(n - 1)]);
    // Two passes over the same list put the spindle keys ahead of the others; within each group
    // the order of the store is kept.
    for (const auto& d : definitions) {
        if (spindle_key(d)) SKEYOP(d);
    }
    for (const auto& d : definitions) {
        if (!spindle_key(d)) SKEYOP(d);
    }
}

}  // namespace

void SKEYOP(std::span<const int32_t> definition) {
    auto word = [definition](int32_t k) { return k >= 1 && k <= static_cast<int32_t>(definition.size()) ? definition[static_cast<std::size_t>(k - 1)] : 0; };
    // -1 in word 25 keeps back the key record together with its library entries.
    if (word(kNoWriteWord) == -1) return;
    SYPREC(definition);
    const int32_t first = word(23);
    const int32_t last = word(24);
    std::array<int32_t, kSymbolLibraryEntries> group{};
    std::size_t filled = 0;
    // Words 23 and 24 are the first and last library entry, both included; 5 and 7 fetch three
    // entries. A last below the first writes the key alone.
    for (int32_t n = first; n <= last; ++n) {
        group[filled++] = GTSYML(n);
        if (filled == group.size()) {
            SYDREC(group);
            filled = 0;
        }
    }
    if (filled > 0) {
        // The group still holds entries of the block before, so the unused tail is zeroed. A count
        // that fills the blocks exactly leaves filled at 0 and adds no empty block.
        std::fill(group.begin() + static_cast<std::ptrdiff_t>(filled), group.end(), 0);
        SYDREC(group);
    }
}

void DUMPOP() {
    const RoutineTrace<kIsometricExtractionFlag> trace("isolib/DUMPOP");
    IsoOptions& o = ISOOPT();
    IsoSharedRecord& shared = iso_shared();
    if (!is_true_word(o.outputNameSet)) {
        stop_with(kNoOutputName);
        return;
    }
    // Must be done before header_records, which copies the options as they stand.
    if (std::string_view(shared.fontFile6.data(), shared.fontFile6.size()) != kNoFontFileField) {
        iopt(kDumpFormat) = is_true_word(o.outputByteFlag) ? 3 : 2;
    }
    int32_t level = 0;
    GTLMES(level);
    if (!is_true_word(level)) {
        stop_with(kNoMessageFile);
        return;
    }
    const int32_t material = iopt(kMaterialListStyle);
    // The dump continues after this conflict; only the stop flag and the message tell of it.
    if (DIGGET(material, 2, 1) >= 1 && DIGGET(material, 3, 1) == 1 && iopt(kSpoolMode) != 3) stop_with(kSpoolModeMaterialList);
    header_records();
    const int32_t welds = iopt(kWeldNumbering);
    shared.weldNumbersOn = logical_word(DIGGET(welds, 1, 1) == 1 && DIGGET(welds, 3, 1) == 2);
    // Takes both digits: 1 from the first DIGGET and 2 from the second; anything else turns the
    // word off.
    file_texts();
    if (is_true_word(o.weldFileSet)) {
        if (DIGGET(welds, 1, 1) == 0) stop_with(kWeldFileWithoutNumbers);
        // The file name goes out only if a weld table is among the user positions, independently
        // of the check above.
        if (weld_table_defined()) option_text(-120, o.weldFileName);
    }
    if (is_true_word(o.bendFileSet)) {
        if (DIGGET(material, 2, 1) == 0) {
            stop_with(kBendFileWithoutSetting);
        } else {
            option_text(-121, o.bendFileName);
        }
    }
    const bool trim = is_true_word(shared.equipmentTrim);
    // A trim run leaves out the detail plot placeholder, its table and the symbol keys; the other
    // tables and the sheet texts are written in either case.
    if (!trim) TXTREC(kDetailPlotPlaceholder, std::string_view(), kWholeFileSection);
    TXPREC();
    if (!trim) TXTABL(kDetailPlotTable);
    MATABL();
    for (int32_t table : {kWeldTable, kRevisionTable, kSystemTable, kBendTable}) TXTABL(table);
    user_sheet_texts();
    if (!trim) symbol_keys();
}

}  // namespace krv
