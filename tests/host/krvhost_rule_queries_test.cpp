// The rules set on an element, queried through krvhost on a fresh sample
// project: one attribute's rule, every rule, and the rules after the
// attributes.
#include <gtest/gtest.h>

#include "host_run.h"

namespace krv::testing {
namespace {

TEST(RuleQueriesOnTheSample, TheRulesSetAreShown) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/BOXA", "/BOXA\n"},
        {"Q RULES", "Rules:\n  none\n"},
        {"RULE SET XLEN DYNAMIC (YLEN + 100)", ""},
        {"RULE SET ZLEN (XLEN + 1)", ""},
        // The dynamic rule works: the length follows the width.
        {"YLEN 350", ""},
        {"Q XLEN", "XLEN 450mm\n"},
        {"Q RULE XLEN", "XLEN Dynamic Rule  ( ATTRIB YLEN + 100 )\n"},
        {"Q RULE ZLEN", "ZLEN Static Rule  ( ATTRIB XLEN + 1 )\n"},
        {"Q RULE YLEN", "(2,29)    YLEN has no rule\n In line 12 of Command/Form Input\nQ RULE YLEN\n"},
        {"Q RULES", "Rules:\nXLEN Dynamic Rule  ( ATTRIB YLEN + 100 )\nZLEN Static Rule  ( ATTRIB XLEN + 1 )\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

}  // namespace
}  // namespace krv::testing
