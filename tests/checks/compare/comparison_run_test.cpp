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
#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/lookup_tables/lookup_table.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "model/catalogue/catalogue_context.h"
#include "element_numbers.h"
#include "project_commands_fixture.h"
#include "runtime/output/channels.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace comparison_run_checks {

constexpr int32_t kSchematicDatabase = 4;

std::vector<std::string>& seeds() {
    static std::vector<std::string> names;
    return names;
}

// The seed of a match record: the label of its first REF object.
void record_seen(int32_t record) {
    std::string name = "none";
    for (const int32_t w : {1, 3, 5}) {
        const int32_t list = HGETI1(record, w);
        if (HQLNIR(list) < 1) continue;
        std::array<char, 120> label{};
        label.fill(' ');
        int32_t status = -1;
        GHGETL(HGETI1(list, 1), label, status);
        name = std::to_string(HQLNIR(HGETI1(record, 1))) + "/" + std::to_string(HQLNIR(HGETI1(record, 3))) + "/" +
               std::to_string(HQLNIR(HGETI1(record, 5))) + "/" + std::to_string(HQLNIR(HGETI1(record, 6)));
        break;
    }
    seeds().push_back(name);
}

void start_run() {
    const char* work = std::getenv("MUVOWK");
    int32_t swap = 0;
    int32_t opened = -1;
    if (work != nullptr && FHFIND(std::string(work) + "/lookup.tmp", "NEW,MODIFY", "DB,BL 512", swap)) {
        DTSTRT(512, 8, swap, opened);
    }
    if (opened != 0) check_output_line("no lookup table: " + std::to_string(opened));
    KRVPPG();
    CATPPG();
    PPIHIB(true);
    int32_t status = -1;
    CMPINI(status);
    set_match_record_hook(record_seen);
}

// One run with the REPORT channel selected, its file attached.
template <class Call>
void logged(std::string_view file, Call call) {
    type_command_line("ALPHA REPORT /%KRV_CMDS_DIR%/" + std::string(file) + " WIDTH 200");
    OCPUSH();
    OCSELN("REPORT");
    call();
    OCPOP();
    type_command_line("ALPHA REPORT END");
}

int run_checks() {
    start_run();
    check_output_line("--- checks");
    const std::array<int32_t, 2> before = current_reference();
    int32_t status = -1;
    logged("all.txt", [&] { CDCMPA(kSchematicDatabase, status); });
    const ComparisonStatistics& c = comparison_counters();
    check_output_line("status " + std::to_string(status) + ", matched chunks " + std::to_string(c.matched_chunks) +
                      ", REF chunks " + std::to_string(c.ref_chunks) + ", TARGET chunks " +
                      std::to_string(c.target_chunks) + ", regions " + std::to_string(c.regions));
    std::string records;
    for (const std::string& s : seeds()) records += " " + s;
    check_output_line("records" + records);
    check_output_line(std::string("current kept ") + std::to_string(current_reference() == before));
    logged("pipe.txt", [&] { CDCMPP(kSchematicDatabase, "P1", status); });
    logged("label.txt", [&] { CDCMPL(kSchematicDatabase, "/R1", status); });
    logged("nosuch.txt", [&] { CDCMPL(kSchematicDatabase, "/NOSUCH", status); });
    logged("sheet.txt", [&] { CDCMPS(kSchematicDatabase, "/SHEET-2", status); });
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
    // Three seeds, each handed over as a record (matched, mismatched,
    // unmatched REF and unmatched TARGET objects): /T1 and /R1 with their
    // chunks, /V10 not found in the model.
    const std::map<std::string, std::string> names = named_numbers(outcome.out);
    EXPECT_EQ(with_names(checks_of(outcome.out), names),
              "--- checks\n"
              "status 0, matched chunks 1, REF chunks 4, TARGET chunks 4, regions 1\n"
              "records 3/0/5/5 0/0/5/0 2/1/0/5\n"
              "current kept 1\n"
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
    logged("aborted.txt", [&] { CDCMPA(kSchematicDatabase, status); });
    check_output_line("status " + std::to_string(status) + ", records " + std::to_string(seeds().size()));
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
    EXPECT_EQ(checks_of(outcome.out), "--- checks\nstatus 0, records 0\n--- end\n") << outcome.err;
    EXPECT_EQ(lines_of(log("aborted.txt")).back(), "G> ERRORS previously encountered in 3D design - comparison aborted");
}

}  // namespace comparison_run_checks
}  // namespace krv::testing
