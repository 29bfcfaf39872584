// The settings listings of the comparison log: the switches and levels, the
// excluded attributes, a name-map table and the reference database details.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "checks/compare/mglib/comparison_log.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/mglib/kept_element.h"
#include "checks/compare/mglib/log_lines.h"
#include "checks/compare/mglib/map_columns.h"
#include "checks/compare/txlib/edit_strings.h"
#include "database/project/bridges/database_bridges.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_records.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

using log_lines::tag;

// Prints the settings part of the comparison log, mostly as a tagged label, a tab and a value. The
// switch listing relies on tab stops set by its caller, while the map and database listings set
// their own and clear them before returning. MGQOPT includes the excluded attributes from MGLIST
// and stops at the first part that fails. MGINFO opens a graph for the database, has its details
// printed and frees it again.
constexpr int32_t kEndOfTable = 106;
constexpr int32_t kInvalidTable = 101;
constexpr int32_t kNotAMapTable = 914;
// An edit that exists but has no text form; it is shown as "..." and is not an error.
constexpr int32_t kNoFix = -101;
constexpr std::size_t kShownCharacters = 15;

// One switch's line: its label, the tab, its value.
void switch_line(std::string_view label, std::string_view value) {
    // The label carries no line end, so the value lands on the same line after the tab.
    OCMES(tag() + std::string(label));
    OCTAB();
    OCMES(std::string(value) + "$/");
}

std::string_view on_off(bool on) { return on ? ": On" : ": Off"; }

}  // namespace

std::string shown_map_column(std::string_view text) {
    if (text.size() <= kShownCharacters) return std::string(text);
    // A text of 15 characters is shown whole; one of 16 becomes its first 15 and three dots, 18 in
    // all.
    return std::string(text.substr(0, kShownCharacters)) + "...";
}

// On success status is left as it was, so the caller must have set it beforehand.
bool map_fix_text(int32_t program, std::string& fix, int32_t& status) {
    fix = "...";
    if (program == 0) return true;
    std::array<char, 256> text{};
    int32_t length = 0;
    int32_t expanded = 0;
    TXQFIX(program, text, length, expanded);
    if (expanded == kNoFix) return true;
    if (expanded != 0) {
        TXMES(expanded);
        status = expanded;
        return false;
    }
    // The reported length is held to the buffer's 256 characters before it is used.
    fix.assign(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(text.size()))));
    return true;
}

namespace {

// Pairs an attribute key of the graph's information set with the label printed for it; the table's
// order is the order of the lines.
struct DetailLabel {
    std::string_view key;
    std::string_view label;
};
constexpr std::array<DetailLabel, 8> kDetails{{{"RDNAME", "Name"},
                                              {"RPNAME", "Project"},
                                              {"RDNOTE", "Rev Note"},
                                              {"RTNOTE", "Trans Note"},
                                              {"RDVER", "Version"},
                                              {"RSYS", "Source"},
                                              {"RDATE", "Out Date"},
                                              {"RCREATOR", "Exporter"}}};

constexpr int32_t kAbsent = attribute_list_status::kAbsent;

// The details of an open reference graph: 4 when it says it is another kind.
void details(int32_t graph, std::string_view name, int32_t& status) {
    std::array<char, 120> value{};
    int32_t type = 0;
    int32_t read = 0;
    value.fill(' ');
    GHGETA(graph, kGraphInfoSet, "GTYPE", value, type, read);
    // Only a type that could be read and differs from REFERENCE is refused. A graph whose type
    // cannot be read is still listed.
    if (read == 0 && trim_right(std::string_view(value.data(), value.size())) != "REFERENCE") {
        status = 4;
        return;
    }
    const std::string t = tag();
    OCMES(t + "Details of " + log_lines::reference_display() + " Database");
    OCMEST(" $S", name);
    OCMES(" - Read Only$/" + t + "$/");
    for (const DetailLabel& d : kDetails) {
        // The buffer is shared by all the reads, so it is blanked to keep an earlier, longer value
        // from showing behind a shorter one.
        value.fill(' ');
        GHGETA(graph, kGraphInfoSet, d.key, value, type, read);
        // An attribute the graph lacks costs only its own line; another read failure ends the
        // listing, with the earlier lines already written.
        if (read == kAbsent) continue;
        if (read != 0) {
            status = read;
            return;
        }
        OCMES(t + std::string(d.label));
        OCTAB();
        OCMEST(": $S$/", std::string_view(value.data(), value.size()));
    }
    OCMES(t + "$/");
}

}  // namespace

