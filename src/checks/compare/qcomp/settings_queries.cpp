// The settings queries: the selected reference database, the switches, the
// result collection, the levels, the excluded attributes, a name-map table
// and an element exclusion list.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/cminit/start_record.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/mglib/map_columns.h"
#include "checks/compare/qcomp/comparison_query.h"
#include "checks/compare/qcomp/query_lines.h"
#include "database/project/command_abort.h"
#include "query/selection_text.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_records.h"
#include "system/memory/memory_areas.h"

namespace krv {

using namespace comparison_query;

namespace {

// Answers queries about the comparison settings by writing output lines. Most printers write a
// numbered heading, then a message or text for the value, then end the line, and they read the
// setting afresh on each call. QPOPTS strings eight of them together as one full report. QPMAPP
// and QEXCLE stand apart: the first walks a mapping table row by row, the second steps through a
// packed list of selections, and both have a message of their own for an empty list.
constexpr int32_t kOn = 421;
constexpr int32_t kOff = 422;
constexpr int32_t kUnset = 220;
constexpr int32_t kEndOfTable = 106;
constexpr std::size_t kColumn = 14;
// A stored selection is at most this long, its length word included.
constexpr int32_t kSelectionWords = 10000;

void switch_answer(int32_t label, bool on) {
    heading(label);
    QADMSG(on ? kOn : kOff, kQueryModule);
    QADNL();
}

// A column of the map listing: the text shown and the blanks after it, so
// that the next column starts at column 15 (at least one blank).
void map_column(std::string_view text) {
    const std::string shown = shown_map_column(text);
    QADCHL(shown, static_cast<int32_t>(shown.size()));
    // The width is measured on the first 15 characters of the text without trailing blanks. A
    // trimmed length of 5 gets 14 - 5 = 9 blanks, while 14 or 15 gets the single blank that keeps
    // two columns apart.
    const std::size_t used = trimmed(text.substr(0, std::min<std::size_t>(text.size(), 15))).size();
    QADNC(' ', static_cast<int32_t>(used < kColumn ? kColumn - used : 1));
}

}  // namespace

void QPRFDB() {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPRFDB");
    heading(184);
    // The name is read only when a reference database is selected; otherwise the heading is
    // followed by the unset message.
    if (MGCREF()) {
        append_counted(MGOPTS().selected_name);
    } else {
        QADMSG(kUnset, kQueryModule);
    }
    QADNL();
}

void QPTOPO() {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPTOPO");
    switch_answer(185, MGOPTS().topology_check);
}

void QPMISS() {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPMISS");
    switch_answer(186, MGOPTS().missing_attribute);
}

void QPXTRA() {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPXTRA");
    switch_answer(187, MGOPTS().extra_attribute);
}

void QPRSLT() {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPRSLT");
    heading(179);
    const int32_t mode = CBQUHL();
    // Modes 1 to 3 map straight to messages 181 to 183, so mode 2 prints 182. Any other mode falls
    // through to CBQUQU, which decides between message 180 and off.
    if (mode >= 1 && mode <= 3) {
        QADMSG(180 + mode, kComparisonModule);
    } else if (CBQUQU()) {
        QADMSG(180, kComparisonModule);
    } else {
        QADMSG(kOff, kQueryModule);
    }
    QADNL();
}

void QPERRO() {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPERRO");
    int32_t reporting = 0;
    int32_t summary = 0;
    int32_t status = 0;
    MGSTAT(reporting, summary, status);
    // Leaving before the heading means a failed read prints no line at all, rather than a heading
    // without a value.
    if (status != 0) return;
    heading(189);
    switch (reporting) {
        case reporting_level::kFull: QADMSG(191, kComparisonModule); break;
        case reporting_level::kLongErrors: QADMSG(192, kComparisonModule); break;
        case reporting_level::kShortErrors: QADMSG(193, kComparisonModule); break;
        // A level outside the three named ones is shown as off.
        default: QADMSG(kOff, kQueryModule); break;
    }
    QADNL();
}

void QPSUMM() {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPSUMM");
    int32_t reporting = 0;
    int32_t summary = 0;
    int32_t status = 0;
    MGSTAT(reporting, summary, status);
    if (status != 0) return;
    heading(190);
    switch (summary) {
        case summary_level::kLong: QADMSG(192, kComparisonModule); break;
        case summary_level::kShort: QADMSG(193, kComparisonModule); break;
        default: QADMSG(kOff, kQueryModule); break;
    }
    QADNL();
}

void QPEXCL() {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPEXCL");
    int32_t list = 0;
    int32_t status = 0;
    MGEXCL(list, status);
    if (status != 0) return;
    heading(188);
    const int32_t names = HQLNSA(list);
    for (int32_t s = 1; s <= names; ++s) {
        // The buffer is sized from the stored length. A negative length is raised to 0 first,
        // because its conversion to std::size_t would ask for a huge string.
        std::string name(static_cast<std::size_t>(std::max(HQNCS1(list, s), 0)), ' ');
        int32_t length = 0;
        HGETS1(list, s, name, length);
        QADCHL(name, length);
        QADAS1(' ');
    }
    // The loop does not run for an empty list, so the heading would stand alone without this
    // message.
    if (names == 0) QADMSG(kNone, kQueryModule);
    QADNL();
}

// The order of the calls is the order of the report. The last three can return without printing
// when their status is not 0, and the others still appear.
void QPOPTS() {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPOPTS");
    QPRFDB();
    QPTOPO();
    QPRSLT();
    QPMISS();
    QPXTRA();
    QPEXCL();
    QPERRO();
    QPSUMM();
}

void QPMAPP(int32_t table) {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPMAPP");
    const ComparisonOptions& options = MGOPTS();
    if (headings()) {
        // The title depends on which of the two configured maps this table is; a table that is
        // neither gets message 154.
        QADMSG(table == options.reference_map ? 152 : table == options.model_map ? 153 : 154, kComparisonModule);
        QADNL();
    }
    // The loop has no upper bound: it relies on DXGREC returning a nonzero code after the last
    // row.
    for (int32_t i = 1;; ++i) {
        MapText key{};
        MapName data{};
        int32_t read = 0;
        DXGREC(table, i, key, data, read);
        if (read != 0) {
            // Only an end of table on the very first row means an empty list. Another read code
            // ends the listing without that message, and the closing line end is written in both
            // cases.
            if (i == 1 && read == kEndOfTable) {
                QADMSG(kEmptyList, kComparisonModule);
                QADNL();
            }
            break;
        }
        std::array<char, 4 * kMapTextWords> from_field{};
        std::array<char, 4 * kMapTextWords> name_field{};
        const std::string_view from = map_text(key, from_field).substr(0, kMapTextWords);
        const std::string_view name = map_text(data, name_field).substr(0, kMapTextWords);
        // The program number sits right behind the counted words: with data[0] = 3 it is data[4].
        // The clamp keeps a bad count from moving the index beyond 1 + kMapTextWords.
        const int32_t program = data[static_cast<std::size_t>(1 + std::clamp(data[0], 0, kMapTextWords))];
        std::string fix;
        int32_t status = 0;
        // This ends the whole listing before the current row has printed anything, and skips the
        // closing line end.
        if (!map_fix_text(program, fix, status)) return;
        // The column headings wait until a first row has been read and its fix text made, so an
        // empty table does not show them.
        if (i == 1 && headings()) {
            QADMSG(155, kComparisonModule);
            QADNL();
            QADMSG(156, kComparisonModule);
            QADNL();
        }
        map_column(name);
        map_column(from);
        QADCHL(fix, static_cast<int32_t>(std::min<std::size_t>(fix.size(), kMapTextWords)));
        QADNL();
    }
    QADNL();
}

void QEXCLE(bool reference_side) {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QEXCLE");
    const ComparisonStartRecord& start = comparison_start_record();
    const int32_t list = reference_side ? start.reference_exclusions : start.model_exclusions;
    QADMSG(210, kComparisonModule);
    QADNL();
    // HQEXST is asked only for a nonzero list. A list that is 0 or does not exist counts as having
    // no words and takes the empty-list path.
    const int32_t words = list != 0 && HQEXST(list) ? HQLNIR(list) : 0;
    // Word 1 holds the index of the last used word, limited here to the words really stored. A
    // value of 1 or less leaves no room for a selection, as these start at word 2.
    const int32_t last = words > 0 ? std::min(HGETI1(list, 1), words) : 0;
    if (last <= 1) {
        QADMSG(kEmptyList, kComparisonModule);
        QADNL();
        return;
    }
    // Each selection gives its own length: one too short to step on, or one
    // that runs past the list's last word, ends the listing.
    for (int32_t at = 2; at < last;) {
        const int32_t length = HGETI1(list, at);
        // With last = 9, a length of 5 at word 2 leads to word 7, where 9 - 7 + 1 = 3 words
        // remain, so a length of 4 there stops the loop. The lower limit of 2 also guarantees that
        // the position advances.
        if (length < 2 || length > last - at + 1 || length > kSelectionWords) return;
        std::vector<int32_t> selection(static_cast<std::size_t>(length));
        HGETIA(list, at, selection, length);
        std::vector<char> text(kSelectionTextRoom, ' ');
        int32_t text_length = 0;
        int32_t status = 0;
        ATTRTX(selection, text, text_length, status);
        // A selection that cannot be turned into text shows its message and aborts the command;
        // the lines already written stay.
        if (status != 0) {
            MOLMES(status);
            LABORT();
            return;
        }
        QADCHL(std::string_view(text.data(), text.size()),
               std::clamp(text_length, 0, static_cast<int32_t>(text.size())));
        QADNL();
        at += length;
    }
}

}  // namespace krv
