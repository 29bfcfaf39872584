// The bolting of ABC's joint /FL1-/G1-/V1 asked of krvhost as a user asks
// it: which end each p-point is, how many bolt-list entries the joint has,
// and the stud and washer of its entries.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class BoltingOnTheSample : public ::testing::Test {
protected:
    SampleProject project;
};

TEST_F(BoltingOnTheSample, TheJointsBoltsAnswerFromEitherEnd) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/FL1", "/FL1\n"},
        {"Q BTOT 2", "BTOT 2\n"},
        {"Q BTEX 2", "BTEX Start\n"},
        {"Q BTEX 1", "BTEX None\n"},
        // Flange 18, valve flange 20, gasket 3, extra 1.5 and washer 3 give
        // 45.5, fitted to the standard 45.
        {"Q (PP 2 BOLT 2 BLEN)", "45mm\n"},
        {"Q (PP 2 BOLT 2 BDIA)", "16mm\n"},
        {"Q (PP 2 BOLT 2 NOFF)", "4\n"},
        // The washer.
        {"Q (PP 2 BOLT 1 BLEN)", "3mm\n"},
        {"Q (PP 2 BOLT 3 BDIA)", "(61,646)  There is no bolt entry 3: the joint has 2\n In line 12 of Command/Form Input\n"
                                 "Q (PP 2 BOLT 3 BDIA)\n"},
        {"/V1", "/V1\n"},
        {"Q BTEX 1", "BTEX End\n"},
        {"Q BTOT 1", "BTOT 2\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

}  // namespace
}  // namespace krv::testing
