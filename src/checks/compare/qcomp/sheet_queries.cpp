// The sheets of the reference database: one sheet at a detail level, every
// sheet, the sheets of an element, the sheets that identifying texts match;
// and the layers of a sheet's picture in the comparison view.
#include <algorithm>
#include <array>

#include "checks/compare/cvlib/comparison_view.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "checks/compare/mgact/command_frame.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/qcomp/comparison_query.h"
#include "checks/compare/qcomp/query_lines.h"
#include "checks/compare/reference_readers.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"
#include "system/text/text_toolkit.h"

namespace krv {

using namespace comparison_query;
using comparison_commands::KeptCurrent;
using comparison_commands::take_pending_error;

namespace {

// Writes query lines about the sheets of the reference database. QPSHEE prints the current sheet
// at a chosen level, and the queries that look up sheets first hold a KeptCurrent, then move to
// the sheets and call QPSHEE for each one to be shown. The three that walk over several sheets end
// with the no-sheet answer when nothing was found. QCVUND is independent of this and lists the
// layers of a picture.
constexpr int32_t kShortText = name_code("SHSHRT");
constexpr int32_t kLongText = name_code("SHLONG");
constexpr int32_t kShortCharacters = 24;
constexpr int32_t kLongCharacters = 164;

using SheetTexts = std::array<std::array<int32_t, 122>, 3>;

SheetTexts identifying_texts() {
    SheetTexts texts{};
    RFGTSH(texts[0], texts[1], texts[2]);
    return texts;
}

void sheet_text(int32_t label, int32_t attribute, int32_t characters) {
    std::array<int32_t, kLongCharacters + 1> text{};
    // The buffer fits the longer of the two texts plus its count word. DGETTX receives the room
    // for the wanted text in words, so 24 characters are passed as 25, and hands back a used
    // length in the same variable.
    int32_t used = characters + 1;
    DGETTX(attribute, text, used);
    // The pending error is taken before anything is printed. A failed or empty read therefore
    // still gives a line with the label, only without a value.
    const bool read = take_pending_error() == 0 && used > 0;
    QADMSG(label, kComparisonModule);
    if (read) append_counted(text);
    QADNL();
}

void identifying_part() {
    const SheetTexts texts = identifying_texts();
    // The labels are messages 170 to 172, one for each text, with a blank between the parts but
    // not after the third.
    for (int32_t i = 0; i < 3; ++i) {
        QADMSG(170 + i, kComparisonModule);
        append_counted(texts[static_cast<std::size_t>(i)]);
        if (i < 2) QADAS1(' ');
    }
    QADNL();
}

void name_part() {
    QADMSG(206, kQueryModule);
    append_name(current_reference(), 3);
    QADNL();
}

// Goes to the sheet folder of the selected reference database; false when
// it has none.
bool at_sheet_folder() {
    int32_t status = 0;
    MGWORL(status);
    if (status != 0) {
        // The error is taken here too, so the callers only see false and go on to their no-sheet
        // answer.
        take_pending_error();
        return false;
    }
    DFINDI(kDbDirectionFromStart, kTypeAttribute, reference_kind::kSheetFolder, reference_kind::kSheetFolder);
    return take_pending_error() == 0;
}

std::span<const int32_t> counted(std::span<const int32_t> text) {
    // An empty span has no count word to read, and its size would make the upper limit of the
    // clamp -1.
    if (text.empty()) return text;
    // The result keeps the count word and the characters it announces. In a 122-word array a count
    // of 5 gives 6 words, a count of 500 is cut to 121 and gives all 122, and a negative count
    // gives the count word alone.
    return text.first(static_cast<std::size_t>(std::clamp<int32_t>(text[0], 0, static_cast<int32_t>(text.size()) - 1)) + 1);
}

}  // namespace

void QPSHEE(int32_t level) {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPSHEE");
    // Level 0 prints everything under a title, and levels 2 to 4 one part each. Level 1 and any
    // unlisted value print the identifying texts.
    switch (level) {
        case 0:
            QADMSG(195, kComparisonModule);
            QADNL();
            identifying_part();
            name_part();
            sheet_text(173, kShortText, kShortCharacters);
            sheet_text(174, kLongText, kLongCharacters);
            return;
        case 2: return name_part();
        case 3: return sheet_text(173, kShortText, kShortCharacters);
        case 4: return sheet_text(174, kLongText, kLongCharacters);
        default: return identifying_part();
    }
}

void QPSHRF(std::span<const int32_t, 2> sheet, int32_t level) {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPSHRF");
    const KeptCurrent kept;
    // A sheet that cannot be reached prints nothing here, unlike the queries below.
    if (go_to_reference(sheet)) QPSHEE(level);
}

void QPSHAL(int32_t level) {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPSHAL");
    const KeptCurrent kept;
    int32_t found = 0;
    if (at_sheet_folder()) {
        // Inside the visitor, found only marks the first sheet, so that the title appears once and
        // not at all when there are no sheets. The value returned by visit_members then replaces
        // it and decides on the no-sheet answer.
        found = visit_members(reference_kind::kSheet, [&](const ElementRef&) {
            // The increment stands left of && so that it happens even when headings are off.
            if (found++ == 0 && headings()) {
                QADMSG(194, kComparisonModule);
                QADNL();
            }
            QPSHEE(level);
        });
    }
    if (found == 0) no_sheet_found();
}

void QPSHCN(std::span<const int32_t, 2> element) {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPSHCN");
    const KeptCurrent kept;
    int32_t found = 0;
    // An element that cannot be reached leaves found at 0 and gives the same answer as one without
    // sheets.
    if (go_to_reference(element)) {
        found = visit_members(reference_kind::kSheet, [&](const ElementRef&) {
            if (found++ == 0 && headings()) {
                append_name(element, 3);
                QADAS1(' ');
                QADMSG(175, kComparisonModule);
                QADNL();
            }
            QPSHEE(2);
        });
    }
    if (found == 0) no_sheet_found();
}

void QPSHIN(std::span<const int32_t> first, std::span<const int32_t> second) {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPSHIN");
    const KeptCurrent kept;
    // The search texts and the stored ones are both cut to their counted part, so that unused
    // words at the end of an array do not take part in the comparison.
    const std::span<const int32_t> a = counted(first);
    const std::span<const int32_t> b = counted(second);
    int32_t matched = 0;
    if (at_sheet_folder()) {
        visit_members(reference_kind::kSheet, [&](const ElementRef&) {
            const SheetTexts texts = identifying_texts();
            // A size of 1 or less means an empty span or a count of 0, and such a text matches
            // every sheet. If both are empty, all sheets are listed. The third identifying text is
            // not compared.
            const bool first_matches = a.size() <= 1 || ASEQUL(counted(texts[0]), a);
            const bool second_matches = b.size() <= 1 || ASEQUL(counted(texts[1]), b);
            if (!first_matches || !second_matches) return;
            // Matches need their own counter, because a visited sheet may have been passed over.
            ++matched;
            QPSHEE(2);
        });
    }
    if (matched == 0) no_sheet_found();
}

void QCVUND(int32_t picture) {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QCVUND");
    const std::vector<PictureLayer> layers = picture_layers(picture);
    // Without layers not even the title is printed.
    if (layers.empty()) return;
    QADMSG(196, kComparisonModule);
    QADNL();
    for (const PictureLayer& layer : layers) {
        QADI1(layer.number);
        QADAS1(' ');
        QADMSG(layer.visible ? 197 : 198, kComparisonModule);
        QADNL();
    }
}

}  // namespace krv
