// CONNECT refused through krvhost on a fresh sample project, each refusal
// leaving the branch end as it was: a head onto a member in the middle of
// its own branch, and onto a component of another branch that has no
// branch connection.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

// A refusal of module 7 as krvhost prints it, with the line it refused.
std::string connect_refusal(int number, const std::string& text, int line, const std::string& command) {
    std::string pair = "(7," + std::to_string(number) + ")";
    pair.resize(10, ' ');
    return pair + text + "\n In line " + std::to_string(line) + " of Command/Form Input\n" + command + "\n";
}

TEST(ConnectRefusalsOnTheSample, BranchEndsRefuseTargetsTheyCannotTake) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/B1", "/B1\n"},
        {"CONNECT TO P1 OF /EL2",
         connect_refusal(11, "The head or tail is not at an end of the list, or the member is neither the first nor the last",
                 5, "CONNECT TO P1 OF /EL2")},
        {"Q HPOS", "HPOS E 0mm N 0mm U 0mm\n"},
        {"/P100/B1", "/P100/B1\n"},
        {"CONNECT TO /EL2", connect_refusal(12, "The component has no branch connection", 8, "CONNECT TO /EL2")},
        {"Q HPOS", "HPOS E 5000mm N 2000mm U 2200mm\n"},
        {"Q HREF", "HREF /N1\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

}  // namespace
}  // namespace krv::testing
