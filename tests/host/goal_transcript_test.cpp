// The end of phase 3 through krvhost: on an empty model, a site, zone and
// equipment are made, a macro file makes boxes in a loop with lengths from
// the loop variable, they are queried and saved; a second krvhost finds the
// same values in the saved work, and not the macro's variables.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

TEST(GoalTranscript, AMacroModelsInOneProcessAndTheNextFindsItsWork) {
    SampleProject project(SampleModel::empty);
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Transcript goal = read_transcript(KRV_GOAL_TRANSCRIPT);
    const Transcript check = read_transcript(KRV_CHECK_TRANSCRIPT);
    ASSERT_EQ(goal.problem, "");
    ASSERT_EQ(check.problem, "");
    // The macro is named as typed, so krvhost runs where the file lies.
    const std::string folder = project.run_in_folder("session");
    std::filesystem::copy_file(KRV_SAMPLE_MACRO, std::filesystem::path(folder) / "loop.mac");
    const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
    const std::vector<std::string> arguments{"--project", "ABC",          "--user", "SYSTEM",
                                             "--password-file", password_file, "--mdb", "/DESIGN"};

    const HostRun first = project.run(arguments, read_whole_file(KRV_GOAL_SCRIPT));
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");
    expect_transcript(first.out, goal);

    const HostRun second = project.run(arguments, read_whole_file(KRV_CHECK_SCRIPT));
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.err, "");
    expect_transcript(second.out, check);
}

}  // namespace
}  // namespace krv::testing
