// The query graphs of the main grammar pinned through the trace harness.
#include <gtest/gtest.h>

#include "command_trace.h"

namespace krv::testing {
namespace {

using QueryGrammarTrace = TypeWordTraceTest;

TEST_F(QueryGrammarTrace, QWithAnAttributeWord) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    expect_cases({
        {"Q NAME", "<WORD>Q QUERY/1 <WORD>NAME QATTS/2 QUERY/2 <NEWLINE>", ""},
        {"QUERY OWNER", "<WORD>QUERY QUERY/1 <WORD>OWNER QATTS/2 QUERY/2 <NEWLINE>", ""},
        {"QUE TYPE", "<WORD>QUE QUERY/1 <WORD>TYPE QATTS/2 QUERY/2 <NEWLINE>", ""},
        {"Q", "", "The command is not complete"},
        {"Q /E1", "", "Command not recognised here"},
        {"QUERIES NAME", "", "Command not recognised here"},
    });
}

}  // namespace
}  // namespace krv::testing
