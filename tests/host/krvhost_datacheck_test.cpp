// The data consistency checks through krvhost on the sample project: the
// report of the planted faults of /PDC, the same faults in macro arrays, and
// the reports of /P2/B2 and of /SITEG (data/sample/datacheck.txt and its
// transcript).
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

TEST(DatacheckTranscript, PlantedFaultsReportedAndListed) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Transcript expected = read_transcript(KRV_DATACHECK_TRANSCRIPT);
    ASSERT_EQ(expected.problem, "");
    const HostRun run = run_on_design(project, read_whole_file(KRV_DATACHECK_SCRIPT));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    expect_transcript(run.out, expected);
}

}  // namespace
}  // namespace krv::testing
