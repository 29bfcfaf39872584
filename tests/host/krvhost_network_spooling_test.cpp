// Spooling typed into krvhost on a fresh sample project: the options and
// their query, the sample's drawing of two paths, a drawing spooled by
// command on /P2/B2, and spool tables written by hand.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

using SpoolingOnTheSample = ErrorsOnTheSample;

const std::string kDefaultOptions =
    "Spooling Options Constraint WORL\n"
    "Spooling Options Priority PA\n"
    "Spooling Options Multiway True\n"
    "Spooling Options IncludeFields False\n"
    "Spooling Options Numbering Order Branch\n"
    "Spooling Options Spoolnumber Per Spldrg\n";

TEST_F(SpoolingOnTheSample, OptionsAreReportedSetAndResetAndValuesOnlyGoIntoAVariable) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    expect_answers({
        {"Q SPOOLOPTIONS", kDefaultOptions},
        {"SPOOLOPTIONS PRIORITY PL NUMBERING TALVERIN", ""},
        {"Q SPOOLOPTIONS PRIORITY", "Spooling Options Priority PL\n"},
        {"Q SPOOLOPTIONS NUMBERING", "Spooling Options Numbering Order Talverin\n"},
        {"SPOOLOPTIONS CONSTRAINT ZONE MULTIWAY OFF INCLUDEFIELDS ON SPOOLNUMBER PIPE", ""},
        {"Q SPOOLOPTIONS",
         "Spooling Options Constraint ZONE\n"
         "Spooling Options Priority PL\n"
         "Spooling Options Multiway False\n"
         "Spooling Options IncludeFields True\n"
         "Spooling Options Numbering Order Talverin\n"
         "Spooling Options Spoolnumber Per Pipe\n"},
        // A variable takes the values alone.
        {"VAR !p Q SPOOLOPTIONS PRIORITY", ""},
        {"Q VAR !p", "<STRING> 'PL'\n"},
        {"VAR !s Q SPOOLOPTIONS SPOOLNUMBER", ""},
        {"Q VAR !s", "<STRING> 'Pipe'\n"},
        {"SPOOLOPTIONS RESET", ""},
        {"Q SPOOLOPTIONS", kDefaultOptions},
    });
}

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
