// Spooling typed into krvhost on a fresh sample project: the options and
// their query, the sample's drawing of two paths, a drawing spooled by
// command on /P2/B2, and spool tables written by hand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

using SpoolingOnTheSample = ErrorsOnTheSample;

const std::string kDefaultOptions =
    "Spooling Options Constraint WORL\n"
    "Spooling Options Priority PA\n"
    "Spooling Options Multiway True\n"
    "Spooling Options IncludeFields False\n"
    "Spooling Options Numbering Order Branch\n"
    "Spooling Options Spoolnumber Per Spldrg\n";

TEST_F(SpoolingOnTheSample, OptionsAreReportedSetAndResetAndValuesOnlyGoIntoAVariable) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    expect_answers({
        {"Q SPOOLOPTIONS", kDefaultOptions},
        {"SPOOLOPTIONS PRIORITY PL NUMBERING TALVERIN", ""},
        {"Q SPOOLOPTIONS PRIORITY", "Spooling Options Priority PL\n"},
        {"Q SPOOLOPTIONS NUMBERING", "Spooling Options Numbering Order Talverin\n"},
        {"SPOOLOPTIONS CONSTRAINT ZONE MULTIWAY OFF INCLUDEFIELDS ON SPOOLNUMBER PIPE", ""},
        {"Q SPOOLOPTIONS",
         "Spooling Options Constraint ZONE\n"
         "Spooling Options Priority PL\n"
         "Spooling Options Multiway False\n"
         "Spooling Options IncludeFields True\n"
         "Spooling Options Numbering Order Talverin\n"
         "Spooling Options Spoolnumber Per Pipe\n"},
        // A variable takes the values alone.
        {"VAR !p Q SPOOLOPTIONS PRIORITY", ""},
        {"Q VAR !p", "<STRING> 'PL'\n"},
        {"VAR !s Q SPOOLOPTIONS SPOOLNUMBER", ""},
        {"Q VAR !s", "<STRING> 'Pipe'\n"},
        {"SPOOLOPTIONS RESET", ""},
        {"Q SPOOLOPTIONS", kDefaultOptions},
    });
}

TEST_F(SpoolingOnTheSample, AnElementOfTheWrongKindOrNoDrawingIsRefusedAndAWrongDrawingAbandonsTheCommand) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string wrong =
        "(2,563)   The element is not of a type that can be used here, a port, port set or connected element "
        "cannot be found or reached, or a routing criteria list is damaged";
    expect_answers({
        // The rest of the line is not run once the drawing is refused.
        {"NETSPOOL SPLDRG /P2-E1 SPLDRG /P2-V1", wrong},
        {"NETSPOOL REMOVE SPOOL /P2-E1", wrong},
        // No drawing is current yet to add to.
        {"NETSPOOL ADD /P2-E3", "(83,18)   No spool drawing has been named"},
        {"Q SPOOLOPTIONS EXTREMITY /P2-SD", wrong},
    });
}

// A line typed and what its answer must be: the whole answer, or for a
// message its "(module,number)" and the texts its inserts put in (the
// message texts are the message file's).
struct Step {
    std::string line;
    std::string answer;
    std::vector<std::string> inserts = {};
    bool message = false;
};
Step says(std::string line, std::string answer) { return {std::move(line), std::move(answer)}; }
Step reports(std::string line, std::string code, std::vector<std::string> inserts = {}) {
    return {std::move(line), std::move(code), std::move(inserts), true};
}
// An answer that holds each of the pieces.
Step answer_holds(std::string line, std::vector<std::string> pieces) {
    return {std::move(line), "", std::move(pieces)};
}

void expect_steps(const SampleProject& project, const std::vector<Step>& steps) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    std::string input;
    for (const Step& step : steps) input += step.line + "\n";
    const HostRun run = run_on_design(project, input);
    EXPECT_EQ(run.status, 0) << run.err;
    std::size_t from = 0;
    for (const Step& step : steps) {
        const std::string answer = answer_to(run, step.line, from);
        if (!step.message && step.inserts.empty()) {
            EXPECT_EQ(answer, step.answer) << step.line << "\n" << run.out;
            continue;
        }
        if (!step.message) {
            for (const std::string& piece : step.inserts) EXPECT_TRUE(has(answer, piece)) << step.line << ": " << answer;
            continue;
        }
        EXPECT_TRUE(answer.starts_with(step.answer)) << step.line << ": " << answer << "\n" << run.out;
        EXPECT_EQ(count_of(answer, "\n("), 0U) << step.line << ": one message only: " << answer;
        for (const std::string& insert : step.inserts) EXPECT_TRUE(has(answer, insert)) << step.line << ": " << answer;
    }
}

