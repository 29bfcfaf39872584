// Whole comparison runs on ABC against its schematic, in the module: the
// log written to the REPORT channel, routed to a file and read back; the
// match records handed over; the four scopes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/cdlib/comparison_driver.h"
#include "checks/compare/cdlib/comparison_entry_points.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/lookup_tables/lookup_table.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "model/catalogue/catalogue_context.h"
#include "element_numbers.h"
#include "comparison_module_start.h"
#include "match_listing.h"
#include "module/sp/scanner_values.h"
#include "project_commands_fixture.h"
#include "schematic_items.h"
#include "runtime/output/channels.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace comparison_run_checks {

constexpr int32_t kSchematicDatabase = 4;

void start_run() {
    start_comparison_in_module();
    CBSTAT(true, 0);
    CBSTRT(kSchematicDatabase);
}

// The buffers saved, then restored into an area of another number: the
// handles are rewritten and the reasons read as before.
void saved_and_restored(std::span<const int32_t, 2> reducer) {
    const std::string file = "/%KRV_CMDS_DIR%/abc-match.cmb";
    std::vector<int32_t> token{static_cast<int32_t>(file.size())};
    for (const char c : file) token.push_back(c);
    CBSAVE(token);
    const int32_t saved_in = match_buffers().area;
    CBFIN();
    int32_t first_free = 0;
    HCRTAR(" ", first_free);
    ScannerValues& scanner = scanner_values();
    scanner.name.length = static_cast<int32_t>(file.size());
    std::copy(file.begin(), file.end(), scanner.name.text.begin());
    CBREST(kSchematicDatabase);
    check_output_line(std::string("restored into another area ") +
                      std::to_string(CBQUON() && match_buffers().area != saved_in));
    check_output_line("/R1 restored " + match_listing::reasons(reducer, reference_kind::kItem));
    HDLTAR(first_free);
}

int run_checks() {
    start_run();
    check_output_line("--- checks");
    const std::array<int32_t, 2> before = current_reference();
    int32_t status = -1;
    logged_to_report("all.txt", [&] { CDCMPA(kSchematicDatabase, status); });
    const ComparisonStatistics& c = comparison_counters();
    check_output_line("status " + std::to_string(status) + ", matched chunks " + std::to_string(c.matched_chunks) +
                      ", REF chunks " + std::to_string(c.ref_chunks) + ", TARGET chunks " +
                      std::to_string(c.target_chunks) + ", regions " + std::to_string(c.regions));
    check_output_line(std::string("current kept ") + std::to_string(current_reference() == before));
    match_listing::list_nodes();
    // The model has a /R1 too: the schematic's is the owner of its outlet.
    const std::array<int32_t, 2> reducer = schematic_item("/R1");
    check_output_line("/R1 " + match_listing::reasons(reducer, reference_kind::kItem));
    check_output_line("/R1-C2 " + match_listing::reasons(sample_element("/R1-C2"), reference_kind::kConnection));
    std::array<int32_t, 2> other{};
    CBGTDF(sample_element("/V10"), other, status);
    check_output_line("/V10 matched with " + match_listing::name_or_null(other) + ", status " + std::to_string(status));
    CBGTDF(reducer, other, status);
    std::array<int32_t, 2> back{};
    CBGTRF(other, back, status);
    check_output_line("back from the model " + match_listing::name_or_null(back) + ", status " + std::to_string(status));
    saved_and_restored(reducer);
    logged_to_report("pipe.txt", [&] { CDCMPP(kSchematicDatabase, "P1", status); });
    logged_to_report("label.txt", [&] { CDCMPL(kSchematicDatabase, "/R1", status); });
    logged_to_report("nosuch.txt", [&] { CDCMPL(kSchematicDatabase, "/NOSUCH", status); });
    logged_to_report("sheet.txt", [&] { CDCMPS(kSchematicDatabase, "/SHEET-2", status); });
    name_numbers({"/R1"});
    check_output_line("--- end");
    return 0;
}

// The sample without its planted model faults (a valve and a flange
// without specification), which stop a whole comparison before it starts.
std::string without_faults(const std::string& text) {
    std::string out;
    std::istringstream in(text);
    std::string line;
    bool skipping = false;
    const auto depth = [](const std::string& l) { return l.find_first_not_of(' '); };
    std::size_t skipped_depth = 0;
    while (std::getline(in, line)) {
        if (skipping && !line.empty() && depth(line) <= skipped_depth) skipping = false;
        if (line.starts_with("            PIPE /P3") || line.starts_with("    SITE /SITEDC")) {
            skipping = true;
            skipped_depth = depth(line);
        }
        if (!skipping) out += line + "\n";
    }
    return out;
}

