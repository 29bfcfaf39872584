// The router sub-mode's own commands pinned through the trace harness: each
// line's decoded list or its error, and the module's own commands that the
// router's language does not hold.
#include <gtest/gtest.h>

#include <string>

#include "command_trace.h"

namespace krv::testing {
namespace {

class RouterGrammarTrace : public TypeWordTraceTest {
protected:
    void SetUp() override {
        TypeWordTraceTest::SetUp();
        const std::string main(KRV_MAIN_GRAMMAR);
        grammar_path = main.substr(0, main.rfind('/') + 1) + "router.grm";
    }
    std::string grammar_path;
};

TEST_F(RouterGrammarTrace, TheRoutersOwnCommands) {
    TraceGrammar grammar = TraceGrammar::from_file(grammar_path);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    expect_cases({
        {"EXIT", "<WORD>EXIT ROUT/1 <NEWLINE>", ""},
        {"RSET MESS MESS", "<WORD>RSET <WORD>MESS <WORD>MESS ROCONF/1 <NEWLINE>", ""},
        {"RSET COUNT 3", "<WORD>RSET <WORD>COUNT VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 ROCONF/5 <NEWLINE>", ""},
        {"Q RSET PRPT", "<WORD>Q QUERY/1 <WORD>RSET <WORD>PRPT QROCON/7 QUERY/2 <NEWLINE>", ""},
        {"Q RSET",
         "<WORD>Q QUERY/1 <WORD>RSET QROCON/1 QROCON/2 QROCON/3 QROCON/4 QROCON/5 QROCON/6 QROCON/7 QROCON/8 "
         "QUERY/2 <NEWLINE>",
         ""},
        {"Q RBANNER", "<WORD>Q QUERY/1 <WORD>RBANNER QRBANN/1 QUERY/2 <NEWLINE>", ""},
        {"RSET", "", "The command is not complete"},
        {"RSET WIDTH 3", "", "Command not recognised here"},
        {"ROUTE ORDER /P2",
         "<WORD>ROUTE ROUTS/1 <WORD>ORDER SELATT/1 GID/1 <NAME>/P2 ID/2 GID/2 SELCLA/1 SELCLA/9 ROUTS/2 ROUTS/4 <NEWLINE>",
         ""},
        {"ROUTE", "", "The command is not complete"},
        {"ROUTER", "", "Command not recognised here"},
        {"ISODRAFT", "", "Command not recognised here"},
    });
}

TEST_F(RouterGrammarTrace, RouteConstraintCommandsAndTheirQuery) {
    TraceGrammar grammar = TraceGrammar::from_file(grammar_path);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    expect_cases({
        {"RCONSTRAINT DELETE ALL", "ROCON/1 <WORD>RCONSTRAINT <WORD>DELETE <WORD>ALL ROCON/15 <NEWLINE>", ""},
        // Each number is taken by the step right behind it.
        {"RCONSTRAINT MOVE 3 BEFORE 1",
         "ROCON/1 <WORD>RCONSTRAINT <WORD>MOVE VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 ROCON/19 <WORD>BEFORE ROCON/20 VAL/1 "
         "<SDIGIT>1 VAL/5 VAL/8 INT/9 ROCON/21 <NEWLINE>",
         ""},
        {"RCONSTRAINT PLANE /G1 FLAG AFTER /E1 LAST /E2 END",
         "ROCON/1 <WORD>RCONSTRAINT <WORD>PLANE ROCON/13 GID/1 <NAME>/G1 ID/2 GID/2 ROCON/16 <WORD>FLAG ROCON/22 "
         "<WORD>AFTER ROCON/7 GID/1 <NAME>/E1 ID/2 GID/2 ROCON/9 <WORD>LAST ROCON/23 GID/1 <NAME>/E2 ID/2 GID/2 ROCON/9 "
         "<WORD>END ROCON/18 ROCON/10 <NEWLINE>",
         ""},
        // Fewer than two directions end with the marker 104 (step 5).
        {"RCONSTRAINT POINT ELEMENT /D1 AFTER /E1",
         "ROCON/1 <WORD>RCONSTRAINT <WORD>POINT ROCON/2 <WORD>ELEMENT GID/1 <NAME>/D1 ID/2 GID/2 ROCON/26 ROCON/5 "
         "<WORD>AFTER ROCON/7 GID/1 <NAME>/E1 ID/2 GID/2 ROCON/9 ROCON/10 <NEWLINE>",
         ""},
        {"Q RCONSTRAINT 2 EVALUATE VALUE",
         "<WORD>Q QUERY/1 <WORD>RCONSTRAINT VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 <WORD>EVALUATE <WORD>VALUE QROCO/24 "
         "QROCO/26 QROCO/30 QUERY/2 <NEWLINE>",
         ""},
        // Every part of a point, quietly.
        {"Q RCONSTRAINT 1 POINT",
         "<WORD>Q QUERY/1 <WORD>RCONSTRAINT VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 <WORD>POINT QROCO/3 QROCO/21 QROCO/31 "
         "QROCO/4 QROCO/5 QROCO/16 QROCO/6 QROCO/22 QUERY/2 <NEWLINE>",
         ""},
        {"RCONSTRAINT POINT", "", "The command is not complete"},
        {"RCONSTRAINT PLANE /G1 AFTER", "", "The command is not complete"},
        {"RCONSTRAINT MOVE 3 BESIDE 1", "", "Command not recognised here"},
        {"RCONSTRAINT TWIST 1", "", "Command not recognised here"},
        {"Q RCONSTRAINT 1 EVALUATE", "", "The command is not complete"},
    });
}

}  // namespace
}  // namespace krv::testing
