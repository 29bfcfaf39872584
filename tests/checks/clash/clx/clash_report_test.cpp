// The clash report of checks and outputs on the sample's zone of boxes,
// read from the report channel: the header, the headings and clash lines,
// the summaries, the duplicates and primary-clash rules, the old format and
// the reports of approvals and of moved approvals. The checks run in a
// child and print each report line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "checks/clash/clash_start.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/maplist/change_list.h"
#include "clash_child_checks.h"
#include "database/access/family_registration.h"
#include "module/module_plugs.h"
#include "project_commands_fixture.h"
#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "runtime/output/streams_fixture.h"

namespace krv::testing {
namespace {

using ClashReport = ProjectCommands;

// The report channel's lines, collected instead of shown.
class ReportLines {
public:
    // The stream has to exist before it is looked up, because the result of find is used directly,
    // and before OCADDS joins it to the channel by name. From then on a line sent to REPORT lands
    // in collector_.lines.
    ReportLines() {
        RIO_StreamRegistry::create("S_CLREP");
        RIO_StreamRegistry::find("S_CLREP")->addDestination(collector_.destination());
        // Taking the usual stream off first keeps report lines from also going there, where they
        // could mix with the lines the child prints itself.
        OCREMS("REPORT", kReportStream);
        OCADDS("REPORT", "S_CLREP");
    }
    // Undoes the set-up in reverse: the channel lets go of the stream before the stream is erased
    // by name. Both happen in the destructor's body, so collector_ is still alive while the stream
    // can reach its destination.
    ~ReportLines() {
        OCREMS("REPORT", "S_CLREP");
        RIO_StreamRegistry::erase("S_CLREP");
    }
    // A copy would share the one stream name S_CLREP, and its destructor would detach and erase
    // the stream the first object still collects from.
    ReportLines(const ReportLines&) = delete;
    ReportLines& operator=(const ReportLines&) = delete;

