// The comparison-settings section of the display-recreation macro: the
// reference database, the excluded attributes, the two name-map tables, the
// result collection, the switches and the reporting levels, each as the
// COMPARE command that sets it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/txlib/edit_strings.h"
#include "graphics/drawlist/recreate/display_recreation.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/gadgets/view_words.h"
#include "system/memory/index_records.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using ComparisonSectionTrace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kComparisonLinesModule = 77;
constexpr int32_t kComparisonWordsModule = 62;
constexpr int32_t kComparisonOn = 421;
constexpr int32_t kComparisonOff = 422;
// The status a map entry starts with, meaning it has no edit string. It is told apart from 0, an
// edit string was fetched, and from other values, which are errors.
constexpr int32_t kComparisonNoFix = -101;
constexpr int32_t kComparisonExclusionChars = 120;

// Opens a line with message 120 and the setting's own message; the caller adds the value and must
// end the line with QADNL.
void comparison_line_start(int32_t number) {
    QADMSG(120, kComparisonLinesModule);
    QADMSG(number, kComparisonLinesModule);
}

// Off is written out as well as on, so a replay sets the switch whatever state the later session
// had.
void comparison_switch(int32_t number, bool on) {
    comparison_line_start(number);
    QADMSG(on ? kComparisonOn : kComparisonOff, kComparisonWordsModule);
    QADNL();
}

// The database's printable name is its word and its name run together, a
// team's database with the team's marker in front, which the command line
// cannot type; the name without it names the same database.
void comparison_reference_line() {
    if (!MGCREF()) return;
    const DatabaseName& stored = MGOPTS().selected_name;
    // Element 0 holds the character count and the characters start at element 1, so a count of 3
    // reads elements 1 to 3. The clamp turns a negative count into an empty name and stops a large
    // one at 121.
    const auto count = static_cast<std::size_t>(std::clamp<int32_t>(stored[0], 0, 121));
    std::string name;
    for (std::size_t i = 1; i <= count; ++i) name += static_cast<char>(stored[i]);
    if (name.starts_with('*')) name.erase(0, 1);
    comparison_line_start(121);
    QADCHL(name, static_cast<int32_t>(name.size()));
    QADNL();
}

void comparison_exclusion_lines() {
    int32_t list = 0;
    int32_t status = 0;
    MGEXCL(list, status);
    // No list, or a failure to get it, only leaves out the exclusion lines; the rest of the
    // section is still written.
    if (status != 0 || list == 0) return;
    const int32_t names = HQLNSA(list);
    for (int32_t s = 1; s <= names; ++s) {
        // The name is sized from the list's own character count. A negative count has to become 0
        // before the cast, or it would turn into an enormous size.
        std::string name(static_cast<std::size_t>(std::max(HQNCS1(list, s), 0)), ' ');
        int32_t length = 0;
        HGETS1(list, s, name, length);
        comparison_line_start(122);
        // At most 120 characters of a name are written, so one of 130 is cut to its first 120.
        QADCHL(name, std::min(length, kComparisonExclusionChars));
        QADNL();
    }
}

// False when an edit string cannot be written out: the section ends there.
bool comparison_map_lines(int32_t table, int32_t table_message) {
    // A table number of 0 means there is nothing to write, which counts as success, so the section
    // goes on.
    if (table == 0) return true;
    for (int32_t i = 1;; ++i) {
        MapText key{};
        MapName data{};
        int32_t read = 0;
        DXGREC(table, i, key, data, read);
        // The table's size is not asked for: records are read from 1 upwards, and the first
        // nonzero read status ends the loop as a normal end.
        if (read != 0) return true;
        std::array<char, 4 * kMapTextWords> from_field{};
        std::array<char, 4 * kMapTextWords> name_field{};
        const std::string_view from = map_text(key, from_field).substr(0, kMapTextWords);
        const std::string_view name = map_text(data, name_field).substr(0, kMapTextWords);
        // The edit string's program number lies right behind the name: data[0] is the name's
        // length in words, so with a length of 8 it is data[9]. The clamp keeps a bad length from
        // moving the index beyond kMapTextWords + 1.
        const int32_t program = data[static_cast<std::size_t>(1 + std::clamp(data[0], 0, kMapTextWords))];
        std::array<char, 256> fix{};
        int32_t fix_length = 0;
        int32_t fix_status = kComparisonNoFix;
        // With program 0 the call is skipped and the status stays kComparisonNoFix, so the line is
        // written without the quoted part.
        if (program != 0) TXQFIX(program, fix, fix_length, fix_status);
        // This is checked before the line is started, so an error leaves only whole lines in the
        // buffer.
        if (fix_status != 0 && fix_status != kComparisonNoFix) {
            TXMES(fix_status);
            return false;
        }
        comparison_line_start(table_message);
        // The record's data is written ahead of its key, the reverse of how the table stores them.
        QADCHL(name, static_cast<int32_t>(name.size()));
        QADAS1(' ');
        QADMSG(124, kComparisonLinesModule);
        QADCHL(from, static_cast<int32_t>(from.size()));
        if (fix_status == 0) {
            QADAS1(' ');
            QADMSG(125, kComparisonLinesModule);
            QADAS1('\'');
            QADCHL(std::string_view(fix.data(), fix.size()),
                   std::clamp<int32_t>(fix_length, 0, static_cast<int32_t>(fix.size())));
            QADAS1('\'');
        }
        QADNL();
    }
}

