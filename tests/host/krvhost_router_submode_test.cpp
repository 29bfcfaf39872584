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

// A database whose master holds a location code is linked to another
// project already: its macro is refused after its number is taken, and the
// next pair gets the number after it.
TEST(InterDatabaseMacros, AFirstDatabaseLinkedToAnotherProjectIsRefused) {
    const SampleProject project(SampleProject::password(),
                                {{"DB /*TEAM/MODEL  DESC \"Model of ABC\"", "DB /*TEAM/MODEL  DESC \"Model of ABC\"  PROJ (65 66 67)"}});
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun run = run_on_design(project, typed_lines({{"IDBMACRO /P2 TO /A1", ""},
                                                            {"Q IDBMACRO", ""},
                                                            {"IDBMACRO /A1 TO /P2", ""},
                                                            {"Q IDBMACRO", ""}}));
    EXPECT_EQ(run.status, 0) << run.err;
    expect_answers(run, {
        {"IDBMACRO /P2 TO /A1", "(61,632)  The first database is linked to another project already: no "
                                "inter-database macro is made for it\n In line 4 of Command/Form Input\n"
                                "IDBMACRO /P2 TO /A1\n"},
        {"Q IDBMACRO", "(61,635)  No inter-database macro is pending\n In line 5 of Command/Form Input\nQ IDBMACRO\n"},
        {"IDBMACRO /A1 TO /P2", ""},
        {"Q IDBMACRO", "/%ABCMAC%/abc002.mac\n"},
    });
}

TEST_F(SubModesOnTheSample, TheRoutersSettingsAndRoutingRun) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    // /P2/B1 stores a plane constraint of /RPLANE1, a plane without an
    // extent whose volume cannot be read: its constraints are refused and
    // the run cannot order it. The messages go to the report channel too
    // while reports are on.
    const std::string head_unknown =
        "(2,201) Attribute LVOL of RPLA /RPLANE1 cannot be read\n"
        "(61,727) The constraints of BRAN /P2/B1 are inconsistent: the branch is not routed\n";
    const auto unordered = [&](int reports, int line, const std::string& typed) {
        std::string said;
        for (int i = 0; i < reports; ++i) said += head_unknown;
        return said + " In line " + std::to_string(line) + " of Command/Form Input\n" + typed + "\n";
    };
    expect_answers({
        {"/P2/B1", "/P2/B1\n"},
        {"ROUTER", ""},
        {"RSET SPACING 2", ""},
        {"RSET COUNT 3", ""},
        {"RSET ORDER FIRST", ""},
        {"Q RSET",
         "Messages AUTO \nOrder FIRS \nDirection ONE \nMode ELBO \nCount 3 \nSpacing 2mm \nPrompting ON \n"
         "Rounding 0mm \n"},
        // A distance given in inches is kept in millimetres (50.8, shown to
        // the millimetre).
        {"UNITS DISTANCE INCH", ""},
        {"RSET ROUNDING 2", ""},
        {"UNITS DISTANCE MM", ""},
        {"Q RSET ROUNDING", "Rounding 51mm \n"},
        // Reports are off until MESSAGES is MESS.
        {"ROUTE ALL BRAN FOR /P2", unordered(1, 14, "ROUTE ALL BRAN FOR /P2")},
        {"RSET MESSAGES MESS", ""},
        {"Q RSET MESSAGES", "Messages MESS \n"},
        {"ROUTE ALL BRAN FOR /P2",
         "BRAN /P2/B1\nRouting\nBRAN /P2/B2\nRouting\n" + unordered(2, 17, "ROUTE ALL BRAN FOR /P2")},
        // The pipe itself goes to the run as a pipe, without a report; its
        // second branch is routed with the elbows the mode starts at.
        {"ROUTE /P2",
         "(2,201) Attribute LVOL of RPLA /RPLANE1 cannot be read\n"
         "(61,727) The constraints of BRAN /P2/B1 are inconsistent: the branch is not routed\n"
         "(2,201) Attribute LVOL of RPLA /RPLANE1 cannot be read\n"
         "(61,727) The constraints of BRAN /P2/B1 are inconsistent: the branch is not routed\n"
         " In line 18 of Command/Form Input\nROUTE /P2\n"},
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
        {"ROUTE /P2/B2 , /P2/B1",
         "BRAN /P2/B2\nRouting\nBRAN /P2/B1\nRouting\n" + unordered(2, 24, "ROUTE /P2/B2 , /P2/B1")},
        // The order stays for the query after it.
        {"ROUTE ORDER /P2/B1", unordered(2, 25, "ROUTE ORDER /P2/B1")},
        {"Q ORDER !ORDER", ""},
        {"Q VAR !ORDER", "<ARRAY> - Unset and Empty\n"},
        {"Q ORDER /P2/B2", ""},
        {"Q ORDER !NEXT", ""},
        {"Q VAR !NEXT", "<ARRAY>\n   [1]  <STRING> '=8193/40'\n"},
        {"Q ORDER /P2 !POINTS",
         "(2,563)   The element is not of a type that can be used here, a port, port set or connected element cannot "
         "be found or reached, or a routing criteria list is damaged\n In line 31 of Command/Form Input\n"
         "Q ORDER /P2 !POINTS\n"},
        // Any word is kept as the mode; one the router does not know makes
        // no component.
        {"RSET MODE NONE", ""},
        {"Q RSET MODE", "Mode NONE \n"},
        {"EXIT", ""},
    });
}

