// P-point phrases typed into krvhost on a fresh sample project: compiled by
// the phrase actions and evaluated as expressions and as the points of
// positions and directions.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class PhrasesOnTheSample : public ::testing::Test {
protected:
    SampleProject project;
};

TEST_F(PhrasesOnTheSample, PhrasesNameThePpointsOfElements) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/EL2", "/EL2\n"},
        {"Q LOCATION OF PP 2 OF /EL2 WRT /*", "E 985mm N 15mm U 0mm\n"},
        {"Q DIRECTION OF PP 2 OF /EL2 WRT /*", "Direction W 45 N\n"},
        // A phrase alone is the p-point's description.
        {"Q (PP 2 OF /EL2 )",
         "Ppoint 2 of /EL2\nBore 50mm\nDirection W 45 N\nPosition E 985mm N 15mm U 0mm\nConnect BWD\n"},
        {"Q (PP 2 OF /EL2 PPBO)", "PPBO 50mm\n"},
        {"Q (PP 2 OF /EL2 PPBO + 10)", "60mm\n"},
        // The current element's own p-points need no OF.
        {"Q (PL PPBO EQ PP 2 OF /EL2 PPBO)", "true\n"},
        {"Q (PP -1)", "(2,251)   A p-point number cannot be negative\n In line 11 of Command/Form Input\n"
                      "Q (PP -1)\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

}  // namespace
}  // namespace krv::testing