    // Types the line and prints what it reported; the date and time of the
    // header are left out.
    void after(const std::string& typed) {
        // The echo comes before the command runs, so it heads whatever the command prints or
        // reports, and the expected text falls into one part for each call.
        line("> " + typed);
        type_command_line(typed);
        // Each line is taken by value since it is trimmed and perhaps replaced below. Line ends
        // are stripped because line() gets the bare text; trailing spaces stay and are part of the
        // expected text, as in "No clearance defined ".
        for (std::string text : collector_.lines) {
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            // The header's first line changes from run to run, so it becomes the fixed text "Date,
            // Time". Both marks must be there, the start "Date " and "  Time " with its two
            // leading spaces, so that another line which merely begins with "Date " is still
            // compared in full.
            if (text.starts_with("Date ") && text.find("  Time ") != std::string::npos) text = "Date, Time";
            // The bar tells report lines from lines that the commands print directly, such as
            // "/EQP", and makes an empty report line visible as a lone "|".
            line("|" + text);
        }
        // Without this the next call would print these lines again. Commands typed outside after()
        // feed the same collector, so anything they report would show under the next echoed
        // command.
        collector_.lines.clear();
    }

private:
    RegisteredCollector collector_;
};

// Runs in the child. Settings typed in one command stay in force for those that follow, so the
// order of the four checks matters: the first runs on the settings as they stand at the start, and
// the later ones build on what was changed before them.
int checks_are_reported() {
    DCXINI();
    line("--- checks");
    ReportLines report;
    // Naming an element without CHECK only sets what the following checks cover. It is typed
    // directly, not through after(), so it leaves no echo in the expected text.
    type_command_line("CLASH /ZONEC");
    report.after("CLASH CHECK");
    // Stays off for the rest of this function, which is why only the first of the four reports
    // begins with the date and the list of settings.
    type_command_line("CLASH REPORT HEADER OFF");
    // The 50 mm clearance brings in a third pair, /BC5 with /BC6, which the first check did not
    // report. Numbers run on through the whole report, 1 to 3, and do not start again under each
    // EQUI heading.
    report.after("CLASH CLEARANCE 50 REPORT NUMBERING ON POSITION WORLD CHECK");
    // Takes back the clearance, the numbering and the position. CLASHES ONLY also drops the touch
    // of /BC4 and /BC5, so one line of the three is left.
    report.after("CLASH CLEARANCE OFF OPTION CLASHES ONLY REPORT NUMBERING OFF POSITION OFF CHECK");
    // This replaces /ZONEC and does not add to it: with the zone still in the list, the clash of
    // /BC1 and /BC2 would be reported again. With nothing found, the report holds the NO CLASHES
    // line and no summary.
    type_command_line("CLASH /EQC3");
    report.after("CLASH CHECK");
    line("--- end");
    return 0;
}

TEST_F(ClashReport, ChecksAreReportedWithHeaderLinesAndSummary) {
    const Outcome outcome = check_on_design(checks_are_reported);
    // A child that ended early leaves a cut-off text, so the status is tested first and stops the
    // test with both of the child's outputs shown.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The interference-free count is the checked elements less those in a reported pair, each
    // counted once. Of 8, the first check has /EQC1, /EQC2, /EQC4 and /EQC5 in pairs, leaving 4.
    // The clearance adds only /EQC6, as /EQC5 is already counted, leaving 3. With clashes only,
    // /EQC1 and /EQC2 remain, leaving 6.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "> CLASH CHECK\n"
              "|Date, Time\n"
              "|Report on All CLASHES TOUCHES CLEARANCES in:- \n"
              "|         ZONE /ZONEC\n"
              "|\n"
              "|Touches defined as 2mm overlap to 0mm gap \n"
              "|No clearance defined \n"
              "|Branch check option ACHECK selected \n"
              "|Clashes included between connected SECTIONs\n"
              "|Clashes ignored within EQUI, STRU, SUBE, TMPL\n"
              "|\n"
              "|EQUI /EQC1\n"
              // Each heading's name once, before its first clash; the
              // clash line names the first element below it.
              "|HH       BOX /BC1 with BOX /BC2 of EQUI /EQC2\n"
              "|EQUI /EQC4\n"
              "|HH  TOU  BOX /BC4 with BOX /BC5 of EQUI /EQC5\n"
              "|\n"
              "|     ***ACTUAL CLASH SUMMARY***\n"
              "|     1   hard/hard clashes\n"
              "|     1   hard/hard touches\n"
              "|     8   significant elements checked \n"
              "|     4   significant elements interference free\n"
              "|\n"
              "> CLASH CLEARANCE 50 REPORT NUMBERING ON POSITION WORLD CHECK\n"
              "|EQUI /EQC1\n"
              "|1    HH       BOX /BC1 with BOX /BC2 of EQUI /EQC2\n"
              "|         AT WORLD COORDINATES E20401 S499 U1\n"
              "|EQUI /EQC4\n"
              "|2    HH  TOU  BOX /BC4 with BOX /BC5 of EQUI /EQC5\n"
              "|         AT WORLD COORDINATES E30499 S500 U0\n"
              "|EQUI /EQC5\n"
              "|3    HH  CLE  BOX /BC5 with BOX /BC6 of EQUI /EQC6\n"
              "|         AT WORLD COORDINATES E31514 S500 U0\n"
              "|\n"
              "|     ***ACTUAL CLASH SUMMARY***\n"
              "|     1   hard/hard clashes\n"
              "|     1   hard/hard touches\n"
              "|     1   hard/hard clearances\n"
              "|     8   significant elements checked \n"
              "|     3   significant elements interference free\n"
              "|\n"
              "> CLASH CLEARANCE OFF OPTION CLASHES ONLY REPORT NUMBERING OFF POSITION OFF CHECK\n"
              "|EQUI /EQC1\n"
              "|HH       BOX /BC1 with BOX /BC2 of EQUI /EQC2\n"
              "|\n"
              "|     ***ACTUAL CLASH SUMMARY***\n"
              "|     1   hard/hard clashes\n"
              "|     8   significant elements checked \n"
              "|     6   significant elements interference free\n"
              "|\n"
              "> CLASH CHECK\n"
              "|\n"
              "|      **** NO CLASHES *** \n"
              "|\n"
              "--- end\n")
        << outcome.err;
}

// The check runs once and the later commands only type OUTPUT, so the differences between the
// reports come from the report settings and not from a new search.
int duplicates_are_reported_as_asked() {
    DCXINI();
    line("--- checks");
    ReportLines report;
    type_command_line("CLASH REPORT HEADER OFF");
    // Both elements of the clash checked: once at the first reached, at
    // both but counted once, or at the later one.
    type_command_line("CLASH /EQC1 /EQC2");
    // Nothing has been said about duplicates yet, and the clash appears under /EQC1 alone, the
    // same lines that DUPLICATES FIRST gives further down.
    report.after("CLASH CHECK");
    // Prints the pair under both elements with the two boxes changing places, /BC1 with /BC2 and
    // then /BC2 with /BC1. The summary still says 1 clash.
    report.after("CLASH REPORT DUPLICATES BOTH OUTPUT");
    // Keeps only the line under /EQC2, so /BC2 is now the box named first.
    report.after("CLASH REPORT DUPLICATES SECOND OUTPUT");
    // Not repeated across reports: a second output shows nothing new.
    report.after("CLASH REPORT DUPLICATES FIRST ALL HEADER ON OUTPUT");
    // Only the header is changed here; FIRST ALL still holds from the command before. That output
    // has already shown the one clash, so this one says NO CLASHES.
    report.after("CLASH REPORT HEADER OFF OUTPUT");
    // FIRST without ALL lifts the rule against repeating, and the clash is back. The old format
    // gives a heading to /EQC2 too, although its clash was told under /EQC1, and closes with END
    // before the usual summary.
    report.after("CLASH REPORT DUPLICATES FIRST FORMAT OLD ON OUTPUT");
    // Back to one line for a clash. With the summary off, a single empty line follows the last
    // clash.
    report.after("CLASH REPORT FORMAT OLD OFF SUMMARY OFF OUTPUT");
    line("--- end");
    return 0;
}

TEST_F(ClashReport, AClashMetAtBothElementsIsReportedOnceTwiceOrLast) {
    const Outcome outcome = check_on_design(duplicates_are_reported_as_asked);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The counts stay at 1 clash, 2 elements checked and 0 interference free in each summary,
    // whichever side the clash is told from: both checked elements are in the pair, and 2 less 2
    // is 0.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "> CLASH CHECK\n"
              "|EQUI /EQC1\n"
              "|HH       BOX /BC1 with BOX /BC2 of EQUI /EQC2\n"
              "|\n"
              "|     ***ACTUAL CLASH SUMMARY***\n"
              "|     1   hard/hard clashes\n"
              "|     2   significant elements checked \n"
              "|     0   significant elements interference free\n"
              "|\n"
              "> CLASH REPORT DUPLICATES BOTH OUTPUT\n"
              "|EQUI /EQC1\n"
              "|HH       BOX /BC1 with BOX /BC2 of EQUI /EQC2\n"
              "|EQUI /EQC2\n"
              "|HH       BOX /BC2 with BOX /BC1 of EQUI /EQC1\n"
              "|\n"
              "|     ***ACTUAL CLASH SUMMARY***\n"
              "|     1   hard/hard clashes\n"
              "|     2   significant elements checked \n"
              "|     0   significant elements interference free\n"
              "|\n"
              "> CLASH REPORT DUPLICATES SECOND OUTPUT\n"
              "|EQUI /EQC2\n"
              "|HH       BOX /BC2 with BOX /BC1 of EQUI /EQC1\n"
              "|\n"
              "|     ***ACTUAL CLASH SUMMARY***\n"
              "|     1   hard/hard clashes\n"
              "|     2   significant elements checked \n"
              "|     0   significant elements interference free\n"
              "|\n"
              "> CLASH REPORT DUPLICATES FIRST ALL HEADER ON OUTPUT\n"
              "|Date, Time\n"
              "|Report on All CLASHES TOUCHES CLEARANCES in:- \n"
              "|         EQUI /EQC1\n"
              "|         EQUI /EQC2\n"
              "|\n"
              "|Touches defined as 2mm overlap to 0mm gap \n"
              "|No clearance defined \n"
              "|Branch check option ACHECK selected \n"
              "|Clashes included between connected SECTIONs\n"
              "|Clashes ignored within EQUI, STRU, SUBE, TMPL\n"
              "|Clash reported for first item in DB hierarchy (not repeated across reports)\n"
              "|\n"
              "|EQUI /EQC1\n"
              "|HH       BOX /BC1 with BOX /BC2 of EQUI /EQC2\n"
              "|\n"
              "|     ***ACTUAL CLASH SUMMARY***\n"
              "|     1   hard/hard clashes\n"
              "|     2   significant elements checked \n"
              "|     0   significant elements interference free\n"
              "|\n"
              "> CLASH REPORT HEADER OFF OUTPUT\n"
              "|\n"
              "|      **** NO CLASHES *** \n"
              "|\n"
              "> CLASH REPORT DUPLICATES FIRST FORMAT OLD ON OUTPUT\n"
              "| EQUI   /EQC1\n"
              "|         EQUI   /EQC1      BOX  1  /BC1\n"
              "|         EQUI   /EQC2      BOX  1  /BC2\n"
              "|               *** HARD/HARD CLASH *** \n"
              "| \n"
              "| EQUI   /EQC2\n"
              "|END\n"
              "|\n"
              "|     ***ACTUAL CLASH SUMMARY***\n"
              "|     1   hard/hard clashes\n"
              "|     2   significant elements checked \n"
              "|     0   significant elements interference free\n"
              "|\n"
              "> CLASH REPORT FORMAT OLD OFF SUMMARY OFF OUTPUT\n"
              "|EQUI /EQC1\n"
              "|HH       BOX /BC1 with BOX /BC2 of EQUI /EQC2\n"
              "|\n"
              "--- end\n")
        << outcome.err;
}

