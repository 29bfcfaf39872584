// The reports of the title, sheet and key texts, the sheet-text groups, the
// delimiter, the logical and short texts and the zudorer entries.
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/option_queries.h"
#include "drawings/isometric/options/query_writer.h"
#include "drawings/isometric/symbols/query_message.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"

namespace krv {

using namespace iso_query;

namespace {

// One indexed text list: the requested entry, or every set entry and an empty line.
template <typename Text>
void text_list(int32_t index, int32_t first, int32_t last, int32_t number, int32_t mode,
               const int32_t* set, const Text* texts) {
    // An index outside first to last asks for the whole list, so 0 works for a list that starts at
    // 1, but so does an index beyond the last entry. A caller that wants such an index refused
    // must test it first, as QATEXT does.
    const bool one = index >= first && index <= last;
    for (int32_t k = first; k <= last; ++k) {
        if (one && k != index) continue;
        // The set flags and texts are held from slot 1 whatever number the list starts at: the
        // entry numbered first is in slot 1, the next in slot 2.
        const std::size_t slot = static_cast<std::size_t>(k - first + 1);
        // The entry number has to be in place as message integer 1 before the heading is written.
        MRSINT(1, k);
        if (on(set[slot])) {
            heading(mode, number);
            counted(texts[slot]);
            line_end();
        } else if (one) {
            heading(mode, number);
            label(6);
            line_end();
        }
    }
    // The whole list ends with an empty line even when no entry was set, so it writes at least one
    // line.
    if (!one) line_end();
}

// Expands inclusive runs in the order given: {1, 7}, {10, 12} becomes 1 to 7, then 10, 11, 12. A
// single slot is a run with both ends equal, and a run whose end is below its start adds nothing.
std::vector<int32_t> slots(std::initializer_list<std::pair<int32_t, int32_t>> runs) {
    std::vector<int32_t> list;
    for (const auto& [from, to] : runs) {
        for (int32_t k = from; k <= to; ++k) list.push_back(k);
    }
    return list;
}

// Writes one line for each slot in list order. The user's text takes precedence over the text in
// ISOTXT and is marked with a star. The slot number indexes both tables without a check, so a slot
// added to a group must exist in both.
void group(int32_t mode, const std::vector<int32_t>& list) {
    const IsoOptions& o = ISOOPT();
    const IsoSheetTexts& t = ISOTXT();
    for (const int32_t k : list) {
        const auto slot = static_cast<std::size_t>(k);
        const bool user = on(o.userSheetTextSet[slot]);
        // The reported number is the slot plus 200: slot 7 is shown as 207.
        MRSINT(1, k + 200);
        QADCHL(user ? "* " : "  ", 2);
        if (mode != kValuesOnly) QMSISG(115, false);
        if (user) {
            counted(o.userSheetText[slot]);
        } else {
            counted(t.slots[slot]);
        }
        line_end();
    }
}

// For a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the erase
// empties the string. An empty input stays empty. Leading blanks are kept.
std::string blank_trimmed(std::span<const char> text) {
    std::string value(text.begin(), text.end());
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

}  // namespace

void QTITLB(int32_t index, int32_t mode) {
    const IsoOptions& o = ISOOPT();
    text_list(index, 1, kIsoTitleTexts, 113, mode, o.titleTextSet.data(), o.titleText.data());
}

void QATEXT(int32_t index, int32_t mode) {
    // 0 asks for the whole list. Any other number outside the range is answered with message 116
    // here, because text_list would take it for a request for every entry.
    if (index != 0 && (index < kFirstUserSheetText || index > kFirstUserSheetText + kIsoUserSheetTexts - 1)) {
        label(116);
        line_end();
        return;
    }
    const IsoOptions& o = ISOOPT();
    text_list(index, kFirstUserSheetText, kFirstUserSheetText + kIsoUserSheetTexts - 1, 115, mode,
              o.userSheetTextSet.data(), o.userSheetText.data());
}

void QKEYS(int32_t index, int32_t mode) {
    const IsoOptions& o = ISOOPT();
    text_list(index, 1, kIsoKeyTexts, 134, mode, o.keySet.data(), o.keyText.data());
}

// The runs are in the order of the report, not in numeric order: slot 79 comes between 12 and 13.
// Sorting them would reorder the output.
void QATXDR(int32_t mode) {
    group(mode, slots({{1, 7}, {10, 12}, {79, 79}, {13, 15}, {17, 21}, {31, 32}, {36, 38}, {22, 28}, {277, 278},
                       {8, 9}, {29, 30}, {39, 42}, {16, 16}, {43, 43}, {83, 83}, {44, 49}, {75, 78}, {80, 82},
                       {84, 92}, {98, 98}, {137, 138}, {146, 146}, {251, 251}, {254, 254}, {260, 268},
                       {149, 149}, {279, 279}, {282, 282}}));
}

void QATXTB(int32_t mode) { group(mode, slots({{50, 50}, {58, 69}, {51, 57}, {70, 72}})); }
void QATXPR(int32_t mode) { group(mode, slots({{132, 133}, {136, 136}, {99, 99}, {253, 253}})); }

void QATXPL(int32_t mode) {
    group(mode, slots({{100, 100}, {110, 110}, {101, 109}, {111, 116}, {119, 124}, {126, 126}, {177, 178},
                       {127, 131}, {134, 135}, {139, 139}, {141, 143}, {145, 145}, {280, 281}}));
}

void QATXLS(int32_t mode) { group(mode, slots({{200, 207}, {211, 211}, {117, 118}, {210, 210}, {208, 209}})); }
void QATXWB(int32_t mode) { group(mode, slots({{212, 213}})); }
void QATXBR(int32_t mode) { group(mode, slots({{125, 125}, {151, 153}, {255, 255}})); }
void QATXBT(int32_t mode) { group(mode, slots({{270, 276}})); }

// The label follows the kind, so kind 2 gives label 126. The character itself is added only in the
// full report.
void QDELIM(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    const int32_t kind = o.delimiterKind;
    heading(mode, 118);
    label(124 + kind);
    // The test on the kind also keeps the index into delimiterChars within 1 to 5.
    if (mode == kFull && kind >= 1 && kind <= 5) {
        text(":-");
        text(std::string(1, static_cast<char>(o.delimiterChars[static_cast<std::size_t>(kind)] & 0xff)));
    }
    line_end();
}

void QPROJN(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    // Without a project number the set-only report writes nothing at all, not even a heading; the
    // other modes write label 6 in its place.
    if (o.projectNumber.count == 0 && mode == kSetOnly) return;
    heading(mode, 204);
    if (o.projectNumber.count == 0) {
        label(6);
    } else {
        counted(o.projectNumber);
    }
    line_end();
}

void QLOGIC(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    // When the options are being recreated the two words become two separate commands with quoted
    // values; otherwise they share one line.
    if (recreating(mode)) {
        text("OPTION TRUEWORD");
        quoted(o.trueWord);
        line_end();
        text("OPTION FALSEWORD");
        quoted(o.falseWord);
        line_end();
        return;
    }
    heading(mode, 621);
    label(622);
    counted(o.trueWord);
    label(623);
    counted(o.falseWord);
    line_end();
}

namespace {
// Quotes go round the text only when recreating. A count of zero gives the off word in every mode,
// so the line never ends without a value.
void short_text_or_off(const IsoShortText& value, int32_t mode) {
    if (value.count > 0 && recreating(mode)) {
        quoted(value);
    } else if (value.count > 0) {
        counted(value);
    } else {
        label(kOffWord);
    }
}
}  // namespace

void QSHORT(int32_t mode) {
    heading(mode, 634);
    short_text_or_off(ISOOPT().shortTexts[0], mode);
    line_end();
}

// Entries 1 and 2 of shortTexts take labels 636 and 637; entry 0 is the one QSHORT reports.
void QPDELI(int32_t mode) {
    for (int32_t i = 1; i <= 2; ++i) {
        heading(mode, 635);
        label(635 + i);
        short_text_or_off(ISOOPT().shortTexts[static_cast<std::size_t>(i)], mode);
        line_end();
    }
}

void QQUOCH(std::string_view value, int32_t /*mode*/) { text(value); }

// A blank name asks for all entries, any other name for those that equal it. Recreating applies to
// the blank name only; a named entry is reported in the ordinary form in that mode too.
void QAPPWT(std::string_view name, int32_t mode) {
    const IsoOptions& o = ISOOPT();
    // The clamp keeps the loops below within the entry arrays, whose slots are used from 1, and
    // turns a negative count into none.
    const int32_t entries = std::clamp(o.zudorerCount, int32_t{0}, kIsoZudorers);
    // Both the wanted name and the stored names lose their trailing blanks, so a padded name still
    // compares equal.
    const std::string wanted = blank_trimmed(std::span<const char>(name.data(), name.size()));
    if (recreating(mode) && wanted.empty()) {
        // The entries made again from none.
        command("OPTION ZUDORER CLEAR");
        for (int32_t k = 1; k <= entries; ++k) {
            text("OPTION ZUDORER");
            quoted(blank_trimmed(o.zudorerNames[static_cast<std::size_t>(k)]));
            quoted(blank_trimmed(o.zudorerTexts[static_cast<std::size_t>(k)]));
            line_end();
        }
        return;
    }
    if (entries == 0 && wanted.empty()) {
        heading(mode, 643);
        label(kOffWord);
        line_end();
        return;
    }
    bool found = false;
    for (int32_t k = 1; k <= entries; ++k) {
        const std::string entry = blank_trimmed(o.zudorerNames[static_cast<std::size_t>(k)]);
        // The loop goes on after a match, so entries that share a name are each reported.
        if (!wanted.empty() && entry != wanted) continue;
        found = true;
        const std::string value = blank_trimmed(o.zudorerTexts[static_cast<std::size_t>(k)]);
        // The name is left out only when a single name was asked for in values-only mode. In a
        // whole list it stays, since the values alone would not show which entry they belong to.
        if (!(mode == kValuesOnly && !wanted.empty())) {
            heading(mode, 643);
            QQUOCH(entry, mode);
        }
        if (value.empty()) {
            label(644);
        } else {
            QQUOCH(value, mode);
        }
        line_end();
    }
    if (found) return;
    if (mode != kValuesOnly) {
        heading(mode, 643);
        QQUOCH(wanted, mode);
    }
    // A name that matches no entry ends with the same label 644 as an entry whose text is blank.
    label(644);
    line_end();
}

}  // namespace krv
