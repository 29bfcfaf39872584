// Spooling typed into krvhost on a fresh sample project: the options and
// their query, the sample's drawing of two paths, a drawing spooled by
// command on /P2/B2, and spool tables written by hand.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

using SpoolingOnTheSample = ErrorsOnTheSample;

TEST_F(SpoolingOnTheSample, AnElementOfTheWrongKindIsRefusedAndAWrongDrawingAbandonsTheCommand) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string wrong =
        "(2,563)   The element is not of a type that can be used here, a port, port set or connected element "
        "cannot be found or reached, or a routing criteria list is damaged";
    expect_answers({
        // The rest of the line is not run once the drawing is refused.
        {"NETSPOOL SPLDRG /P2-E1 SPLDRG /P2-V1", wrong},
        {"NETSPOOL REMOVE SPOOL /P2-E1", wrong},
        {"Q SPOOLOPTIONS EXTREMITY /P2-SD", wrong},
    });
}

}  // namespace
}  // namespace krv::testing