// The steps depend on each other: the boxes must exist before the check, the check must find the
// clashes before one can be approved, and the approval must stand before the move for the move to
// count against it.
int primaries_and_approvals_are_reported() {
    DCXINI();
    // The module's database-event plugs, which fill the map's change list.
    DEMPGI();
    MPCNIT();
    KRVPPG();
    CATPPG();
    line("--- checks");
    ReportLines report;
    // Two small boxes of one equipment, 800 mm apart, each 50 mm into /BC1.
    for (const char* typed : {"/ZONEC", "NEW EQUI /EQP", "POS E 20000 N 0 U 1000",
                              "NEW BOX /EQP-A POS E -400 N 0 U 0 XLEN 100 YLEN 100 ZLEN 100", "OBST 2", "/EQP",
                              "NEW BOX /EQP-B POS E 400 N 0 U 0 XLEN 100 YLEN 100 ZLEN 100", "OBST 2"}) {
        // Typed without an echo, yet the elements made or gone to are printed, which gives the
        // five lines from "/ZONEC" to "/EQP-B" without a bar in the expected text. The second
        // "/EQP" goes back to the equipment before its other box is made.
        type_command_line(typed);
    }
    // Called after the design changes and before the next clash command, here and again after the
    // move below.
    VDEMPR();
    type_command_line("CLASH REPORT HEADER OFF");
    // Only /EQC1 is checked; /EQP and /EQC2 come in as its partners. The summaries therefore count
    // 1 element checked and, as it clashes, 0 interference free.
    type_command_line("CLASH /EQC1");
    report.after("CLASH CHECK");
    // Primary clashes only: one line for the equipment, unless the places
    // are at least the distance apart.
    report.after("CLASH REPORT PRIMARY ON OUTPUT");
    // PRIMARY is still on. The boxes are 800 mm apart, which is more than 500, so /EQP-B's clash
    // counts as primary as well and the primary summary goes from 2 to 3.
    report.after("CLASH REPORT APART 500 OUTPUT");
    // APPROVED ON adds a part for approved clashes after the summary. Nothing is approved yet, so
    // that part is the NO APPROVED CLASHES line.
    report.after("CLASH REPORT PRIMARY OFF DUPLICATES FIRST APPROVED ON OUTPUT");
    type_command_line("CLASH REPORT APPROVED OFF");
    // The number follows the order of the report, though numbering is not shown: 1 is the first
    // line under /EQC1. An added box that came before /EQP-A in that order would change which
    // clash is approved.
    type_command_line("CLASH APPROVE CLASH 1");
    report.after("CLASH REPORT HEADER ON OUTPUT APPROVALS");
    // Asked once before anything moves. The NO MOVED CLASHES answer shows that the entry in the
    // last report comes from the move and not from the approval itself.
    report.after("CLASH REPORT HEADER OFF OUTPUT MOVED");
    // Approval 1 is /BC1 with /EQP-A, the first clash reported: moving
    // the small boxes' equipment moves it.
    type_command_line("/EQP");
    // Only the last coordinate changes, 1000 to 1010, so the equipment goes 10 mm up and takes
    // both boxes with it.
    type_command_line("POS E 20000 N 0 U 1010");
    VDEMPR();
    // No check is typed after the move, and the approval is still listed as moved. The partner's
    // move is enough: /EQC1, the checked element, stays where it was.
    report.after("CLASH REPORT HEADER ON OUTPUT MOVED");
    line("--- end");
    return 0;
}

