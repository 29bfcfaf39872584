// Computed attributes of every database type and of the catalogue queried
// through krvhost on a fresh sample project: depths, parents, places, names
// cut to a width (the qualifier after the attribute), the catalogue
// direction of a p-point in the world, and a refusal for a qualifier of the
// wrong kind.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

class EveryTypeOnTheSample : public ::testing::Test {
protected:
    SampleProject project;
};

TEST_F(EveryTypeOnTheSample, DepthsParentsNamesAndCatalogueDirections) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Exchange exchange{
        {"/PUMPA", "/PUMPA\n"},
        {"Q DDEP", "DDEP 3\n"},
        {"Q PARENT SITE", "PARENT /SITEA\n"},
        {"Q QUAN", "QUAN 1\n"},
        {"/PUMPA-MOTOR", "/PUMPA-MOTOR\n"},
        {"Q SEQU", "SEQU 2\n"},
        {"Q CUTNAM 8", "CUTNAM ...MOTOR\n"},
        {"Q PDIR 2 WRT /*", "PDIR E\n"},
        {"Q CUTNAM SITE", "(47,15)   Command not recognised here\n In line 12 of Command/Form Input\nQ CUTNAM SITE\n"},
    };
    const HostRun run = run_on_design(project, typed_lines(exchange));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, exchange);
}

}  // namespace
}  // namespace krv::testing
