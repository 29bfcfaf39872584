// The reports of the user-position list: entries by selector, the
// user-defined attribute entries and the entries of one kind.
#include <algorithm>
#include <array>
#include <string>

#include "drawings/isometric/extraction/option_attribute.h"
#include "drawings/isometric/options/query_writer.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"

namespace krv {

using namespace iso_query;

namespace {

// Set apart from boxes 1 to 4 because its words 6 to 9 have another meaning and it is reported
// without columns.
constexpr int32_t kBoxFive = -5;

// Zero or less means that the attribute has no qualifier, and nothing is written. With values
// only, 2 appears as "[2]"; otherwise the number is handed to message 409, so MRSINT must come
// before the label.
void qualifier(int32_t value, int32_t mode) {
    if (value <= 0) return;
    if (mode == kValuesOnly) {
        iso_query::text("[" + std::to_string(value) + "]");
    } else {
        MRSINT(1, value);
        label(409);
    }
}

// Turns the stored whole hundredths back into a length: 210 is written from 2.1.
void distance_hundredths(int32_t value) { distance2(static_cast<float>(value) / 100.0F); }

void box_columns(int32_t box, int32_t mode) {
    const IsoSheetTextWords& w = iso_sheet_text_words();
    const std::vector<IsoTableColumn> columns = table_columns(box);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto number = static_cast<int32_t>(c) + 1;
        // A positive queryColumn picks one column, counted from 1. Both 0 and -1 let all columns
        // through, and a number beyond the last column writes nothing.
        if (w.queryColumn > 0 && number != w.queryColumn) continue;
        const IsoTableColumn& column = columns[c];
        line_end();
        iso_query::text("TABLE");
        label(580 + box);
        heading(mode, 602);
        integer(number);
        heading(mode, 541);
        // An empty heading and a column without an attribute each get a message of their own, so
        // the line shows that the value is missing.
        if (column.heading.empty()) {
            label(542);
        } else {
            quoted(column.heading);
        }
        if (column.attribute == 0) {
            label(593);
        } else {
            heading(mode, 540);
            iso_query::text(column.attributeText);
            qualifier(column.qualifier, mode);
        }
        heading(mode, 594);
        integer(column.width);
    }
}

// The width of a table box in characters.
int32_t box_width(int32_t box) {
    const std::vector<IsoTableColumn> columns = table_columns(box);
    // One character for each column and one more, added to the widths: columns of 10, 20 and 5
    // give 4 + 35 = 39. A box without columns has width 1.
    int32_t width = static_cast<int32_t>(columns.size()) + 1;
    for (const IsoTableColumn& c : columns) width += c.width;
    return width;
}

}  // namespace

// Selectors 0 to 7 are rules and any other number is compared with the slot in word 3, which is
// how the queries ask for -25 or -700. What is compared comes from the shared words, so these must
// be set before the call. Whether an entry is live is left to the caller.
bool LQTXTP(int32_t selector, const IsoUserPosition& entry) {
    const IsoSheetTextWords& w = iso_sheet_text_words();
    const IsoPendingPosition& p = w.pending;
    const int32_t kind = entry.words[2];
    const int32_t box = w.queryBoxKind;
    switch (selector) {
    case 0: return true;
    case 1: return kind == kFreeTextEntry && entry.text == w.queryText;
    case 2: case 3:
        // A query without a qualifier matches the attribute with any qualifier; one with a
        // qualifier must agree exactly.
        return kind == (selector == 2 ? kPipeAttributeEntry : kSystemAttributeEntry) &&
               entry.words[15] == p.attributeCode && (entry.words[14] == p.attributeQualifier || p.attributeQualifier == 0);
    case 4: return kind < 0 && kind == -box && box != 5;
    // Box 1 is left out here as well as box 5, and selector 6 likewise covers just the kinds -2 to
    // -4; both serve the width report in QTXTP.
    case 5: return kind < 0 && kind == -box && box != 1 && box != 5;
    case 6: return kind < 0 && kind != -1 && kind != kBoxFive;
    case 7: return kind == kBoxFive && box == 5;
    default: return entry.words[3] == selector;
    }
}