// The sample's /RR1 (valves, a test and an action) is chosen by /P2's rule
// set; rules, the working rule list and owners' rule sets are then changed
// and read back, and a second session finds what the first saved.
TEST_F(SubModesOnTheSample, TheRoutersRulesAndRuleSets) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const auto error_in_line = [](const std::string& message, int line, const std::string& typed) {
        return message + "\n In line " + std::to_string(line) + " of Command/Form Input\n" + typed + "\n";
    };
    const std::string none_working = "(62,755)  There are no rules in the working rule list";
    expect_answers({
        {"ROUTER", ""},
        {"/RR1", "/RR1\n"},
        {"Q RULE ALL", "Selection ALL VALV\nTest ( ATTRIB ABOR GT 40 )\nAction ( ATTRIB ABOR + 10 )\n"},
        {"/P2", "/P2\n"},
        {"Q RULE SETS", "Rule set ALL RRUL WITH ( ATTRIB NAME EQ '/RR1' ) HIGH\n"},
        {"Q RULE TEST", error_in_line("(73,3)    This element type is not valid here", 9, "Q RULE TEST")},
        {"RULE NOACTION", error_in_line("(73,3)    This element type is not valid here", 10, "RULE NOACTION")},
        // The module's own query of an attribute's rule is kept beside the
        // router's.
        {"Q RULE XLEN", error_in_line("(2,29)    XLEN has no rule", 11, "Q RULE XLEN")},
        // The pipe's rule set finds /RR1 for the valve.
        {"/P2-V1", "/P2-V1\n"},
        {"Q RULE VALUE INLINE", "Value 60 \n"},
        {"Q RULE VALUE BENDS", "Value 0 \n"},
        {"Q RULESET RULES INLINE !APPLY", ""},
        {"Q VAR !APPLY", "<ARRAY>\n   [1]  <STRING> '=8193/45 PASS'\n"},
        {"RSET MESSAGES MESS", ""},
        {"RULE APPLY INLINE", "Routing rule test passed for VALV /P2-V1\n"},
        // The working rule list, searched with the hierarchy off: a rule
        // added again takes the new priority and stays one entry.
        {"RULES HIERARCHY OFF", ""},
        {"Q RULESET WORKING !W", error_in_line(none_working, 20, "Q RULESET WORKING !W")},
        {"RULES HIGH /RR1 , /RR2", ""},
        {"RULES ADD LOW /RR1", ""},
        {"Q RULESET WORKING !W", ""},
        {"Q VAR !W", "<ARRAY>\n   [1]  <STRING> '=8193/45 LOW'\n   [2]  <STRING> '=8193/46 HIGH'\n"},
        {"Q RULESET RULES !ANY", ""},
        {"Q VAR !ANY", "<ARRAY>\n   [1]  <STRING> '=8193/45 PASS'\n"},
        {"RULES REMOVE /RR1 , /RR2", ""},
        {"Q RULESET WORKING !W", error_in_line(none_working, 28, "Q RULESET WORKING !W")},
        {"RULES HIGH /RR2", ""},
        {"RULES CLEAR", ""},
        {"Q RULESET WORKING !W", error_in_line(none_working, 31, "Q RULESET WORKING !W")},
        // A branch's rule sets: the working rule-set list stored on it, then
        // added to; ALL alone is refused and adds nothing; CLEAR empties it.
        {"/P2/B1", "/P2/B1\n"},
        {"RULESET HIGH ALL RRUL WITH (RKIND EQ 'BENDS')", ""},
        {"RULESET ADD LOW /RR1", ""},
        {"RULESET STORE", ""},
        {"RULESET OWNER ADD HIGH /RR2 , /RR1", ""},
        {"RULESET OWNER LOW ALL",
         error_in_line("(2,556)   ALL must be given with a WITH expression, a volume or FOR", 37,
                       "RULESET OWNER LOW ALL")},
        {"Q RULE SETS",
         "Rule set ALL RRUL WITH ( ATTRIB RKIND EQ 'BENDS' ) HIGH\nRule set /RR1 LOW\nRule set /RR2 HIGH\n"
         "Rule set /RR1 HIGH\n"},
        {"RULESET CLEAR", ""},
        {"Q RULE SETS", "Rule set Unset \n"},
        // Added to an owner without a list, a selection starts one.
        {"/P2/B2", "/P2/B2\n"},
        {"RULESET OWNER ADD LOW /RR2", ""},
        {"Q RULE SETS", "Rule set /RR2 LOW\n"},
        // A failed test applies the action; without one the rule says so.
        {"/RR1", "/RR1\n"},
        {"RULE TEST (ABOR GT 400)", ""},
        {"RULE NOACTION", ""},
        {"Q RULE ACTION", "Action Unset \n"},
        {"RULES HIERARCHY ON", ""},
        {"/P2-V1", "/P2-V1\n"},
        {"RULE APPLY INLINE",
         "Routing rule test failed for VALV /P2-V1\n" +
             error_in_line("(2,579)   The routing rule RRUL /RR1 has no action", 50, "RULE APPLY INLINE")},
        {"Q RULESET RULES INLINE !FAILING", ""},
        {"Q VAR !FAILING", "<ARRAY>\n   [1]  <STRING> '=8193/45 FAIL'\n"},
        {"EXIT", ""},
        {"SAVEWORK", ""},
    });
    const HostRun second = run_on_design(project, "ROUTER\n/RR1\nQ RULE ALL\n/P2/B2\nQ RULE SETS\nFINISH\n");
    EXPECT_EQ(second.status, 0) << second.err;
    testing::expect_answers(second, {{"Q RULE ALL", "Selection ALL VALV\nTest ( ATTRIB ABOR GT 400 )\nAction Unset \n"},
                                     {"Q RULE SETS", "Rule set /RR2 LOW\n"}});
}