// /P2-SD's spool (/P2-E1 to /P2-FL1) and field (/P2-FL2) are not adjacent:
// the gaskets and the valve between them are in no piece. A failed check is
// not remembered, and part numbering still refuses the drawing.
TEST_F(SpoolingOnTheSample, TheSampleDrawingHasTwoPathsAndAFailedCheckRunsAgain) {
    expect_steps(project, {
                              reports("NETSPOOL CHECK /P2-SD", "(83,6)", {"/P2-SD"}),
                              reports("NETSPOOL CHECK /P2-SD", "(83,6)", {"/P2-SD"}),
                              reports("PARTNUMBER /P2-SD", "(83,6)", {"/P2-SD"}),
                          });
}

// A drawing spooled by command on /P2/B2. The sample's components are not
// made in the shop, so the run's elbows are marked here first: each then
// brings a spool of its own and the valve between them a field.
std::vector<Step> spooled_run_on_b2(std::vector<Step> then) {
    std::vector<Step> steps{
        says("/P2-E3", "/P2-E3\n"),
        says("SHOP true", ""),
        says("/P2-E4", "/P2-E4\n"),
        says("SHOP true", ""),
        says("/P2-ISO", "/P2-ISO\n"),
        says("NEW SPLDRG /P2-SDB", "/P2-SDB\n"),
        says("NETSPOOL SPLDRG /P2-SDB ADD /P2-E3", ""),
        says("NETSPOOL ADD /P2-V2", ""),
        says("NETSPOOL ADD /P2-E4", ""),
    };
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

// The three pieces make one path whose check passes, and the second check,
// remembered, passes too; the elbow cannot be added again.
TEST_F(SpoolingOnTheSample, ADrawingSpooledByCommandIsOnePathAndRefusesARepeatedAdd) {
    expect_steps(project, spooled_run_on_b2({
                              answer_holds("Q MEMB OF /P2-SDB", {" 1 SPOOL 1 ", " 2 FIELD 1 ", " 3 SPOOL 2 "}),
                              says("NETSPOOL CHECK /P2-SDB", ""),
                              says("NETSPOOL CHECK /P2-SDB", ""),
                              reports("NETSPOOL ADD /P2-E3", "(83,3)", {"/P2-E3", "/P2-SDB"}),
                          }));
}

// BOTH UPDATE makes one weld group and one joint group beside the pieces
// and the temporary element, and BOTH CHECK then passes both checks.
TEST_F(SpoolingOnTheSample, BothUpdateMakesOneWeldAndOneJointGroupThatPassTheirCheck) {
    expect_steps(project, spooled_run_on_b2({
                              says("NETSPOOL BOTH UPDATE /P2-SDB", ""),
                              answer_holds("Q MEMB OF /P2-SDB", {" 1 JNTGRP 1 ", " 2 WLDGRP 1 ", " 3 SPLTMP 1 ",
                                                                 " 4 SPOOL 1 ", " 5 FIELD 1 ", " 6 SPOOL 2 "}),
                              says("NETSPOOL BOTH CHECK /P2-SDB", ""),
                              says("NETSPOOL BOTH CHECK /P2-SDB", ""),
                          }));
}

// The pair BOTH, then OPERATE makes the drawing's weld and joint groups,
// and CREATE checks them.
TEST_F(SpoolingOnTheSample, TheWeldAndJointGroupsOfASpooledRunAreMadeAndPassTheirCheck) {
    expect_steps(project, {
                              says("/P2-ISO", "/P2-ISO\n"),
                              says("NEW SPLDRG /P2-SDB", "/P2-SDB\n"),
                              says("NETSPOOL SPLDRG /P2-SDB ADD /P2-E3", ""),
                              says("NETSPOOL BOTH OPERATE /P2-SDB", ""),
                              answer_holds("Q MEMB OF /P2-SDB", {" FIELD 1 ", " WLDGRP 1 ", " JNTGRP 1 "}),
                              says("NETSPOOL BOTH CREATE /P2-SDB", ""),
                          });
}

// Along the same run the middle item cannot leave the path; an end can,
// with the spool that holds it.
TEST_F(SpoolingOnTheSample, TheMiddleOfASpooledRunCannotLeaveItsPath) {
    expect_steps(project, spooled_run_on_b2({
                              reports("NETSPOOL REMOVE /P2-V2", "(83,5)", {"FIELD", "/P2-SDB"}),
                              answer_holds("Q MEMB OF /P2-SDB", {" 1 SPOOL 1 ", " 2 FIELD 1 ", " 3 SPOOL 2 "}),
                              says("NETSPOOL REMOVE /P2-E4", ""),
                              answer_holds("Q MEMB OF /P2-SDB", {" 1 FIELD 1 ", " 2 SPOOL 1 "}),
                          }));
}

// Records written by hand into the current element: a repeated entry is
// refused whole, a joint needs exactly two ends, and the attached values
// keep the twenty that have room.
TEST_F(SpoolingOnTheSample, TablesWrittenByHandRefuseRepeatsAndKeepTheirRoom) {
    std::string twenty_one_values = "PTNSPOOL BOLTS";
    for (int value = 1; value <= 21; ++value) twenty_one_values += " VALUE " + std::to_string(value);
    twenty_one_values += " STORE";
    expect_steps(project, {
                              says("/P2-SD", "/P2-SD\n"),
                              says("NEW AWELD /P2-AW", "/P2-AW\n"),
                              says("TABLESET AWELD ELEMENT /P2-E1 NUMBER 2 WRITE", ""),
                              reports("TABLESET AWELD ELEMENT /P2-E1 NUMBER 2 WRITE", "(83,16)", {"AWELD"}),
                              says("/P2-SD", "/P2-SD\n"),
                              says("NEW IJOINT /P2-JX", "/P2-JX\n"),
                              says("TABLESET IJOINT PPOINT 1 OF /P2-E3 WRITE", ""),
                              says("Q JNTTBL", "JNTTBL unset\n"),
                              says("TABLESET NONE ELEMENT /P2-E3 WRITE", ""),
                              says("/P2-E1", "/P2-E1\n"),
                              says(twenty_one_values, ""),
                              says("/P2-SD", "/P2-SD\n"),
                              says("AITEMS 1", "AITEMS 1 of SPLDRG /P2-SD\n"),
                              says("Q ITMTBL", "ITMTBL \n {8193 32 1 | 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20}\n"),
                              answer_holds("Q AWDTBL OF /P2-AW", {"AWDTBL"}),
                          });
}

// A drawing that may not be modified stops the finish with the refusal
// printed once; the engine answers as for nothing to report, so nothing
// else is printed and the temporary element is still there. Unlocked, the
// finish deletes it.
TEST_F(SpoolingOnTheSample, ARefusedModificationChangesNothing) {
    const std::string members =
        "MEMB \n 1 SPOOL 1  /P2-SP1\n 2 FIELD 1  /P2-FW1\n 3 WLDGRP 1  /P2-WG\n 4 JNTGRP 1  /P2-JG\n";
    expect_steps(project, {
                              says("/P2-SD", "/P2-SD\n"),
                              says("LOCK true", ""),
                              reports("NETSPOOL FINISH /P2-SD", "(2,18)", {"/P2-SD"}),
                              says("Q MEMB OF /P2-SD", members + " 5 SPLTMP 1  /P2-TMP\n \n"),
                              says("LOCK false", ""),
                              says("NETSPOOL FINISH /P2-SD", ""),
                              says("Q MEMB OF /P2-SD", members + " \n"),
                          });
}

// An index outside the twenty values is refused before anything is read or
// written; index 0 among them.
TEST_F(SpoolingOnTheSample, AnAttachedValueIndexOutsideOneToTwentyIsRefused) {
    expect_steps(project, {
                              says("/P2-E1", "/P2-E1\n"),
                              reports("PTNSPOOL BOLTS INDEX 0 SET 5", "(2,3)", {"BOLTPA"}),
                              reports("PTNSPOOL MTO INDEX 21 SET 5", "(2,5)", {"MTOPAR", "21"}),
                              says("Q ABPA", "ABPA unset\n"),
                          });
}

// An entry whose identification fails is refused after the failure's own
// message, and the write then has nothing to write.
TEST_F(SpoolingOnTheSample, ATableSetEntryThatCannotBeFoundIsRefused) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string line = "TABLESET SPOOL ELEMENT /NOSUCH WRITE";
    const HostRun run = run_on_design(project, "/P2-SP1\n" + line + "\nQ SPLTBL\n");
    std::size_t from = 0;
    const std::string answer = answer_to(run, line, from);
    const std::size_t found = answer.find("(2,109)");
    const std::size_t refused = answer.find("\n(83,501)");
    EXPECT_TRUE(found != std::string::npos && refused != std::string::npos && found < refused) << answer;
    EXPECT_EQ(count_of(answer_to(run, "Q SPLTBL", from), " | "), 5U) << run.out;
}

}  // namespace
}  // namespace krv::testing
