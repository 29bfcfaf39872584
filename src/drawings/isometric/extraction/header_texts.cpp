/*
 * Writes the texts of the drawing header into the pipe section of the transfer file: attribute
 * values, free texts, the revision and system tables and the highest part and weld numbers. OPTXTP
 * drives the rest: it passes the option kinds to ATTREC, then either calls SYSATT in system mode
 * or writes the free texts and goes on to REVATT and, outside a spool run, GTPMAX. The routines
 * fetch the user positions and table columns themselves and share state through the shared record.
 * An empty value usually costs only a message, while a missing revision column or a negative weld
 * maximum sets pipeFailed.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/attribute_values.h"
#include "drawings/isometric/extraction/name_texts.h"
#include "drawings/isometric/extraction/option_section_records.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kEmptyAttributeText = 567;
constexpr int32_t kNoRevisionColumn = 625;
constexpr int32_t kNoRevisionZero = 626;
constexpr int32_t kSystemTableOutside = 378;
constexpr int32_t kNumberingNegative = 228;
constexpr int32_t kNumberedPipeNotDrawn = 229;
constexpr int32_t kNoSystemWord = 640;
constexpr int32_t kEmptySystemColumn = 638;
constexpr std::array<float, 3> kNoDimensionPoint{};
// Kinds stand negated in word 3 of a user position, so the range 600 to 699 is looked up as -600
// to -699.
constexpr int32_t kFirstOptionKind = 600;
constexpr int32_t kFirstFreeTextKind = 2600;
constexpr int32_t kKindsPerRange = 100;
constexpr int32_t kEntryTextChars = 21;
constexpr int32_t kNoMaximum = 0;

// The first active entry of the table box, as an index into the list.
const IsoUserPosition* table_entry(const std::vector<IsoUserPosition>& entries, int32_t table) {
    // The result points into the caller's vector and is valid only while that vector lives
    // unchanged, which is why callers keep the entries in a local.
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const IsoUserPosition& e) {
        return e.words[1] == 1 && e.words[2] == -table;
    });
    return found == entries.end() ? nullptr : &*found;
}

// Gives the data type number that attribute_value_text and ATTOUT are called with; 0 stands for a
// definition type not in the list.
int32_t uda_data_type(int32_t definition_type) {
    switch (definition_type) {
        case name_code("INT"): return 1;
        case name_code("REAL"): return 2;
        case name_code("LOG"): return 3;
        case name_code("TEXT"): return 4;
        case name_code("REF"): return 5;
        case name_code("WORD"): return 6;
        default: return 0;
    }
}

struct RevisionAttribute {
    int32_t key = 0;
    int32_t dataType = 0;
};

// The user-defined attribute named by the column text with its last
// character made the digit; key 0 when there is none.
RevisionAttribute revision_attribute(const std::string& column_text, int32_t digit) {
    RevisionAttribute found;
    // The digit must be 0 to 9 to stay one character. ":REV0" with digit 3 becomes ":REV3", and
    // without its colon "REV3" is looked up.
    std::string name = column_text.substr(0, column_text.size() - 1) + static_cast<char>('0' + digit);
    if (!name.empty() && name.front() == ':') name.erase(0, 1);
    std::vector<int32_t> words(name.begin(), name.end());
    int32_t definition_type = 0;
    if (LXNAME(words, static_cast<int32_t>(words.size()), definition_type, found.key)) {
        found.dataType = uda_data_type(definition_type);
    } else {
        // Reset because LXNAME was given the key to fill, and callers take a key other than 0 as
        // found.
        found.key = 0;
    }
    return found;
}

// True for any run outside system mode; in system mode only when a detail drawing is set.
bool header_texts_apply() {
    const IsoSharedRecord& shared = iso_shared();
    return !is_true_word(shared.systemMode) || !is_null_reference(shared.detailDrawing);
}

void write_number_text(int32_t kind, int32_t value) { TXTREC(kind, std::to_string(value), kPipeSection); }

}  // namespace

// The entry counts from 1, and a number outside the list is ignored. System attribute entries are
// written only in system mode with a detail drawing, the others in either mode.
void ATTREC(int32_t entry) {
    const std::vector<IsoUserPosition> entries = user_positions();
    if (entry < 1 || entry > static_cast<int32_t>(entries.size())) return;
    const IsoUserPosition& e = entries[static_cast<std::size_t>(entry - 1)];
    const IsoSharedRecord& shared = iso_shared();
    const bool system = e.words[2] == kSystemAttributeEntry;
    if (system && !(is_true_word(shared.systemMode) && !is_null_reference(shared.detailDrawing))) return;
    const DB_StackGuard keep;
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    MOVATT(system, element, type);
    int32_t length = 0;
    // Word 3 already holds the negated kind and is passed as it stands. A word 14 below 1 is
    // raised to 1.
    ATTOUT(element, type, e.words[15], std::max(e.words[14], int32_t{1}), e.words[16], e.words[3], kNoMaximum, "",
           nullptr, kNoDimensionPoint, 0, length);
    // Length 0 means no value came out. The message names the entry by its first 21 characters,
    // and the pipe is not failed.
    if (length == 0) {
        const std::string text = e.text.substr(0, kEntryTextChars);
        MRSNCH(1, text, static_cast<int32_t>(text.size()));
        MRSREF(1, element);
        MSGERR(kEmptyAttributeText);
    }
}

// Works in two passes: the counter column tells how many revisions are filled, then each revision
// from 0 up writes its columns as one row.
void REVATT() {
    if (!header_texts_apply()) return;
    const std::vector<IsoUserPosition> entries = user_positions();
    const IsoUserPosition* table = table_entry(entries, kRevisionTable);
    if (table == nullptr) return;
    const std::vector<IsoTableColumn> columns = table_columns(kRevisionTable);
    const DB_StackGuard keep;
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    MOVATT(false, element, type);
    const auto counter = std::find_if(columns.begin(), columns.end(), [](const IsoTableColumn& c) {
        // The last character is free, so ":REV0" and ":REVA" both qualify but ":REVD0" does not.
        return c.attributeText.size() >= 2 && c.attributeText.substr(0, c.attributeText.size() - 1) == ":REV";
    });
    if (counter == columns.end()) {
        MRSREF(1, element);
        ERRMSG(kNoRevisionColumn);
        iso_shared().pipeFailed = kRoutineTrue;
        return;
    }
    // Counting stops at the first digit whose attribute is undefined or empty. With REV0, REV1 and
    // REV3 filled the result is 1, and REV3 is not reached.
    int32_t revisions = -1;
    for (int32_t digit = 0; digit <= 9; ++digit) {
        const RevisionAttribute attribute = revision_attribute(counter->attributeText, digit);
        if (attribute.key == 0 ||
            attribute_value_text(element, type, attribute.key, 1, attribute.dataType, kNoMaximum).empty()) {
            break;
        }
        revisions = digit;
    }
    if (revisions < 0) {
        MRSREF(1, element);
        MSGERR(kNoRevisionZero);
        // Even without a revision 0 one row is written, so the loop below runs once.
        revisions = 0;
    }
    const int32_t e3 = table->words[3];
    for (int32_t revision = 0; revision <= revisions; ++revision) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // The kind depends on the column alone: with e3 = 1200 the first two columns give
            // -1201 and -1202 in every revision. Rows can therefore be told apart only by their
            // order.
            const int32_t kind = -e3 - static_cast<int32_t>(c + 1);
            const RevisionAttribute attribute = revision_attribute(columns[c].attributeText, revision);
            int32_t length = 0;
            // An empty column text must be tested as well as the key, since revision_attribute
            // would still look up the bare digit as a name.
            if (attribute.key != 0 && !columns[c].attributeText.empty()) {
                ATTOUT(element, type, attribute.key, columns[c].width, attribute.dataType, kind, kNoMaximum, "",
                       nullptr, kNoDimensionPoint, 0, length);
            }
            // The first column gets an empty record when it has no value, so that each revision
            // still shows its start. Other empty columns are left out.
            if (length == 0 && c == 0) TXTREC(kind, std::string_view{}, kPipeSection);
        }
    }
}

void GTPMAX() {
    if (!header_texts_apply()) return;
    const IsoOptions& options = ISOOPT();
    IsoSharedRecord& shared = iso_shared();
    const DB_StackGuard keep;
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    MOVATT(false, element, type);
    // Only the tens digit of the option counts: 120 gives 2 and asks for the part maximum, 203
    // gives 0 and does not.
    if ((options.IOPT[iso_opt::kMaterialListStyle] / 10) % 10 != 0) {
        int32_t value = 0;
        if (read_integer(name_code("PMAX"), value) && value > 0) write_number_text(-1021, value);
        db_clear_error();
    }
    if (!is_true_word(shared.weldNumbersOn)) return;
    int32_t value = 0;
    const bool read = read_integer(name_code("WMAX"), value);
    // The outcome is already held in read, so the error can be cleared before either way out.
    db_clear_error();
    if (read && value > 0) {
        write_number_text(-1121, value);
        return;
    }
    MRSREF(1, element);
    MRSINT(1, value);
    MSGERR(kNumberingNegative);
    MSGERR(kNumberedPipeNotDrawn);
    // A zero or unread maximum raises the same messages as a negative one, but only a negative one
    // fails the pipe.
    if (value < 0) shared.pipeFailed = kRoutineTrue;
}

// Reads the current element directly, without MOVATT, so the caller must already stand on the
// element whose attributes fill the table.
void SYSATT() {
    const std::vector<IsoUserPosition> entries = user_positions();
    const IsoUserPosition* table = table_entry(entries, kSystemTable);
    if (table == nullptr) return;
    const std::vector<IsoTableColumn> columns = table_columns(kSystemTable);
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    const IsoOptions& options = ISOOPT();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const IsoTableColumn& column = columns[c];
        const int32_t kind = -table->words[3] - static_cast<int32_t>(c + 1);
        int32_t length = 0;
        // Attribute -1 takes its word from the options instead of the element. The record is
        // written even when the word is empty, after the message.
        if (column.attribute == -1) {
            const std::string word = options.shortTexts[0].text();
            if (word.empty()) MSGERR(kNoSystemWord);
            TXTREC(kind, word, kPipeSection);
            continue;
        }
        // A column without an attribute is skipped but keeps its number, because the kind comes
        // from its place in the list.
        if (column.attribute == 0) continue;
        ATTOUT(element, type, column.attribute, std::max(column.qualifier, int32_t{1}), column.second, kind,
               column.width, "", nullptr, kNoDimensionPoint, 0, length);
        if (length == 0) {
            MRSNCH(1, column.heading, static_cast<int32_t>(column.heading.size()));
            MRSREF(1, element);
            MSGERR(kEmptySystemColumn);
        }
    }
}

void OPTXTP() {
    const std::vector<IsoUserPosition> entries = user_positions();
    const auto first_of_kind = [&](int32_t kind) {
        // If several positions carry the same kind, only the first in the list is written.
        return std::find_if(entries.begin(), entries.end(), [&](const IsoUserPosition& e) { return e.words[3] == -kind; });
    };
    for (int32_t kind = kFirstOptionKind; kind < kFirstOptionKind + kKindsPerRange; ++kind) {
        if (const auto e = first_of_kind(kind); e != entries.end()) {
            // ATTREC counts from 1 and fetches the list again, so the number holds only while the
            // user positions stay unchanged. The order written follows the kind, not the list.
            ATTREC(static_cast<int32_t>(e - entries.begin()) + 1);
        }
    }
    const IsoSharedRecord& shared = iso_shared();
    if (is_true_word(shared.systemMode)) {
        SYSATT();
        // System mode ends here: free texts, revisions and maxima belong to the other runs.
        return;
    }
    // Outside system mode a system table gets a message and no records, and the remaining texts
    // are still written.
    if (table_entry(entries, kSystemTable) != nullptr) MSGERR(kSystemTableOutside);
    for (int32_t kind = kFirstFreeTextKind; kind < kFirstFreeTextKind + kKindsPerRange; ++kind) {
        if (const auto e = first_of_kind(kind); e != entries.end()) TXTREC(e->words[3], e->text, kPipeSection);
    }
    REVATT();
    if (shared.spoolRun == 0) GTPMAX();
}

}  // namespace krv