void MGLIST(int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGLIST");
    int32_t list = 0;
    MGEXCL(list, status);
    OCMES(tag() + "Excluded attributes");
    OCTAB();
    OCMES(":");
    // A failure from MGEXCL skips the loop, yet the line is still ended below. List positions
    // count from 1.
    for (int32_t s = 1; status == 0 && s <= HQLNSA(list); ++s) {
        std::string name(static_cast<std::size_t>(std::max(HQNCS1(list, s), 0)), ' ');
        int32_t length = 0;
        HGETS1(list, s, name, length);
        OCMEST(" $S", name);
    }
    OCMES("$/");
}

// Each failing part ends the listing at once with a nonzero status, and the lines written so far
// remain.
void MGQOPT(int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGQOPT");
    status = 0;
    const ComparisonOptions& o = MGOPTS();
    const std::string t = tag();
    OCMES(t + "$/");
    OCMES(t + log_lines::reference_display() + " database");
    OCTAB();
    if (o.selected_database != 0) {
        std::string name;
        // The name is stored one character per word with its count in word 0: a count of 3 takes
        // words 1 to 3. The clamp limits it to 120.
        const auto count = static_cast<std::size_t>(std::clamp<int32_t>(o.selected_name[0], 0, 120));
        for (std::size_t i = 1; i <= count; ++i) name += static_cast<char>(o.selected_name[i]);
        OCMEST(": $S$/", name);
    } else {
        OCMES(": < none >$/");
    }
    switch_line("Topology check", on_off(o.topology_check));
    OCMES(t + "Highlighting");
    OCTAB();
    static constexpr std::array<std::string_view, 4> kModes{": Off$/", ": On$/", ": On (paused)$/",
                                                            ": On (noupdate)$/"};
    // The range test guards the index into the four texts, which bring their own line ends.
    if (const int32_t mode = CBQUHL(); mode >= 0 && mode <= 3) OCMES(kModes[static_cast<std::size_t>(mode)]);
    switch_line("Missing attribute", on_off(o.missing_attribute));
    switch_line("Extra attribute", on_off(o.extra_attribute));
    MGLIST(status);
    if (status != 0) return;
    int32_t reporting = 0;
    int32_t summary = 0;
    MGSTAT(reporting, summary, status);
    if (status != 0) return;
    std::string_view report;
    if (reporting == reporting_level::kFull) report = ": Full";
    if (reporting == reporting_level::kLongErrors) report = ": Long errors";
    if (reporting == reporting_level::kShortErrors) report = ": Short errors";
    if (reporting == reporting_level::kOff) report = ": Off";
    // No text was chosen, so the level is none of the four known ones; it is reported as 4 rather
    // than printed. The summary level below is handled alike.
    if (report.empty()) {
        status = 4;
        return;
    }
    switch_line("Reporting", report);
    std::string_view sum;
    if (summary == summary_level::kLong) sum = ": Long";
    if (summary == summary_level::kShort) sum = ": Short";
    if (summary == summary_level::kOff) sum = ": Off";
    if (sum.empty()) {
        status = 4;
        return;
    }
    switch_line("Summary", sum);
    OCMES(t + "$/");
}

