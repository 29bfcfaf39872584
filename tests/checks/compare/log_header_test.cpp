// The comparison log's header, trailer and listings, written to the REPORT
// channel routed to a file, on ABC with and without its schematic selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "checks/compare/mglib/comparison_log.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "comparison_module_start.h"
#include "project_commands_fixture.h"
#include "runtime/output/channels.h"
#include "map_entries.h"

namespace krv::testing {
namespace log_header_checks {

// Sets up the comparison module, writes three report files and prints a status line for most
// steps; the LogHeader test runs it on the sample design and then reads both the printed lines and
// the files. The order matters: the log without a reference database comes first, then the
// database is selected, two name maps are entered and the match setting is changed, so that the
// second header can show all of them. The third file lists one graph. The file checks look for
// wanted lines in their order and mostly do not compare whole files.
int header_checks() {
    start_comparison_in_module();
    int32_t status = -1;
    check_output_line("--- checks");
    // Without a reference database selected the header says so.
    const int32_t selected = MGOPTS().selected_database;
    MGOPTS().selected_database = 0;
    logged_to_report("none.txt", [&] {
        MGLOGM("ALL", " ", status);
        // Printed while the report is routed, yet expected in the standard output: only the REPORT
        // channel goes to the file.
        check_output_line("no reference: " + std::to_string(status));
        // Of the three files only this one is written with MGSELX after the header, and only here
        // does the test look for the S> trailer lines.
        MGSELX(status);
    });
    int32_t required = 0;
    int32_t found = 0;
    MGSELE(selected, required, found, status);
    check_output_line("selected: " + std::to_string(status));
    // Both maps go into the reference map, so the second header still shows "None" under the 3D
    // design attributes. The second entry has a long From and Name and an edit string, to test the
    // columns.
    check_output_line("maps: " + std::to_string(entered_map(MGOPTS().reference_map, "SIZE", "CMPSIZE", " ")) + " " +
                      std::to_string(entered_map(MGOPTS().reference_map, "LONGATTRIBUTE-1", "ABCDEFGHIJKLMNOPQR", "z\"-\" d")));
    // This setting is why the second header reads "On (noupdate)" for highlighting where the first
    // reads "Off".
    CBSTAT(true, 3);
    logged_to_report("header.txt", [&] {
        MGLOGM("PAID", "/SHEET-1", status);
        check_output_line("schematic: " + std::to_string(status));
    });
    logged_to_report("graph.txt", [&] {
        int32_t graph = 0;
        GHPIDO(4, graph, status);
        MGSHGR(graph, 0);
        // The graph is local to this block, so it is freed as soon as it has been listed.
        GHFREE(graph, status);
    });
    check_output_line("--- end");
    return 0;
}

class LogHeader : public ProjectCommands {
protected:
    // A file that cannot be opened gives an empty list, so the size has to be checked before lines
    // are taken by position.
    std::vector<std::string> lines(std::string_view name) const {
        std::ifstream in(dir.file(name));
        std::vector<std::string> all;
        std::string line;
        while (std::getline(in, line)) {
            // A carriage return left by the line ending is dropped, so the wanted lines match with
            // either kind of line end.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            all.push_back(line);
        }
        return all;
    }
    // The wanted lines that the file does not hold in this order.
    std::vector<std::string> missing(std::string_view name, const std::vector<std::string>& wanted) const {
        const std::vector<std::string> all = lines(name);
        std::vector<std::string> left;
        auto at = all.begin();
        for (const std::string& w : wanted) {
            const auto found = std::find(at, all.end(), w);
            if (found == all.end()) {
                // A line that is not found leaves the search position alone, so the lines after it
                // are still looked for and the result names each one that is absent.
                left.push_back(w);
            } else {
                // The search goes on behind the line just found. Other lines may stand between two
                // wanted ones, but a line wanted twice, such as "H>  - None", must occur twice.
                at = found + 1;
            }
        }
        return left;
    }
};

TEST_F(LogHeader, ListsTheSettingsMapsAndReferenceDatabase) {
    const Outcome outcome = check_on_design(header_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\nno reference: 0\nselected: 0\nmaps: 0 0\nschematic: 0\n--- end\n")
        << outcome.err;
    const std::vector<std::string> none = lines("none.txt");
    // Guards the range of four lines and the call to back() below, which need a list that long.
    ASSERT_GE(none.size(), 4U);
    EXPECT_EQ(std::vector<std::string>(none.begin(), none.begin() + 4),
              (std::vector<std::string>{"H>", "H> MUVO Comparison Log File", "H> -----------------------", "H>"}));
    // The date changes from run to run, so the last line is checked only by how it begins.
    EXPECT_TRUE(none.back().starts_with("S> Date ")) << none.back();
    EXPECT_EQ(missing("none.txt", {"H> Comparison: ALL", "H> P+ID database     : < none >", "H> Highlighting      : Off",
                                   "H> Excluded attributes:", "H> Reporting         : Long errors",
                                   "H> Summary           : Short", "H> P+ID attributes", "H>  - None",
                                   "H> 3D design attributes", "H>  - None", "H> (No current P+ID database)", " >",
                                   " > COMPARISON RESULTS:", " >", "S>"}),
              std::vector<std::string>{});
    // A Name of 18 characters shows 15 and "...", and pushes the From past
    // its tab stop; a map without an edit shows "..." as its fix.
    EXPECT_EQ(missing("header.txt",
                      {"H> Comparison: PAID  /SHEET-1", "H> P+ID database     : *TEAM/SCHEM",
                       "H> Highlighting      : On (noupdate)", "H> P+ID attributes",
                       "H> Name             From                Fix", "H> ----             ----                ---",
                       "H> CMPSIZE          SIZE                ...",
                       "H> ABCDEFGHIJKLMNO...                   LONGATTRIBUTE-1z\"-\"d", "H> 3D design attributes",
                       "H>  - None", "H> Details of P+ID Database *TEAM/SCHEM - Read Only", "H> Name    : ABC schematic",
                       "H> Out Date: 18 Dec 2026", "H> Exporter: SYSTEM", " > COMPARISON RESULTS:"}),
              std::vector<std::string>{});
    // SIZE is wanted twice, 80 among the comparison attributes and 100 below "Connected to:";
    // searching in order keeps the two apart.
    EXPECT_EQ(missing("graph.txt", {"  Graph attributes", "      RDATE (C)              18 Dec 2026", "  Label: /R1",
                                    "  Comparison attributes", "      SIZE (C)               80", "  Internal attributes",
                                    "  Connected to:", "      SIZE (C)               100", "  Occurs on sheet: /SHEET-1"}),
              std::vector<std::string>{});
}

}  // namespace log_header_checks
}  // namespace krv::testing