// A group of one travel plane and one entry or exit plane (PURP PREX): the
// travel plane, then the other as entry and exit.
TEST_F(SubModesOnTheSample, ThePlanesRulesChooseFromAGroup) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    expect_answers({
        {"/E1", "/E1\n"},
        {"NEW RPLG /RG", "/RG\n"},
        {"NEW RPLA /RG-TRAV", "/RG-TRAV\n"},
        {"/RG", "/RG\n"},
        {"NEW RPLA /RG-PREX", "/RG-PREX\n"},
        {"PURP PREX", ""},
        {"ROUTER", ""},
        {"/P2-V1", "/P2-V1\n"},
        {"Q RULESET PLANES /RG !PLANES", ""},
        {"Q VAR !PLANES",
         "<ARRAY>\n   [1]  <STRING> '=8193/237 TRAV'\n   [2]  <STRING> '=8193/238 ENTR'\n"
         "   [3]  <STRING> '=8193/238 EXIT'\n"},
        {"Q RULESET PLANES /P2 !PLANES",
         "(2,563)   The element is not of a type that can be used here, a port, port set or connected element cannot "
         "be found or reached, or a routing criteria list is damaged\n In line 14 of Command/Form Input\n"
         "Q RULESET PLANES /P2 !PLANES\n"},
        {"EXIT", ""},
    });
}

}  // namespace
}  // namespace krv::testing