TEST_F(ClashReport, PrimaryClashesAndApprovalsAreReported) {
    const Outcome outcome = check_on_design(primaries_and_approvals_are_reported);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // PRIMARY ON leaves the actual summary at 3 clashes and puts its own above it with 2: one for
    // /EQP, whose second box is dropped, and one for /EQC2. The two reports of approvals have one
    // entry each, since the other two clashes were never approved.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/ZONEC\n"
              "/EQP\n"
              "/EQP-A\n"
              "/EQP\n"
              "/EQP-B\n"
              "> CLASH CHECK\n"
              "|EQUI /EQC1\n"
              "|HH       BOX /BC1 with BOX /EQP-A of EQUI /EQP\n"
              "|HH       BOX /BC1 with BOX /EQP-B of EQUI /EQP\n"
              "|HH       BOX /BC1 with BOX /BC2 of EQUI /EQC2\n"
              "|\n"
              "|     ***ACTUAL CLASH SUMMARY***\n"
              "|     3   hard/hard clashes\n"
              "|     1   significant elements checked \n"
              "|     0   significant elements interference free\n"
              "|\n"
              // /EQP-B's clash is not primary: /EQP has one already.
              "> CLASH REPORT PRIMARY ON OUTPUT\n"
              "|EQUI /EQC1\n"
              "|HH       BOX /BC1 with BOX /EQP-A of EQUI /EQP\n"
              "|HH       BOX /BC1 with BOX /BC2 of EQUI /EQC2\n"
              "|\n"
              "|     ***PRIMARY CLASH SUMMARY***\n"
              "|     2   hard/hard clashes\n"
              "|     1   significant elements checked \n"
              "|     0   significant elements interference free\n"
              "|\n"
              "|     ***ACTUAL CLASH SUMMARY***\n"
              "|     3   hard/hard clashes\n"
              "|     1   significant elements checked \n"
              "|     0   significant elements interference free\n"
              "|\n"
              "> CLASH REPORT APART 500 OUTPUT\n"
              "|EQUI /EQC1\n"
              "|HH       BOX /BC1 with BOX /EQP-A of EQUI /EQP\n"
              "|HH       BOX /BC1 with BOX /EQP-B of EQUI /EQP\n"
              "|HH       BOX /BC1 with BOX /BC2 of EQUI /EQC2\n"
              "|\n"
              "|     ***PRIMARY CLASH SUMMARY***\n"
              "|     3   hard/hard clashes\n"
              "|     1   significant elements checked \n"
              "|     0   significant elements interference free\n"
              "|\n"
              "|     ***ACTUAL CLASH SUMMARY***\n"
              "|     3   hard/hard clashes\n"
              "|     1   significant elements checked \n"
              "|     0   significant elements interference free\n"
              "|\n"
              "> CLASH REPORT PRIMARY OFF DUPLICATES FIRST APPROVED ON OUTPUT\n"
              "|EQUI /EQC1\n"
              "|HH       BOX /BC1 with BOX /EQP-A of EQUI /EQP\n"
              "|HH       BOX /BC1 with BOX /EQP-B of EQUI /EQP\n"
              "|HH       BOX /BC1 with BOX /BC2 of EQUI /EQC2\n"
              "|\n"
              "|     ***ACTUAL CLASH SUMMARY***\n"
              "|     3   hard/hard clashes\n"
              "|     1   significant elements checked \n"
              "|     0   significant elements interference free\n"
              "|\n"
              "|      **** NO APPROVED CLASHES *** \n"
              "|\n"
              // Approved for any code, which shows as not proven.
              "> CLASH REPORT HEADER ON OUTPUT APPROVALS\n"
              "|Date, Time\n"
              "|Report on All approved CLASHES TOUCHES CLEARANCES in:- \n"
              "|         EQUI /EQC1\n"
              "|\n"
              "|EQUI /EQC1\n"
              "|NP       BOX /BC1 with BOX /EQP-A of EQUI /EQP\n"
              "|\n"
              "|     ***APPROVED ACTUAL CLASH SUMMARY***\n"
              "|     1   clearances not proven\n"
              "|\n"
              "> CLASH REPORT HEADER OFF OUTPUT MOVED\n"
              "|\n"
              "|      **** NO MOVED CLASHES *** \n"
              "|\n"
              "/EQP\n"
              "> CLASH REPORT HEADER ON OUTPUT MOVED\n"
              "|Date, Time\n"
              "|Report on All approved CLASHES TOUCHES CLEARANCES ,for items which have moved, in:- \n"
              "|         EQUI /EQC1\n"
              "|\n"
              "|EQUI /EQC1\n"
              "|NP       BOX /BC1 with BOX /EQP-A of EQUI /EQP\n"
              "|\n"
              "|     ***SUMMARY OF APPROVED CLASHES MOVED***\n"
              "|     1   clearances not proven\n"
              "|\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
