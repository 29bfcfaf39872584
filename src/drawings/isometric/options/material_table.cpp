// MATLTB: the columns of the user material table, each with a width, a
// kind, a heading and the attributes it shows per component kind.
#include <algorithm>
#include <array>

#include "database/project/command_abort.h"
#include "drawings/isometric/extraction/option_attribute.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/output_components.h"
#include "drawings/isometric/options/user_material_table.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// A filler column gets this width because count_columns stops at the first column whose width is
// 0.
constexpr int32_t kEmptyWidth = 4;
constexpr int32_t kFillerKind = 7;
constexpr int32_t kHeadingChars = 120;

// MATLTB's pending words.
struct PendingColumn {
    // 0 until step 2 has chosen a column; the steps that change a column test for this.
    int32_t column = 0;
    // The smallest width step 16 accepts for the column, so that its heading fits.
    int32_t headingLength = 0;
    IsoComponentAttribute attribute;
    // Raised by step 19 and put back when step 2 resets the words, so it holds for the entries
    // that follow in the same column.
    int32_t flag = 0;
};
// Each step arrives as a call of its own, so the pending words live in a static object that lasts
// between calls.
PendingColumn& pending_column() {
    static PendingColumn words;
    return words;
}

int32_t& column_list(int32_t column) { return iso_shared().userMatColumnLists[static_cast<std::size_t>(column)]; }

// The handle is zeroed after the delete, so that a second drop does nothing and append_entry
// creates a new list.
void drop_list(int32_t column) {
    int32_t& list = column_list(column);
    if (list != 0) HDLTEL(list);
    list = 0;
}

void clear_column(int32_t column) {
    IsoMaterialColumn& c = iso_user_material_table().columns[static_cast<std::size_t>(column)];
    c = IsoMaterialColumn{};
    drop_list(column);
}

// The entry unless one with the same flag, qualifier, component kind and code is there.
void append_entry(int32_t column) {
    const PendingColumn& p = pending_column();
    int32_t& list = column_list(column);
    const int32_t area = iso_shared().area(IsoArea::UserMaterialList);
    // The list is created with its first entry. Without the list area no list can be made, and the
    // entry is left out.
    if (list == 0 && area != 0) HCRTEL(area, 0, 0, list);
    if (list == 0) return;
    const int32_t kind = iso_output_components().componentKind;
    const std::array<int32_t, kMaterialEntryWords> entry{kind, p.attribute.code, p.attribute.qualifier, p.flag,
                                                         p.attribute.second};
    const std::span<int32_t> words = HQIXIR(list);
    for (std::size_t i = 0; i + kMaterialEntryWords <= words.size(); i += kMaterialEntryWords) {
        // The fifth word, the attribute's second value, takes no part in the comparison.
        if (words[i] == entry[0] && words[i + 1] == entry[1] && words[i + 2] == entry[2] && words[i + 3] == entry[3]) return;
    }
    // Positions count from 1: a list of 10 words takes the next entry at 11.
    HPUTIA(list, static_cast<int32_t>(words.size()) + 1, entry, kMaterialEntryWords);
    // An empty text is passed on as one blank, so each added entry hands over a text.
    const std::string text = p.attribute.text.empty() ? std::string(" ") : p.attribute.text;
    HPUTS1(list, 0, text, static_cast<int32_t>(text.size()));
}

void count_columns() {
    IsoUserMaterialTable& t = iso_user_material_table();
    t.count = 0;
    t.kind4Width = 0;
    // Columns count up to the first one without a width: widths 4, 10, 0, 8 give 2. If several
    // counted columns have kind 4, the last one supplies kind4Width.
    for (int32_t c = 1; c <= kUserMaterialColumns && t.columns[static_cast<std::size_t>(c)].width > 0; ++c) {
        t.count = c;
        if (t.columns[static_cast<std::size_t>(c)].kind == 4) t.kind4Width = t.columns[static_cast<std::size_t>(c)].width;
    }
}

}  // namespace

