// Qualified computed attributes typed into krvhost on a fresh sample
// project: a p-point's number, a name's width, an owner's type and a
// database type after the attribute, and what a qualifier that names
// nothing, or one of the wrong kind, prints.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

class QualifiedOnTheSample : public ::testing::Test {
protected:
    HostRun session(const std::vector<std::string>& lines) {
        std::string input;
        for (const std::string& line : lines) input += line + "\n";
        return run_on_design(project, input);
    }

    SampleProject project;
};

TEST_F(QualifiedOnTheSample, TheQualifierFollowsTheAttribute) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/PUMPA-MOTOR", "/PUMPA-MOTOR\n"},
        {"Q PPOS 1", "PPOS E 400mm N 0mm U 100mm\n"},
        {"Q PPOS 2 WRT /*", "PPOS E 9800mm N 6000mm U 600mm\n"},
        {"Q CUTNAM 8", "CUTNAM ...MOTOR\n"},
        {"Q PARENT SITE", "PARENT /SITEA\n"},
        // A database type word that is also an element type's name.
        {"Q FRSTW CATA", "FRSTW /*\n"},
        {"/BOXA", "/BOXA\n"},
        {"Q PPOS 1 WRT /*", "PPOS E 9800mm N 6000mm U 750mm\n"},
        {"Q PPOS 3 WRT /*", "PPOS E 10000mm N 6000mm U 1000mm\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

TEST_F(QualifiedOnTheSample, AQualifierThatNamesNothingOrIsOfTheWrongKindIsReported) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun run = session({"/BOXA", "Q PPOS 9", "Q E 531442", "Q FRSTW EQUI", "Q PARENT 5", "Q XLEN 2", "Q XLEN"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::size_t from = 0;
    answer_to(run, "/BOXA", from);
    const std::string no_ppoint = answer_to(run, "Q PPOS 9", from);
    EXPECT_TRUE(has(no_ppoint, "(2,201)") && has(no_ppoint, "PPOS") && has(no_ppoint, "/BOXA")) << no_ppoint;
    const std::string no_coordinate = answer_to(run, "Q E 531442", from);
    EXPECT_TRUE(has(no_coordinate, "(2,201)") && has(no_coordinate, "/BOXA")) << no_coordinate;
    const std::string no_database = answer_to(run, "Q FRSTW EQUI", from);
    EXPECT_TRUE(has(no_database, "(2,238)") && has(no_database, "EQUI is not a database type")) << no_database;
    EXPECT_TRUE(has(answer_to(run, "Q PARENT 5", from), "(47,15)"));
    EXPECT_TRUE(has(answer_to(run, "Q XLEN 2", from), "(47,15)"));
    // The line after a refused one is read as ever.
    EXPECT_EQ(answer_to(run, "Q XLEN", from), "XLEN 400mm\n");
}

}  // namespace
}  // namespace krv::testing
