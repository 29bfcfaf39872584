// Lines piped into krvhost on a fresh sample that the input processor must
// take in its stride: a comment that the end of input closes under the
// offset directive, a line too long to run, and an MDB chosen by command in
// a session started without one.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class KrvhostLines : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(project.built()) << project.build_errors(); }

    std::vector<std::string> login() const {
        return {"--project", "ABC", "--user", "SYSTEM", "--password-file",
                project.file_with("password", SampleProject::password() + "\n")};
    }

    SampleProject project;
};

// The offset directive shifts what the end of input puts in the line to
// close the comment; the comment must still close, once.
TEST_F(KrvhostLines, ACommentThatInputEndsUnderTheOffsetDirectiveIsReportedOnceAndTheSessionGoesOn) {
    const HostRun run = run_on_design(project, "$X+$(\n$X-\n/E1\nQ NAME\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(count_of(run.out, "(47,65)"), 1u) << run.out.substr(0, 2'000);
    EXPECT_TRUE(has(run.out, "* Q NAME\nNAME /E1\n")) << run.out.substr(0, 2'000);
    EXPECT_FALSE(has(run.err, "AddressSanitizer")) << run.err;
}

}  // namespace
}  // namespace krv::testing
