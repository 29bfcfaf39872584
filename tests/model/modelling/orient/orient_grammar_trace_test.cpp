// The orientation, rotation and pin commands of the main grammar pinned
// through the trace harness: the order in which their steps reach the
// actions, the clauses before the store and the turn last.
#include <gtest/gtest.h>

#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

class OrientGrammarTrace : public TypeWordTraceTest {};

TEST_F(OrientGrammarTrace, ClausesComeBeforeTheStoreAndTheTurnLast) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    std::vector<TraceCase> cases{
        {"ORIENTATE Y IS E AND Z IS U", "", ""},
        {"ORIEN X IS N", "", ""},
        {"FLIP", "", ""},
        {"ROTATE BY 90 ABOUT U", "", ""},
        {"ROTATE ABOUT E THROUGH N 100 ALIGN X WITH U", "", ""},
        {"ROTATE", "", ""},
        {"ORIENTATE X", "", "The command is not complete"},
    };
    expect_cases(cases);
}

TEST_F(OrientGrammarTrace, PinCommandsAddressThePinFirst) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    std::vector<TraceCase> cases{
        {"PIN 3 ON", "", ""},
        {"PIN 3 OFF", "", ""},
        {"PIN 3 AT E 100 N 200 U 300", "", ""},
        {"PIN 2 DIRECTION N", "", ""},
        {"PIN 1 COPY", "", ""},
        {"PIN 1 CONNECT", "", ""},
        {"Q PIN 3 POS WRT /VESSEL", "", ""},
        {"Q PIN DIR", "", ""},
        {"Q PIN STATE", "", ""},
        {"Q PIN NUMBER", "", ""},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace krv::testing