void QTXTPN(const IsoUserPosition& entry, int32_t mode) {
    const int32_t kind = entry.words[2];
    heading(mode, 369);
    if (kind == kFreeTextEntry) {
        iso_query::text("FREE");
        quoted(entry.text);
    } else if (kind > 0) {
        if (kind == kSystemAttributeEntry) label(572);
        iso_query::text(entry.text);
        qualifier(entry.words[14], mode);
    } else {
        // Kind is negative here, so 580 - kind gives 581 for box 1 and 584 for box 4, the same
        // labels that box_columns uses.
        label(kind == kBoxFive ? 29 : 580 - kind);
    }
}

void QTEXTP(int32_t selector, int32_t mode) {
    for (const IsoUserPosition& entry : user_positions()) {
        // Removed entries are skipped, except box 5 when it is asked for by its own selector; it
        // is then shown with the off word at the end.
        const bool removed_box = selector == 7 && entry.words[2] == kBoxFive && entry.words[1] == 0;
        if ((entry.words[1] != 1 && !removed_box) || !LQTXTP(selector, entry)) continue;
        const auto& e = entry.words;
        QTXTPN(entry, mode);
        heading(mode, 513);
        distance_hundredths(e[4]);
        heading(mode, 514);
        distance_hundredths(e[5]);
        // In box entries word 18 holds another value than the alignment, hence the test for a
        // positive kind.
        if (e[18] >= 1 && e[18] <= 4 && e[2] > 0) {
            heading(mode, 588);
            label(588 + e[18]);
        }
        // Messages 734 and 735 tell of a missing pipe and box, so the second
        // alignment's labels have numbers of their own.
        if (e[19] >= 1 && e[19] <= 4 && e[2] > 0) label(770 + e[19]);
        // Box 5 keeps its directions, count and size in words 6 to 9, so printing them as offsets
        // and height would give false lengths.
        if (e[2] != kBoxFive) {
            heading(mode, 515);
            distance_hundredths(e[8]);
            heading(mode, 516);
            distance_hundredths(e[9]);
            heading(mode, 355);
            distance_hundredths(e[7]);
        }
        heading(mode, 517);
        integer(e[13]);
        if ((e[10] & 1) != 0) {
            heading(mode, e[11] != 0 ? 357 : 356);
            heading(mode, 358);
            integer(e[12]);
            integer(e[11]);
        }
        if (e[2] == kBoxFive) {
            // Directions count from 1, so the leading 0 only fills the unused index: direction 3
            // gives label 30.
            static constexpr std::array<int32_t, 5> kDirections = {0, 24, 25, 30, 31};
            if (e[6] >= 1 && e[6] <= 4) label(kDirections[static_cast<std::size_t>(e[6])]);
            if (e[9] >= 1 && e[9] <= 4) label(kDirections[static_cast<std::size_t>(e[9])]);
            heading(mode, 394);
            integer(e[7]);
        } else if (e[2] < 0) {
            // Writes the columns on lines of their own, limited by the queryColumn that QTXTP set
            // before.
            box_columns(-e[2], mode);
        }
        if (removed_box) label(kOffWord);
        line_end();
    }
}

void QTXTPU(int32_t mode) {
    for (const IsoUserPosition& entry : user_positions()) {
        const int32_t kind = entry.words[2];
        if (entry.words[1] != 1 || (kind != kPipeAttributeEntry && kind != kSystemAttributeEntry)) continue;
        // Leaves the attributes whose code is greater than kFirstUserAttribute; the boundary code
        // itself is not reported.
        if (entry.words[15] <= kFirstUserAttribute) continue;
        heading(mode, 369);
        if (kind == kSystemAttributeEntry) label(572);
        iso_query::text(entry.text);
        qualifier(entry.words[14], mode);
        line_end();
    }
}

