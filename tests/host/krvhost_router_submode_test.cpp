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
        // The design and the catalogue database: the macro gets the lowest
        // free number, whose file the query names; the pair is then known.
        {"IDBMACRO /P2 TO /A1", ""},
        {"Q IDBMACRO", "/%ABCMAC%/abc001.mac\n"},
        {"IDBMACRO /P2 TO /A1",
         "(61,633)  This pair of databases is recorded already\n In line 8 of Command/Form Input\nIDBMACRO /P2 TO /A1\n"},
        {"IDBMACRO CLEAR", ""},
        // Its file is written at savework: until then there is none to delete.
        {"DELETEMACRO 1",
         "(38,18)   The file of inter-database macro 1 could not be deleted\n In line 10 of Command/Form Input\n"
         "DELETEMACRO 1\n"},
        {"AUTOROUTE RESET", ""},
        {"STACKCHECK", ""},
        {"CLASHDISPLAY AUTOMATIC OFF", ""},
        {"KRVDEBUG RESET", ""},
        {"CHECK CONNECTIONS /P2", ""},
    });
    // The registration is kept in the macro database for the next session:
    // number 1 is taken, a new pair gets 2.
    const HostRun second = run_on_design(project, "IDBMACRO /P2 TO /A1\nQ IDBMACRO\nFINISH\n");
    EXPECT_EQ(second.status, 0) << second.err;
    testing::expect_answers(second, {{"Q IDBMACRO", "/%ABCMAC%/abc002.mac\n"}});
}

TEST_F(SubModesOnTheSample, TheRoutersSettingsAndRoutingRun) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    expect_answers({
        {"/P2/B1", "/P2/B1\n"},
        {"ROUTER", ""},
        {"RSET SPACING 2", ""},
        {"RSET COUNT 3", ""},
        {"RSET ORDER FIRST", ""},
        {"Q RSET",
         "Messages AUTO \nOrder FIRS \nDirection ONE \nMode NONE \nCount 3 \nSpacing 2mm \nPrompting ON \n"
         "Rounding 0mm \n"},
        // A distance given in inches is kept in millimetres (50.8, shown to
        // the millimetre).
        {"UNITS DISTANCE INCH", ""},
        {"RSET ROUNDING 2", ""},
        {"UNITS DISTANCE MM", ""},
        {"Q RSET ROUNDING", "Rounding 51mm \n"},
        // Reports are off until MESSAGES is MESS.
        {"ROUTE ALL BRAN FOR /P2", ""},
        {"RSET MESSAGES MESS", ""},
        {"Q RSET MESSAGES", "Messages MESS \n"},
        {"ROUTE ALL BRAN FOR /P2", "BRAN /P2/B1\nRouting\nBRAN /P2/B2\nRouting\n"},
        // The pipe itself goes to the run as a pipe, without a report.
        {"ROUTE /P2", ""},
        // The routed element is current again.
        {"Q OWNER", "OWNER /P2\n"},
        {"ROUTE ALL",
         "(2,556)   ALL must be given with a WITH expression, a volume or FOR\n In line 20 of Command/Form Input\n"
         "ROUTE ALL\n"},
        {"ROUTE ALL EQUI FOR /PZ",
         "(2,563)   The element is not of a type that can be used here, a port, port set or connected element cannot "
         "be found or reached, or a routing criteria list is damaged\n In line 21 of Command/Form Input\n"
         "ROUTE ALL EQUI FOR /PZ\n"},
        {"RSET SPACING", "(47,62)   The command is not complete\n In line 22 of Command/Form Input\nRSET SPACING^^\n"},
        {"Q RSET SPACING", "Spacing 2mm \n"},
        // A second selection adds to the first; a new command starts afresh.
        {"ROUTE /P2/B2 , /P2/B1", "BRAN /P2/B2\nRouting\nBRAN /P2/B1\nRouting\n"},
        // The order stays for the query after it.
        {"ROUTE ORDER /P2/B1", ""},
        {"Q ORDER !ORDER", ""},
        {"Q VAR !ORDER", "<ARRAY>\n   [1]  <STRING> '=8193/26'\n"},
        {"Q ORDER /P2/B2", ""},
        {"Q ORDER !NEXT", ""},
        {"Q VAR !NEXT", "<ARRAY>\n   [1]  <STRING> '=8193/35'\n"},
        {"Q ORDER /P2 !POINTS",
         "(2,563)   The element is not of a type that can be used here, a port, port set or connected element cannot "
         "be found or reached, or a routing criteria list is damaged\n In line 31 of Command/Form Input\n"
         "Q ORDER /P2 !POINTS\n"},
        {"EXIT", ""},
    });
}

}  // namespace
}  // namespace krv::testing