void MGQMAP(int32_t table, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGQMAP");
    status = 0;
    // Stops left by an earlier listing would shift the columns, so they are cleared before this
    // listing sets its own; each return clears these in turn.
    OCCTAB();
    OCSTAB(21);
    OCSTAB(41);
    const std::string t = tag();
    OCMES(t + "$/");
    // The heading is chosen by comparing table numbers: whatever is not the reference map is
    // headed as the model's.
    const bool reference_side = table == MGOPTS().reference_map;
    OCMES(t + (reference_side ? log_lines::reference_display() : log_lines::model_display()) + " attributes$/");
    for (int32_t i = 1;; ++i) {
        MapText key{};
        MapName data{};
        int32_t read = 0;
        DXGREC(table, i, key, data, read);
        // Reading past the last record is the normal end. When that happens at record 1 the table
        // is empty, and " - None" stands in for the column headings.
        if (read == kEndOfTable) {
            if (i == 1) OCMES(t + " - None$/");
            OCCTAB();
            OCMES(t + "$/");
            return;
        }
        if (read != 0) {
            // An invalid table gets the listing's own code, 914; other read errors are passed on
            // unchanged.
            status = read == kInvalidTable ? kNotAMapTable : read;
            OCCTAB();
            return;
        }
        if (i == 1) {
            OCMES(t + "Name");
            OCTAB();
            OCMES("From");
            OCTAB();
            OCMES("Fix$/");
            OCMES(t + "----");
            OCTAB();
            OCMES("----");
            OCTAB();
            OCMES("---$/");
        }
        std::array<char, 4 * kMapTextWords> from_field{};
        std::array<char, 4 * kMapTextWords> name_field{};
        const std::string_view from = map_text(key, from_field).substr(0, 120);
        const std::string_view name = map_text(data, name_field).substr(0, 120);
        // The edit's number sits right after the text words: with a count of 2 it is data[3]. The
        // clamp keeps a damaged count from reaching outside the entry.
        const int32_t program = data[static_cast<std::size_t>(1 + std::clamp(data[0], 0, kMapTextWords))];
        std::string fix;
        if (!map_fix_text(program, fix, status)) {
            OCCTAB();
            return;
        }
        // The columns run opposite to the record: the Name comes from the data and is printed
        // first, the From is the key.
        OCMEST(t + "$R", shown_map_column(name));
        OCTAB();
        OCMEST("$R", shown_map_column(from));
        OCTAB();
        OCMEST("$S$/", fix);
    }
}

void MGINFO(int32_t database, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGINFO");
    // Tested before KeptElement is made, because its constructor clears pending errors and would
    // hide this one. An error from earlier work thus gives 6 with nothing printed.
    if (settings_reads::take_kernel_error() != 0) {
        status = 6;
        return;
    }
    status = 0;
    const settings_reads::KeptElement kept;
    DatabaseName name{};
    int32_t length = 0;
    int32_t flag = 0;
    // The characters are placed from word 1 on, so the loop below also starts at 1.
    MDBPNM(database, std::span<int32_t>(name).subspan(1), length, flag);
    if (settings_reads::take_kernel_error() != 0) {
        status = 6;
        return;
    }
    length = std::clamp<int32_t>(length, 0, static_cast<int32_t>(name.size()) - 1);
    // Without a usable name the result is 4, which tells it apart from the 6 for kernel errors.
    if (flag != 0 || length == 0) {
        status = 4;
        return;
    }
    std::string printable;
    for (int32_t i = 1; i <= length; ++i) printable += static_cast<char>(name[static_cast<std::size_t>(i)]);
    int32_t graph = 0;
    GHPIDO(database, graph, status);
    if (status != 0) return;
    // The stop serves the label and value lines of details, and is cleared whether or not they
    // succeed.
    OCSTAB(12);
    details(graph, printable, status);
    OCCTAB();
    int32_t ignored = 0;
    // The graph is freed even when details failed, and the separate status keeps that failure from
    // being overwritten.
    GHFREE(graph, ignored);
}

}  // namespace krv