// A positive number writes that entry, -1 the count alone, and 0 all entries. The numbers count
// live entries of the kind in list order, so they shift when an earlier one is removed: with three
// texts, number 2 writes the second, and after the first is removed it writes the former third.
void QTXTPT(int32_t number, int32_t kind, int32_t mode) {
    const int32_t entry_kind = kind == 3 ? kFreeTextEntry : kind == 2 ? kSystemAttributeEntry : kPipeAttributeEntry;
    const int32_t label_number = kind == 3 ? 370 : kind == 2 ? 376 : 375;
    int32_t count = 0;
    for (const IsoUserPosition& entry : user_positions()) {
        if (entry.words[1] != 1 || entry.words[2] != entry_kind) continue;
        ++count;
        if (number == -1 || (number > 0 && count != number)) continue;
        heading(mode, label_number);
        integer(count);
        iso_query::text(entry.text);
        line_end();
    }
    if (number == -1) {
        heading(mode, label_number);
        integer(count);
        line_end();
    }
}

// Earlier steps leave their choice in the shared query words and a later step writes the report. A
// step not listed clears the box, system flag and column, but not the text kind chosen by steps 29
// to 31.
void QTXTP(int32_t& step) {
    IsoSheetTextWords& w = iso_sheet_text_words();
    const int32_t mode = buffer_mode();
    switch (step) {
    case 2: QTEXTP(0, mode); break;
    case 3: w.querySystemFlag = 1; break;
    case 4: {
        IsoAttributeReference reference;
        if (!read_attribute_reference(reference)) return;
        // LQTXTP compares with the pending attribute words, so the query overwrites those of the
        // placing commands.
        w.pending.attributeCode = reference.code;
        w.pending.attributeQualifier = reference.qualifier;
        w.pending.attributeSecond = reference.second;
        QTEXTP((w.querySystemFlag & 1) != 0 ? 3 : 2, mode);
        break;
    }
    case 5: QTEXTP(4, mode); break;
    case 6: QTEXTP(-25, mode); break;
    case 7: QTEXTP(-7, mode); break;
    case 8: QTEXTP(-9, mode); break;
    case 9: QTEXTP(-14, mode); break;
    case 10: QTEXTP(-700, mode); break;
    case 11: {
        std::array<int32_t, 120> chars{};
        const int32_t length = std::clamp(TKNUMA(chars), int32_t{0}, 120);
        w.queryText.clear();
        // The text arrives as one character code per word; the low byte is kept.
        for (int32_t i = 0; i < length; ++i) w.queryText.push_back(static_cast<char>(chars[static_cast<std::size_t>(i)] & 0xff));
        QTEXTP(1, mode);
        break;
    }
    case 12: QTEXTP(-702, mode); break;
    case 13: QTEXTP(-703, mode); break;
    case 14: QTEXTP(-23, mode); break;
    case 15: case 16: case 17: case 18: w.queryBoxKind = step - 14; break;
    case 19: QTXTPU(mode); break;
    case 20: QTXTPT(TKVALI(), w.queryTextKind, mode); break;
    case 21: w.queryBoxKind = 5; QTEXTP(7, mode); break;
    case 22:
        w.queryColumn = TKVALI();
        w.queryColumnFlags.fill(0);
        break;
    case 23:
        for (const IsoUserPosition& entry : user_positions()) {
            // Without a chosen box the widths of boxes 2 to 4 are listed, otherwise that of the
            // chosen one.
            if (entry.words[1] != 1 || !LQTXTP(w.queryBoxKind == 0 ? 6 : 5, entry)) continue;
            QTXTPN(entry, mode);
            heading(mode, 594);
            integer(box_width(-entry.words[2]));
            line_end();
        }
        break;
    // Any value that is not positive opens all columns in box_columns, which undoes a column
    // chosen by step 22.
    case 24: w.queryColumn = -1; QTEXTP(4, mode); break;
    case 25: case 26: case 27:
        w.queryColumnFlags[static_cast<std::size_t>(step - 25)] = 1;
        QTEXTP(4, mode);
        break;
    case 28: QTEXTP(4, mode); break;
    case 29: case 30: case 31: w.queryTextKind = step - 28; break;
    case 32: QTXTPT(-1, w.queryTextKind, mode); break;
    default:
        w.queryBoxKind = 0;
        w.querySystemFlag = 0;
        w.queryColumn = 0;
        break;
    }
}

}  // namespace krv