class ComparisonRun : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", without_faults}}); }
    std::string log(std::string_view name) const {
        std::ifstream in(dir.file(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// The lines of the log, each without its line end.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The wanted lines that the log does not hold in this order.
std::vector<std::string> missing_in_order(const std::vector<std::string>& log, const std::vector<std::string>& wanted) {
    std::vector<std::string> missing;
    std::size_t at = 0;
    for (const std::string& w : wanted) {
        const auto found = std::find(log.begin() + static_cast<std::ptrdiff_t>(at), log.end(), w);
        if (found == log.end()) {
            missing.push_back(w);
            continue;
        }
        at = static_cast<std::size_t>(found - log.begin()) + 1;
    }
    return missing;
}

TEST_F(ComparisonRun, FindsTheRenamedValveAndTheWrongSizeAndSummarisesTheRun) {
    const Outcome outcome = check_on_design(run_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Three seeds, each handed over as a record and kept in the match
    // buffers: /T1 and /R1 matched with their unmatched connectors showing,
    // /R1's outlet mismatched in its size, /V10 not found in the model. The
    // reducer is matched both by its item and by the link /L3: the item is
    // answered. Saved and restored into an area of another number, the
    // buffers answer the same reasons.
    const std::map<std::string, std::string> names = named_numbers(outcome.out);
    EXPECT_EQ(with_names(checks_of(outcome.out), names),
              "--- checks\n"
              "status 0, matched chunks 1, REF chunks 4, TARGET chunks 4, regions 1\n"
              "current kept 1\n"
              "node /T1 -300 4 2 /T1 | /T1-C2 2 | /T1-C1 4\n"
              "node /V10 -300 1 1 null | /V10-C2 2 | /V10-C1 2\n"
              "node /R1 -300 4 2 /R1 | /R1-C2 3 | /R1-C1 2\n"
              "node /L0 -100 4 4 /B1\n"
              "node /L1 -100 1 1 null\n"
              "node /L2 -100 1 1 null\n"
              "node /L3 -100 4 4 /R1\n"
              "/R1 status 0: SCITEM : Matched|CONN 1 : Attribute SIZE is 100 in the P+ID and 80 in the 3D design|"
              "CONN 2 : Unmatched|\n"
              "/R1-C2 status 0: Attribute SIZE is 100 in the P+ID and 80 in the 3D design|\n"
              "/V10 matched with null, status 0\n"
              "back from the model /R1, status 0\n"
              "restored into another area 1\n"
              "/R1 restored status 0: SCITEM : Matched|CONN 1 : Attribute SIZE is 100 in the P+ID and 80 in the 3D "
              "design|CONN 2 : Unmatched|\n"
              "--- end\n")
        << outcome.err;
    const std::vector<std::string> summary{
        "S> >>>>>>>>>>>>>>>><<<<<<<<<<<<<<<<",
        "S> >>>> DESIGNS ARE DIFFERENT  <<<<",
        "S> >>>>>>>>>>>>>>>><<<<<<<<<<<<<<<<",
        "S>",
        "S> SUMMARY:",
        "S>",
        "S> P+ID     : 31% Matched ( 5 out of 16 object(s) )",
        "S> 3D design: 31% Matched ( 5 out of 16 object(s) )",
    };
    std::vector<std::string> wanted{
        "R>       /V10 not found in the 3D design",
        "A>       Portion of model bounded by:",
        "A>        .../R1",
        "A>       P+ID      contains 1 item and 1 piping connection",
        "A>       3D design contains 1 item and 1 piping connection",
        "A>    and 3D design connection with db. ref. </R1>",
        "A>       SIZE                80",
        "A>       Attribute SIZE is 100 in the P+ID and 80 in the 3D design",
    };
    wanted.insert(wanted.end(), summary.begin(), summary.end());
    const std::vector<std::string> all = lines_of(with_names(log("all.txt"), names));
    EXPECT_EQ(missing_in_order(all, wanted), std::vector<std::string>{}) << log("all.txt");
    EXPECT_EQ(all.back(), summary.back());
    // The pipe's items name it as "/P1": the scope's "P1" finds them.
    EXPECT_EQ(missing_in_order(lines_of(log("pipe.txt")), {summary[6], summary[7]}), std::vector<std::string>{})
        << log("pipe.txt");
    EXPECT_EQ(lines_of(log("label.txt")).back(), "S> 3D design: 25% Matched ( 2 out of 8 object(s) )");
    EXPECT_EQ(missing_in_order(lines_of(log("label.txt")), {"S> P+ID     : 25% Matched ( 2 out of 8 object(s) )"}),
              std::vector<std::string>{});
    EXPECT_EQ(lines_of(log("nosuch.txt")), std::vector<std::string>{"G> Unable to find P+ID object named /NOSUCH"});
    EXPECT_EQ(lines_of(log("sheet.txt")), std::vector<std::string>{"G> Unable to find any named seed node in sheet /SHEET-2"});
}

// On the sample as it is, its planted faults leave p-points unreadable:
// a whole comparison stops before it starts.
int aborted_checks() {
    start_run();
    check_output_line("--- checks");
    int32_t status = -1;
    logged_to_report("aborted.txt", [&] { CDCMPA(kSchematicDatabase, status); });
    check_output_line("status " + std::to_string(status) + ", nodes " + std::to_string(HQLNIR(match_buffers().index)));
    check_output_line("--- end");
    return 0;
}

class ComparisonOnTheSample : public ProjectCommands {
protected:
    std::string log(std::string_view name) const {
        std::ifstream in(dir.file(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ComparisonOnTheSample, AModelWithUnreadablePpointsIsNotCompared) {
    const Outcome outcome = check_on_design(aborted_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out), "--- checks\nstatus 0, nodes 0\n--- end\n") << outcome.err;
    EXPECT_EQ(lines_of(log("aborted.txt")).back(), "G> ERRORS previously encountered in 3D design - comparison aborted");
}

}  // namespace comparison_run_checks
}  // namespace krv::testing