void comparison_results_line() {
    comparison_line_start(127);
    const int32_t option = CBQUHL();
    // Options 1 to 3 pick messages 129 to 131, so option 2 gives 130. They take precedence: CBQUQU
    // is asked only when the option is outside that range, and if it also says no, the off word is
    // written.
    if (option >= 1 && option <= 3) {
        QADMSG(128 + option, kComparisonLinesModule);
    } else if (CBQUQU()) {
        QADMSG(128, kComparisonLinesModule);
    } else {
        QADMSG(kComparisonOff, kComparisonWordsModule);
    }
    QADNL();
}

void comparison_level_lines() {
    int32_t reporting = 0;
    int32_t summary = 0;
    int32_t status = 0;
    MGSTAT(reporting, summary, status);
    // Both levels come from one call, so a failure leaves out both lines.
    if (status != 0) return;
    comparison_line_start(135);
    switch (reporting) {
        case reporting_level::kFull: QADMSG(191, kComparisonLinesModule); break;
        case reporting_level::kLongErrors: QADMSG(192, kComparisonLinesModule); break;
        case reporting_level::kShortErrors: QADMSG(193, kComparisonLinesModule); break;
        default: QADMSG(kComparisonOff, kComparisonWordsModule); break;
    }
    QADNL();
    comparison_line_start(136);
    // The summary shares messages 192 and 193 with the reporting levels above; a level not listed
    // is written as off.
    switch (summary) {
        case summary_level::kLong: QADMSG(192, kComparisonLinesModule); break;
        case summary_level::kShort: QADMSG(193, kComparisonLinesModule); break;
        default: QADMSG(kComparisonOff, kComparisonWordsModule); break;
    }
    QADNL();
}

// Each comparison view is edited by name to its sheet again; its lines
// carry no leading COMPARE.
void comparison_view_lines() {
    constexpr int32_t kComparisonFormsType = 3;
    bool flag = false;
    int32_t view = 0;
    int32_t index = 0;
    int32_t form = 0;
    // The same call starts the walk and steps it. The variables keep the position between calls,
    // so the body must not change them, and flag turns false when no view is left.
    for (FZNXVW(forms_kind::G2D, flag, view, index, form); flag; FZNXVW(forms_kind::G2D, flag, view, index, form)) {
        if (FQMBTY(view) != kComparisonFormsType) continue;
        // Each message ends with its blank.
        QADMSG(137, kComparisonLinesModule);
        const std::string name = view_gadget_name(view);
        QADCHL(name, static_cast<int32_t>(name.size()));
        QADAS1(' ');
        QADMSG(138, kComparisonLinesModule);
        ContentsPair sheet{};
        FSVWGT(view, sheet);
        // A first word of 0 means the view shows no sheet; the view still gets its lines, only
        // without the reference.
        if (sheet[0] != 0) {
            QADMSG(139, kComparisonLinesModule);
            // A sheet of {123, 45} is written as "=123/45", by number and not by name.
            const std::string reference = "=" + std::to_string(sheet[0]) + "/" + std::to_string(sheet[1]);
            QADCHL(reference, static_cast<int32_t>(reference.size()));
        }
        QADNL();
        // Message 140 stands on a line of its own after each view, with or without a sheet.
        QADMSG(140, kComparisonLinesModule);
        QADNL();
    }
}

}  // namespace

void RECDMG() {
    const ComparisonSectionTrace trace("recremng/RECDMG");
    bool enabled = false;
    CMQENA(enabled);
    if (!enabled) return;
    comparison_reference_line();
    comparison_exclusion_lines();
    const ComparisonOptions& options = MGOPTS();
    // A map that cannot be written ends the section: the lines so far stay, but the results,
    // switches, levels and views are left out.
    if (!comparison_map_lines(options.reference_map, 123)) return;
    if (!comparison_map_lines(options.model_map, 126)) return;
    comparison_results_line();
    comparison_switch(132, options.topology_check);
    comparison_switch(133, options.missing_attribute);
    comparison_switch(134, options.extra_attribute);
    comparison_level_lines();
    comparison_view_lines();
}

}  // namespace krv
