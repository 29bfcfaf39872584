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

}  // namespace
}  // namespace krv::testing
