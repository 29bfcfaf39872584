// The reports of the material list, the material tables, the item codes,
// the output setting, the units and the spool numbering.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "database/dictionary/attribute_texts.h"
#include "database/dictionary/user_attributes.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/option_queries.h"
#include "drawings/isometric/options/query_writer.h"
#include "drawings/isometric/options/user_material_table.h"
#include "model/catalogue/bore_settings.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/text/charset/char_modes.h"
#include "system/text/name_codes.h"

namespace krv {

using namespace iso_query;
using namespace iso_opt;

namespace {

// Stands for a column that is not narrowed to one component kind; column_category falls back to
// it.
constexpr int32_t kAllCategories = 30;
constexpr int32_t kTypeAttributes = 100;
constexpr int32_t kUnionAttributes = 200;
constexpr int32_t kUnionTypeWords = 27;

// The category is clamped, so 0 or less gives the first word instead of reading outside the table.
// Each character code is cut to its low byte, and trailing blanks stay in the text for the caller
// to trim.
std::string component_word(int32_t category) {
    const IsoKey& word = ISOTXT().componentTypes[static_cast<std::size_t>(std::clamp(category, 1, kIsoComponentTypes) - 1)];
    std::string text;
    for (const int32_t c : word) text.push_back(static_cast<char>(c & 0xff));
    return text;
}

// The category of a column: the component kind of its first attribute entry, else all.
int32_t column_category(int32_t column) {
    const int32_t list = iso_shared().userMatColumnLists[static_cast<std::size_t>(column)];
    // A list handle of 0 means that the column has no attribute entries yet.
    if (list == 0) return kAllCategories;
    const std::span<int32_t> words = HQIXIR(list);
    // append_entry writes the component kind as the first word of an entry. A list shorter than
    // one entry, or a kind below 1, counts as all categories.
    return words.size() >= static_cast<std::size_t>(kMaterialEntryWords) && words[0] >= 1 ? words[0] : kAllCategories;
}

// There is one user material table at most, so the answer is 0 or 1 and QMATTB's loop over the
// tables runs once or not at all.
int32_t table_count() { return iso_user_material_table().count > 0 ? 1 : 0; }

// When LXANAM reports an error nothing is written, and the caller's line keeps its heading or
// number without a name.
void user_attribute_name(int32_t key) {
    std::array<int32_t, 40> name{};
    int32_t length = 0;
    int32_t index = 0;
    int32_t error = 0;
    LXANAM(key, name, length, index, error);
    if (error == 0) codes(name, length);
}

std::vector<int32_t> type_attributes(int32_t type) {
    std::array<int32_t, kTypeAttributes> keys{};
    int32_t count = 0;
    int32_t status = 0;
    LXEATT(type, keys, count, status);
    if (status != 0) return {};
    // The reported count is clamped to the array's size, so a larger count cannot make the copy
    // run past the 100 keys held here.
    return {keys.begin(), keys.begin() + std::clamp(count, int32_t{0}, kTypeAttributes)};
}

}  // namespace

namespace {

// The material list as the MATLIST commands that set it.
void material_list_commands() {
    const int32_t style = iopt(kMaterialListStyle);
    // The word is stored inverted: 0 is on. MATLLS sets it the same way round, so the two must
    // change together.
    command(iopt(kMaterialListOn) == 0 ? "MATLIST ON" : "MATLIST OFF");
    command(digit(style, 1) == 1 ? "MATLIST STYLE BOXED" : "MATLIST STYLE PLAIN");
    command(iopt(kMaterialListSwitch) != 0 ? "MATLIST SWITCH ON" : "MATLIST SWITCH OFF");
    command(iopt(kMaterialListCode) != 0 ? "MATLIST CODE ONE" : "MATLIST CODE ZERO");
    text("MATLIST CHARSIZE");
    real2(ropt(kMaterialCharSize));
    line_end();
    text("MATLIST PERCENT");
    integer(iopt(kMaterialListPercent));
    line_end();
    text("MATLIST COUNT");
    integer(iopt(kMaterialListCount));
    line_end();
    // The codes are those MATLLS stores. The sorted forms lie at 10 to 12, and a code outside the
    // list writes no layout command.
    switch (iopt(kMaterialListLayout)) {
    case 0: command("MATLIST LAYOUT STANDARD"); break;
    case 1: command("MATLIST LAYOUT ALTERNATIVE"); break;
    case 2: command("MATLIST LAYOUT TOTALS"); break;
    case 10: command("MATLIST LAYOUT SORTED"); break;
    case 11: command("MATLIST LAYOUT SORTEDALTERNATIVE"); break;
    case 12: command("MATLIST LAYOUT SORTEDTOTALS"); break;
    default: break;
    }
    static constexpr std::array<std::string_view, 4> kSpools = {"MATLIST SPOOLS NONE", "MATLIST SPOOLS COMPONENT",
                                                                "MATLIST SPOOLS SPOOL", "MATLIST SPOOLS ALL"};
    const int32_t tens = digit(style, 2);
    // A decimal digit can reach 9 while there are four words, so 4 and above write nothing rather
    // than index past the table.
    if (tens <= 3) command(kSpools[static_cast<std::size_t>(tens)]);
    command(digit(style, 3) == 1 ? "MATLIST SPOOLS ON" : "MATLIST SPOOLS OFF");
}

}  // namespace

// The recreating mode leaves at once with commands that can be read back in. In the other modes
// each line opens with heading 141 and is closed by its own line_end.
void QMATER(int32_t mode) {
    if (recreating(mode)) return material_list_commands();
    const int32_t style = iopt(kMaterialListStyle);
    heading(mode, 141);
    state(iopt(kMaterialListOn) == 0);
    line_end();
    heading(mode, 141);
    // The label follows from the style's units digit: 56 for a plain list, 57 for a boxed one.
    label(56 + digit(style, 1));
    line_end();
    heading(mode, 141);
    label(iopt(kMaterialListSwitch) != 0 ? 25 : 24);
    label(61 + iopt(kMaterialListCode));
    line_end();
    heading(mode, 141);
    label(354);
    distance2(ropt(kMaterialCharSize));
    MRSINT(1, iopt(kMaterialListPercent));
    label(64);
    if (mode == kFull) text("%");
    line_end();
    heading(mode, 141);
    MRSINT(1, iopt(kMaterialListCount));
    label(63);
    // Most layouts need a base label and a qualifier. Labels 65 and 66 are the bases, and 426
    // marks the sorted forms: layout 10 writes 65 and 426, layout 11 writes 66 and 426. The totals
    // layouts 2 and 12 share base 66 and differ in 425 against 427.
    switch (iopt(kMaterialListLayout)) {
    case 0: label(65); break;
    case 1: label(66); break;
    case 2: label(66); label(425); break;
    case 10: label(65); label(426); break;
    case 11: label(66); label(426); break;
    case 12: label(66); label(427); break;
    default: break;
    }
    line_end();
    heading(mode, 141);
    label(529);
    if (digit(style, 3) == 1) label(207);
    const int32_t tens = digit(style, 2);
    if (tens == 0) {
        label(531);
    } else {
        label(530);
        // Digit 0 was handled above, so tens - 1 starts at 0: digit 2 picks label 171. Digits
        // above 3 add no label.
        if (tens <= 3) label(std::array<int32_t, 3>{475, 171, 245}[static_cast<std::size_t>(tens - 1)]);
    }
    line_end();
}

// Reports the columns of a table. The value of what picks the details: 4 gives width and kind, 5
// the width, 6 the kind, and other values the headings with neither. A count above 0 names one
// column; 0 or less lists them all.
void QMATAT(int32_t table, int32_t what, int32_t count, int32_t mode) {
    const IsoUserMaterialTable& t = iso_user_material_table();
    const int32_t kind = table == 1 ? kUserMaterialTableKind : 0;
    if (what >= 4 && what <= 6 && mode != kValuesOnly) label(540);
    // Without counted columns the report ends here with label 644, so the loop below works on a
    // filled table.
    if (t.count == 0) {
        label(644);
        line_end();
        return;
    }
    bool shown = false;
    for (int32_t c = 1; c <= t.count; ++c) {
        if (count > 0 && c != count) continue;
        const IsoMaterialColumn& column = t.columns[static_cast<std::size_t>(c)];
        if (kind != 7) line_end();
        std::string name = column.heading.text().substr(0, 20);
        // Headings are cut or padded to exactly 20 characters, so that the widths and kinds
        // written after them line up.
        name.resize(20, ' ');
        text(name);
        if (what == 4 || what == 5) {
            if (mode == kValuesOnly) {
                text("[" + std::to_string(column.width) + "]");
            } else {
                MRSINT(1, column.width);
                label(409);
            }
        }
        // Kind 7 is the kind MATLTB gives to filler columns; it has a label of its own.
        if (what == 4 || what == 6) label(column.kind == 7 ? 684 : 604);
        const int32_t category = column_category(c);
        // The component word is written when the column is narrowed to one kind. A column for all
        // categories stays without it unless the table's kind is 6.
        if ((what == 4 || what == 5) && (category != kAllCategories || kind == 6)) {
            label(413);
            text(component_word(category));
        }
        shown = true;
    }
    // Reached without output when count names a column beyond the last one, for example 5 in a
    // table of 3 columns.
    if (!shown) label(6);
    line_end();
}

// Reports the user material tables. Table -1 asks for their number, a positive table for that one,
// and 0 for all. The value of what then picks the detail, and one without a case of its own gives
// the full description.
void QMATTB(int32_t table, int32_t what, int32_t count, int32_t mode) {
    const IsoUserMaterialTable& t = iso_user_material_table();
    const int32_t tables = table_count();
    if (recreating(mode)) {
        // The user material table has commands of its own.
        comment(mode);
        text("User material tables are not written here");
        line_end();
        return;
    }
    heading(mode, 141);
    heading(mode, 601);
    if (tables == 0) {
        label(kOffWord);
        line_end();
        return;
    }
    // The count request is answered before the range test and the loop, since -1 would otherwise
    // be taken as a request for all tables.
    if (table == -1) {
        integer(tables);
        label(600);
        line_end();
        return;
    }
    if (table > tables) {
        label(602);
        integer(table);
        label(6);
        line_end();
        return;
    }
    line_end();
    for (int32_t k = 1; k <= tables; ++k) {
        if (table > 0 && k != table) continue;
        const int32_t kind = kUserMaterialTableKind;
        label(602);
        integer(k);
        switch (what) {
        case 1: label(650 + kind); line_end(); break;
        case 2: label(541); label(644); line_end(); break;
        case 3: label(594); integer(t.kind4Width); line_end(); break;
        // QMATAT closes its own lines, so no line_end follows here.
        case 4: case 5: case 6: QMATAT(k, what, count, mode); break;
        default:
            label(650 + kind);
            // The style's fourth digit is set by MATLTB steps 21 and 22 and belongs to the user
            // table, not to the standard list.
            label(digit(iopt(kMaterialListStyle), 4) == 1 ? 770 : 769);
            QMATAT(k, 4, 0, mode);
            label(603);
            integer(t.kind4Width);
            line_end();
            break;
        }
    }
}

// Lists the attributes of one component type, or the union over the types. Value -1 writes their
// number, 0 lists them all, and n writes the nth one alone.
void QSETUD(int32_t type, int32_t value, int32_t mode) {
    std::vector<int32_t> attributes;
    if (type == kAnyComponentType) {
        // The set filters repeated keys while the vector keeps the order in which they were first
        // found. That order gives the numbers written below, so a change to the loop renumbers the
        // attributes.
        std::set<int32_t> seen;
        for (int32_t k = 1; k <= kUnionTypeWords; ++k) {
            const std::string word = component_word(k);
            // FTUB is looked up under the name TUBI. Other words lose their trailing blanks first;
            // for a word of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, which
            // leaves an empty name.
            const int32_t code = word == "FTUB" ? pack_name("TUBI") : pack_name(word.substr(0, word.find_last_not_of(' ') + 1));
            for (const int32_t key : type_attributes(code)) {
                // The size test comes first, so a key that finds the list full is not entered in
                // the set. Keys beyond the 200th are dropped without a message.
                if (static_cast<int32_t>(attributes.size()) < kUnionAttributes && seen.insert(key).second) attributes.push_back(key);
            }
        }
    } else {
        attributes = type_attributes(type);
    }
    const auto count = static_cast<int32_t>(attributes.size());
    if (value == -1) {
        MRSHSH(1, type);
        heading(mode, 679);
        integer(count);
        line_end();
        return;
    }
    for (int32_t n = 1; n <= count; ++n) {
        // A value greater than the count matches no entry and leaves the report empty.
        if (value != 0 && n != value) continue;
        heading(mode, 679);
        integer(n);
        text(":");
        user_attribute_name(attributes[static_cast<std::size_t>(n - 1)]);
        line_end();
    }
}

namespace {

// The item codes as the commands that set them: each category chosen alone,
// then its mode.
void item_code_commands() {
    static constexpr std::array<std::string_view, 7> kCategories = {"", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"};
    static constexpr std::array<std::string_view, 3> kModes = {"NONE", "ONE", "TWO"};
    const IsoOptions& o = ISOOPT();
    // Entry 0 of itemCodeModes is the material text's switch, written by QMTEXT, so the categories
    // start at 1.
    for (std::size_t k = 1; k <= 6; ++k) {
        const int32_t category = o.itemCodeModes[k];
        // OPTION's mode steps change every category that is chosen at that moment. Without the
        // clear, the categories written earlier would take this one's mode too.
        command("OPTION ITEMCODES CLEAR");
        command("OPTION ITEMCODES CATEGORY " + std::string(kCategories[k]));
        command("OPTION ITEMCODES MODE " +
                std::string(kModes[static_cast<std::size_t>(category >= 0 && category <= 2 ? category : 0)]));
    }
    // The last clear leaves no category chosen after the commands have been read back.
    command("OPTION ITEMCODES CLEAR");
    command(on(o.itemCodeFlag) ? "OPTION ITEMCODES FLAG ON" : "OPTION ITEMCODES FLAG OFF");
    if (o.itemCodeAttribute == 0) {
        command("OPTION ITEMCODES ATTRIBUTE OFF");
    } else {
        text("OPTION ITEMCODES ATTRIBUTE");
        user_attribute_name(o.itemCodeAttribute);
        line_end();
    }
}

}  // namespace

void QITEMC(int32_t mode) {
    if (recreating(mode)) return item_code_commands();
    const IsoOptions& o = ISOOPT();
    for (int32_t k = 1; k <= 6; ++k) {
        heading(mode, 301);
        label(303 + k);
        const int32_t category = o.itemCodeModes[static_cast<std::size_t>(k)];
        // The stored modes come from OPTION steps 180 to 182: 2 is on, 1 is off, and any other
        // value gets label 310.
        label(category == 2 ? kOnWord : category == 1 ? kOffWord : 310);
        line_end();
    }
    heading(mode, 301);
    label(on(o.itemCodeFlag) ? 475 : 476);
    line_end();
    heading(mode, 301);
    label(314);
    // A key of 0 means that no attribute has been chosen; otherwise the key is turned into its
    // name.
    if (o.itemCodeAttribute == 0) {
        label(225);
    } else {
        text(":");
        user_attribute_name(o.itemCodeAttribute);
    }
    line_end();
}

void QITEML(int32_t mode) {
    // Entry 0 of optionTrace is a switch of its own, set by OPTION steps 215 and 216. The entries
    // from 1 mark options that were set by number.
    if (recreating(mode)) return command(on(ISOOPT().optionTrace[0]) ? "OPTION ITEMLIST ON" : "OPTION ITEMLIST OFF");
    heading(mode, 301);
    heading(mode, 303);
    label(on(ISOOPT().optionTrace[0]) ? 389 : 390);
    line_end();
}

namespace {
// Writes two lines under the same heading, first the switch and then the style. The style's label
// is counted from first: style 2 with first 466 gives 467. A style outside 1 to 3 leaves the
// second line with its heading alone.
void text_style(int32_t mode, int32_t number, bool on_word, int32_t style, int32_t first) {
    heading(mode, number);
    label(on_word ? kOnWord : 250);
    line_end();
    heading(mode, number);
    if (style >= 1 && style <= 3) label(first + style - 1);
    line_end();
}
}  // namespace

void QMTEXT(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    if (recreating(mode)) {
        // The material text's switch is that of the item codes.
        command(on(o.itemCodeModes[0]) ? "OPTION ITEMCODES ON" : "OPTION ITEMCODES OFF");
        // The style follows on a line of its own, with the same labels 466 to 468 that text_style
        // uses for the other modes.
        heading(mode, 249);
        if (o.materialTextStyle >= 1 && o.materialTextStyle <= 3) label(466 + o.materialTextStyle - 1);
        line_end();
        return;
    }
    text_style(mode, 249, on(o.itemCodeModes[0]), o.materialTextStyle, 466);
}

// Shares text_style with QMTEXT, but reads the drawing text's own switch and counts the style
// labels from 469.
void QDTEXT(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    text_style(mode, 461, on(o.drawingTextOn), o.drawingTextStyle, 469);
}

void QOUTPU(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    if (!on(o.outputNameSet)) {
        // With kSetOnly an output that has no name stays silent; in the other modes the report
        // says so with label 148.
        if (mode == kSetOnly) return;
        label(148);
        line_end();
        return;
    }
    const int32_t kind = iopt(kOutputKind);
    // OPTION stores kind 4 in step 262, 7 in step 270 and 0 in step 263; whatever is neither 4 nor
    // 7 is written as label 70.
    label(kind == 4 ? 73 : kind == 7 ? 37 : 70);
    // The byte flag is reported for the kinds above 3, and then only where UQMBYT answers 2.
    if (UQMBYT() == 2 && kind > 3) label(on(o.outputByteFlag) ? 526 : 527);
    MRSNNM(1, o.outputName.chars, o.outputName.count);
    label(67 + iopt(kOutputFormat));
    const int32_t size = iopt(kOutputSize);
    // When commands are written the size needs a command of its own, so the output line is closed
    // first. The line_end at the bottom then closes the size command. A size of 0 means none was
    // set and is left out.
    if (size != 0 && recreating(mode)) {
        line_end();
        text("OPTION OUTPUTSIZE");
        integer(size);
    } else if (size != 0) {
        if (mode == kFull) {
            MRSINT(1, size);
            label(120);
        } else {
            integer(size);
        }
    }
    line_end();
}

void QOUNIT(int32_t mode) {
    const int32_t units = iopt(kOutputUnits);
    heading(mode, 255);
    // The units digit picks the unit. Values 1 and 11 share digit 1, and 11, stored by OPTION step
    // 264, adds label 117.
    switch (digit(units, 1)) {
    case 0: label(mode == kFull ? 256 : 100); break;
    case 1:
        label(101);
        if (units == 11) label(117);
        break;
    case 2: label(102); break;
    default: break;
    }
    line_end();
}

void QPRBOR(int32_t mode) {
    if (recreating(mode)) {
        text("PRECISION BORE");
        // The setting is read live from QNOMBR and not from the option words; the same labels
        // serve the command and the report.
        label(QNOMBR() ? 10 : 11);
        line_end();
        return;
    }
    heading(mode, 9);
    label(QNOMBR() ? 10 : 11);
    line_end();
}

namespace {

// The spool setting as the command that sets it: each OPTION SPOOL starts
// from mode 0 without a prefix, and only mode 0 and TEN take one.
void spool_command() {
    const IsoOptions& o = ISOOPT();
    const int32_t spool = iopt(kSpoolMode);
    text("OPTION SPOOL");
    if (spool == 3) {
        // Mode 3 is written without a prefix even if one is stored, and so are the modes written
        // as MODE with their number.
        text("THREE");
    } else if (spool != 0 && spool != 10) {
        text("MODE");
        integer(spool);
    } else {
        if (spool == 10) text("TEN");
        if (o.spoolPrefixKind == 1) {
            text("PREFIX");
            // Kind 1 is a prefix typed by the user and is quoted; kind 2 is the automatic prefix
            // and has no text to write.
            quoted(o.spoolPrefix);
        } else if (o.spoolPrefixKind == 2) {
            text("PREFIX AUTO");
        }
    }
    line_end();
}

}  // namespace

void QSPOOL(int32_t mode) {
    if (recreating(mode)) return spool_command();
    const IsoOptions& o = ISOOPT();
    const int32_t spool = iopt(kSpoolMode);
    heading(mode, 142);
    // Mode 1 is reported as off and mode 3 by its label alone. The remaining modes go on to the
    // prefix.
    if (spool == 1) {
        label(kOffWord);
    } else if (spool == 3) {
        label(530);
    } else {
        if (spool == 10) label(424);
        if (o.spoolPrefixKind == 1) {
            label(311);
            counted(o.spoolPrefix);
        } else if (o.spoolPrefixKind == 2) {
            label(311);
            label(530);
        } else if (spool == 0) {
            // The plain on word is written for mode 0 without a prefix; with a prefix, the prefix
            // itself shows that the setting is on.
            label(kOnWord);
        }
    }
    line_end();
}

// An index from 1 to 9 reports that entry, and any other index lists all nine. The entries sit
// behind kWastage at offsets 1 to 9, where OPTION step 97 stores them.
void QWASTA(int32_t index, int32_t /*mode*/) {
    for (int32_t k = 1; k <= 9; ++k) {
        if (index >= 1 && index <= 9 && k != index) continue;
        MRSINT(1, k);
        MRSINT(2, iopt(kWastage + k));
        label(87);
        line_end();
    }
}

}  // namespace krv
