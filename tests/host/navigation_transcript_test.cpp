// The main job's transcript: krvhost on a fresh sample project, logged in
// with a password file and the MDB /DESIGN open, with the navigation script
// of the sample data piped in, prints exactly the expected text kept beside
// this test. The expected file's head names the patterns for the lines that
// change from run to run; every other line must match byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

TEST(NavigationTranscript, KrvhostOnAFreshSampleGivesTheExpectedText) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Transcript expected = read_transcript(KRV_NAVIGATION_TRANSCRIPT);
    ASSERT_EQ(expected.problem, "");
    const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
    const HostRun run = project.run(
        {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"},
        read_whole_file(KRV_NAVIGATION_SCRIPT));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.find(SampleProject::password()), std::string::npos);

    expect_transcript(run.out, expected);
}

}  // namespace
}  // namespace krv::testing
