// An integer-table attribute queried through krvhost on a fresh sample
// project: its rows are answered, alone and in the listing of every
// attribute, each as its key words, a bar and its data words.
#include <gtest/gtest.h>

#include "host_run.h"

namespace krv::testing {
namespace {

TEST(TableQueriesOnTheSample, TheRowsOfASpoolTableAreAnswered) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string rows =
        "SPLTBL \n {8193 32 0 | 1}\n {8193 32 1 | 2}\n {8193 33 0 | 3}\n {8193 33 1 | 4}\n {8193 34 0 | 5}\n";
    const Exchange exchange{
        {"/P2-SP1", "/P2-SP1\n"},
        {"Q SPLTBL", rows},
        // Its branches are those of the elements it lists.
        {"Q SPLPAR", "SPLPAR /P2/B1\n"},
        // The rows list the elements the sample lists.
        {"Q NAME OF =8193/32", "NAME /P2-E1\n"},
        {"Q NAME OF =8193/34", "NAME /P2-FL1\n"},
        {"/P2-FW1", "/P2-FW1\n"},
        {"Q SPLTBL", "SPLTBL \n {8193 38 0 | 1}\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange) + "/P2-SP1\nQ ATT\n");
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
    // The branches the spool is made of are computed, never held, so the
    // attribute list goes from its number straight to its rows.
    EXPECT_TRUE(has(run.out, "SPLNUM 12\n" + rows)) << run.out;
}

}  // namespace
}  // namespace krv::testing