// Step 2 chooses a column, the following steps fill it through the pending words, and step 20
// recounts the table. Until that recount the reports still use the old count.
void MATLTB(int32_t& step) {
    IsoUserMaterialTable& t = iso_user_material_table();
    PendingColumn& p = pending_column();
    const auto column = [&]() -> IsoMaterialColumn& {
        return t.columns[static_cast<std::size_t>(std::clamp(p.column, 1, kUserMaterialColumns))];
    };
    switch (step) {
    case 2: {
        const int32_t n = TKVALI();
        // Tested before anything is changed, so a bad number aborts with the earlier columns and
        // pending words intact.
        if (n < 1 || n > kUserMaterialColumns) {
            MRSINT(1, kUserMaterialColumns);
            ERRFTL(573);
            LABORT();
            return;
        }
        p = PendingColumn{};
        p.column = n;
        clear_column(n);
        // The count needs an unbroken run of widths, so unused columns before n become fillers:
        // choosing column 3 first gives columns 1 and 2 width 4 and kind 7.
        for (int32_t c = 1; c < n; ++c) {
            IsoMaterialColumn& earlier = t.columns[static_cast<std::size_t>(c)];
            if (earlier.width != 0) continue;
            // The clear has to come before the two assignments, since it resets the same column's
            // width and kind.
            clear_column(c);
            earlier.width = kEmptyWidth;
            earlier.kind = kFillerKind;
        }
        break;
    }
    case 3: case 4: case 5: case 6: case 7: case 8: case 9:
        if (p.column >= 1) column().kind = step - 2;
        break;
    case 10: {
        if (p.column < 1) break;
        std::array<int32_t, kHeadingChars> chars{};
        const int32_t length = std::clamp(TKNUMA(chars), int32_t{0}, kHeadingChars);
        std::string heading;
        for (int32_t i = 0; i < length; ++i) heading.push_back(static_cast<char>(chars[static_cast<std::size_t>(i)] & 0xff));
        column().heading.assign(heading);
        p.headingLength = TXTLEN(chars, length);
        break;
    }
    case 11: {
        IsoAttributeReference reference;
        // If no reference can be read, the previous attribute stays pending.
        if (read_attribute_reference(reference)) p.attribute = {reference.code, reference.qualifier, reference.second, 0, reference.text};
        break;
    }
    // Gives the component kinds 28 to 30, which append_entry stores with later entries; 30 is the
    // value for all categories.
    case 12: case 13: case 14: iso_output_components().componentKind = step + 16; break;
    case 15:
        if (p.column >= 1) append_entry(p.column);
        break;
    case 16: {
        const int32_t width = TKVALI();
        if (width < 1) {
            ERRFTL(574);
            return;
        }
        if (p.column < 1) break;
        column().width = width;
        // A width below the heading's length is raised to it with a message: width 5 for a heading
        // of 8 becomes 8. This works when the heading step came before the width step.
        if (width < p.headingLength) {
            MRSINT(1, width);
            MRSINT(2, p.headingLength);
            const std::string heading = column().heading.text();
            MRSNCH(1, heading, static_cast<int32_t>(heading.size()));
            MSGERR(595);
            column().width = p.headingLength;
        }
        break;
    }
    case 17: {
        const int32_t list = p.column >= 1 ? column_list(p.column) : 0;
        // A list that ended up without entries is deleted, which returns the column to the state
        // of having no list.
        if (list != 0 && HQLNIR(list) == 0) drop_list(p.column);
        break;
    }
    case 18:
        for (int32_t c = 1; c <= kUserMaterialColumns; ++c) clear_column(c);
        t.count = 0;
        t.kind4Width = 0;
        break;
    case 19: p.flag = 1; break;
    case 20: count_columns(); break;
    case 21: case 22: DIGSET(iso_opt::iopt(iso_opt::kMaterialListStyle), 4, 1, step - 21); break;
    default: break;
    }
}

}  // namespace krv
