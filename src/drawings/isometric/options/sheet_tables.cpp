// The columns of the sheet's table boxes: the revision, system and weld
// tables (boxes 2 to 4) are defined column by column.
#include <algorithm>
#include <array>
#include <string_view>

#include "drawings/isometric/extraction/option_attribute.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/query_writer.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Defines the columns of the revision, system and weld tables and keeps them as one list element
// for each box. TABLDF gathers a column in the shared sheet text words over several steps: step 2
// clears it, steps 3, 4, 5 and 8 fill it, and step 6 stores it. Storing reads the whole list,
// changes one column and writes the list anew. A column takes four integer words and two strings
// in the element, and reading and writing must agree on that layout. Step 7 then notes in the weld
// box entry which column holds its attribute.
constexpr int32_t kColumnWords = 4;
constexpr int32_t kHeadingLength = 120;
constexpr int32_t kAttributeTextLength = 20;
constexpr int32_t kRevisionBox = 2;
constexpr int32_t kSystemBox = 3;
constexpr int32_t kWeldBox = 4;
constexpr int32_t kEmptyColumnWidth = 4;
constexpr int32_t kShortCodeColumn = -1;

std::string_view table_name(int32_t box) {
    return box == kRevisionBox ? "revision" : box == kSystemBox ? "system" : "weld";
}

std::string string_of(int32_t element, int32_t n, int32_t room) {
    std::array<char, kHeadingLength> text{};
    int32_t length = 0;
    // The room must not exceed kHeadingLength, the size of the buffer it is cut from.
    HGETS1(element, n, std::span<char>(text).first(static_cast<std::size_t>(room)), length);
    std::string value(text.data(), static_cast<std::size_t>(std::clamp(length, 0, room)));
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

void put_string(int32_t element, const std::string& text) {
    // An empty text is stored as one blank, so each column still takes two strings and later
    // columns keep their places; string_of strips the blank again.
    const std::string kept = text.empty() ? std::string(" ") : text;
    HPUTS1(element, 0, kept, static_cast<int32_t>(kept.size()));
}

void table_name_insert(int32_t box) {
    const std::string_view name = table_name(box);
    MRSNCH(1, name, static_cast<int32_t>(name.size()));
}

bool active_box(int32_t box) {
    const std::vector<IsoUserPosition> list = user_positions();
    // A table box is entered under its negative number, so the weld table, 4, is looked for as -4;
    // it counts as active only when words[1] is 1.
    return std::any_of(list.begin(), list.end(), [&](const IsoUserPosition& e) { return e.words[2] == -box && e.words[1] == 1; });
}

void store_column(IsoSheetTextWords& w, int32_t box) {
    std::vector<IsoTableColumn> columns = table_columns(box);
    // Columns skipped by the user are filled in with empty ones of width 4, each with a message.
    // With two columns stored and column 5 defined, 3 and 4 are added here and 5 is appended
    // below.
    while (static_cast<int32_t>(columns.size()) + 1 < w.column) {
        columns.push_back({kEmptyColumnWidth, 0, 0, 0, "", ""});
        table_name_insert(box);
        MRSINT(1, static_cast<int32_t>(columns.size()));
        MSGERR(599);
    }
    const IsoTableColumn column{w.columnWidth, w.columnAttribute, w.columnQualifier, w.columnSecond, w.columnHeading,
                                w.columnAttributeText};
    if (static_cast<int32_t>(columns.size()) < w.column) {
        columns.push_back(column);
    } else {
        // The index needs a column of at least 1, which step 6 checks before the call.
        columns[static_cast<std::size_t>(w.column - 1)] = column;
    }
    store_table_columns(box, columns);
}

// The weld table's box entry records the column that holds its attribute.
void record_weld_column() {
    std::vector<IsoUserPosition> list = user_positions();
    const auto box = std::find_if(list.begin(), list.end(), [](const IsoUserPosition& e) { return e.words[2] == -kWeldBox; });
    if (box == list.end()) return;
    const std::vector<IsoTableColumn> columns = table_columns(kWeldBox);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int32_t q1 = columns[c].qualifier;
        const int32_t q2 = box->words[14];
        // Qualifiers 0 and 1 count as the same; other values must be equal.
        const bool qualifiers = q1 == q2 || (q1 == 0 && q2 == 1) || (q1 == 1 && q2 == 0);
        if (columns[c].attribute != box->words[15] || !qualifiers) continue;
        const int32_t code = columns[c].attribute;
        // The first matching column is recorded, counted from 1, except that two attribute codes
        // record -1 instead. When no column matches, the entry keeps what it had.
        box->words[19] = code == 810266 || code == 849632 ? -1 : static_cast<int32_t>(c) + 1;
        store_user_positions(list);
        return;
    }
}

}  // namespace

