// The bolting of ABC's joint /FL1-/G1-/V1 asked of krvhost as a user asks
// it: which end each p-point is, how many bolt-list entries the joint has,
// and the stud and washer of its entries.
#include <gtest/gtest.h>

#include <string>
#include <utility>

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

// A joint whose specification keeps bolting of the old style has no bolts
// to give, and says whose specification it is; a flange without a
// specification says it has none.
TEST(BoltingWithoutANewStyleSpecification, TheJointNamesWhatItLacks) {
    const struct {
        std::pair<std::string, std::string> edit;
        std::string answer;
    } cases[] = {
        {{"BSTY \"NEW\"", "BSTY \"OLD\""}, "(2,246)   The bolting of SPEC /A1 is not of the new style\n"},
        {{"FLAN /FL1  POS (3000 0 0)  SPRE /A1-FLAN-50", "FLAN /FL1  POS (3000 0 0)"},
         "(2,247)   No bolting specification is found for FLAN /FL1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit.second);
        const SampleProject project(SampleProject::password(), {c.edit});
        ASSERT_TRUE(project.built()) << project.build_errors();
        const Exchange exchange{
            {"/FL1", "/FL1\n"},
            {"Q BTOT 2", c.answer + " In line 5 of Command/Form Input\nQ BTOT 2\n"},
        };
        const HostRun run = run_on_design(project, typed_lines(exchange));
        EXPECT_EQ(run.status, 0) << run.err;
        expect_answers(run, exchange);
    }
}

}  // namespace
}  // namespace krv::testing
