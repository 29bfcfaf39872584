// The router and isometric sub-modes typed into krvhost on the sample: each
// has its own command language, keeps the module's general commands, parses
// the module's commands it takes over without running them, and gives the
// module's language back on EXIT.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class SubModesOnTheSample : public ExchangeOnTheSample {};

const std::string kNoAction =
    "ERROR! Action routine ROUACT\ncalled with graph CKCONS\nbut no actions were expected for this graph\n";

TEST_F(SubModesOnTheSample, TheRouterHasItsOwnCommandsAndGivesTheModuleBack) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    expect_answers({
        {"/P2/B1", "/P2/B1\n"},
        {"ROUTER", ""},
        {"Q RBANNER", "Router version 2.4.0.0 (WINDOWS-NT 5.1)  (18 Nov 2004 : 13:57)\n"},
        // The module's queries and navigation go on inside the sub-mode.
        {"Q TYPE", "TYPE BRAN\n"},
        {"/P2", "/P2\n"},
        // A module command taken over without action is parsed and only
        // reported, one report a step.
        {"CHECK CONNECTIONS /P2", kNoAction + kNoAction},
        // The module's own commands are not in the router's language.
        {"ROUTER", "(47,15)   Command not recognised here\n In line 10 of Command/Form Input\n^^ROUTER\n"},
        {"EXIT", ""},
        {"Q OWNER", "OWNER /PZ\n"},
        {"Q RBANNER", "(47,15)   Command not recognised here\n In line 13 of Command/Form Input\nQ ^^RBANNER\n"},
    });
}

TEST_F(SubModesOnTheSample, TheIsometricSubModeKeepsTheGeneralCommandsAndLeavesOnExit) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    expect_answers({
        {"/P2", "/P2\n"},
        {"ISODRAFT", ""},
        {"Q TYPE", "TYPE PIPE\n"},
        {"/P2/B1", "/P2/B1\n"},
        {"EXIT", ""},
        {"Q OWNER", "OWNER /P2\n"},
    });
}

TEST_F(SubModesOnTheSample, TheModulesOwnCommandsRunFromTheCommandLine) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    expect_answers({
        // Both elements are in the design database.
        {"IDBMACRO /P2 TO /P2/B1",
         "(61,631)  The two elements are in the same database: an inter-database macro needs two\n"
         " In line 4 of Command/Form Input\nIDBMACRO /P2 TO /P2/B1\n"},
        {"DELETEMACRO 7", "(1,60)    There is no inter-database macro 7\n In line 5 of Command/Form Input\nDELETEMACRO 7\n"},
        {"AUTOROUTE RESET", ""},
        {"STACKCHECK", ""},
        {"CLASHDISPLAY AUTOMATIC OFF", ""},
        {"KRVDEBUG RESET", ""},
        {"CHECK CONNECTIONS /P2", ""},
    });
}

}  // namespace
}  // namespace krv::testing