std::vector<IsoTableColumn> table_columns(int32_t box) {
    std::vector<IsoTableColumn> columns;
    if (box < 1 || box > kBoxColumnLists) return columns;
    const int32_t element = iso_shared().boxColumnList[static_cast<std::size_t>(box - 1)];
    if (element == 0) return columns;
    const std::span<int32_t> words = HQIXIR(element);
    // Only full groups of four words make a column. The third column, i = 2, has words 8 to 11 and
    // strings 5 and 6.
    for (std::size_t i = 0; (i + 1) * kColumnWords <= words.size(); ++i) {
        const auto n = static_cast<int32_t>(2 * i);
        columns.push_back({words[kColumnWords * i], words[kColumnWords * i + 1], words[kColumnWords * i + 2],
                           words[kColumnWords * i + 3], string_of(element, n + 1, kHeadingLength),
                           string_of(element, n + 2, kAttributeTextLength)});
    }
    return columns;
}

void store_table_columns(int32_t box, const std::vector<IsoTableColumn>& columns) {
    if (box < 1 || box > kBoxColumnLists) return;
    IsoSharedRecord& shared = iso_shared();
    // This is a reference into the shared record, so HCRTEL below puts the new element straight
    // into the box's slot.
    int32_t& element = shared.boxColumnList[static_cast<std::size_t>(box - 1)];
    if (element != 0) HDLTEL(element);
    element = 0;
    const int32_t area = shared.area(IsoArea::UserPositions);
    // Without an area the slot stays 0, which table_columns reads as a list with no columns.
    if (area == 0) return;
    HCRTEL(area, 0, 0, element);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const IsoTableColumn& c = columns[i];
        const std::array<int32_t, kColumnWords> words{c.width, c.attribute, c.qualifier, c.second};
        // Word positions in the element count from 1, so the third column starts at word 9.
        HPUTIA(element, static_cast<int32_t>(i * kColumnWords) + 1, words, kColumnWords);
        put_string(element, c.heading);
        put_string(element, c.attributeText);
    }
}

void TABLDF(int32_t& step) {
    IsoSheetTextWords& w = iso_sheet_text_words();
    const int32_t box = w.pending.boxKind;
    switch (step) {
    case 1:
        if (!active_box(box)) {
            table_name_insert(box);
            ERRFTL(597);
        }
        break;
    case 2: {
        const int32_t column = TKVALI();
        if (column < 1 || column > kTableColumns) {
            MRSINT(1, kTableColumns);
            ERRFTL(573);
            return;
        }
        w.column = column;
        // Everything from the column defined before is cleared, so parts left out this time do not
        // carry over.
        w.columnHeading.clear();
        w.columnAttributeText.clear();
        w.columnWidth = 0;
        w.columnHeadingLength = 0;
        w.columnAttribute = 0;
        w.columnQualifier = 0;
        w.columnSecond = 0;
        break;
    }
    case 3: {
        std::array<int32_t, kHeadingLength> chars{};
        const int32_t length = std::clamp(TKNUMA(chars), int32_t{0}, kHeadingLength);
        w.columnHeading.clear();
        for (int32_t i = 0; i < length; ++i) w.columnHeading.push_back(static_cast<char>(chars[static_cast<std::size_t>(i)] & 0xff));
        // The length from TXTLEN is kept apart from the character count, and step 5 measures the
        // width against it.
        w.columnHeadingLength = TXTLEN(chars, length);
        break;
    }
    case 4: {
        IsoAttributeReference reference;
        if (!read_attribute_reference(reference)) return;
        // A revision column accepts only codes above kFirstUserAttribute; a refused one leaves the
        // column's attribute as it was.
        if (box == kRevisionBox && reference.code <= iso_query::kFirstUserAttribute) {
            MRSHSH(1, reference.code);
            ERRFTL(627);
            return;
        }
        w.columnAttribute = reference.code;
        w.columnQualifier = reference.qualifier;
        w.columnSecond = reference.second;
        w.columnAttributeText = reference.text;
        break;
    }
    case 5: {
        const int32_t width = TKVALI();
        if (width < 1) {
            ERRFTL(574);
            return;
        }
        w.columnWidth = width;
        // The column is never narrower than its heading: width 6 with a heading of length 10 gives
        // a message and is stored as 10. This works only if the heading was read first, in step 3.
        if (width < w.columnHeadingLength) {
            MRSINT(1, width);
            MRSINT(2, w.columnHeadingLength);
            MRSNCH(1, w.columnHeading, static_cast<int32_t>(w.columnHeading.size()));
            MSGERR(595);
            w.columnWidth = w.columnHeadingLength;
        }
        break;
    }
    case 6:
        if (w.column >= 1) store_column(w, box);
        break;
    case 7:
        // The columns must already be stored, because the search reads the stored list and not the
        // column being gathered.
        if (box == kWeldBox) record_weld_column();
        break;
    case 8:
        if (box != kSystemBox) {
            table_name_insert(box);
            ERRFTL(597);
            return;
        }
        // The short code is no attribute, so the column carries -1 in place of an attribute code.
        w.columnAttribute = kShortCodeColumn;
        w.columnAttributeText = "SHORTCODE";
        break;
    default: break;
    }
}

}  // namespace krv
