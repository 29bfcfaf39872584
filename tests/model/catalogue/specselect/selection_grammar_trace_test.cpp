// The selection command of the main grammar pinned through the trace
// harness: the order in which the target, the answers and the search
// deliver their steps. Numbers' VAL and VLEXUN steps are written NUM.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "command_trace.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// The fixture adds one shorthand on top of the harness it inherits, which installs the grammar and
// compares the cases. Cases whose command holds no number are written out in full and don't pass
// through expand.
class SelectionGrammarTrace : public TypeWordTraceTest {
protected:
    static std::string expand(std::string items) {
        // The $ marks where the digits go, so NUM50 becomes this whole run of steps with
        // <SDIGIT>50 in it. If the steps for a number change in the grammar, only this string
        // needs to follow.
        return expand_numbers(std::move(items),
                              "EXPRR/1 VAL/1 <SDIGIT>$ VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5");
    }
};

TEST_F(SelectionGrammarTrace, TargetsAnswersAndTheirSteps) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    // A grammar that did not compile ends the test here, so it is neither installed nor blamed for
    // mismatches in the cases.
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // Each case holds the command, the steps expected and the message expected; a command that
    // breaks off early has a message and no steps. SELEC/2 follows WITH where there is one,
    // otherwise it comes straight after the target's SELTY step, while the SPCOM and SHORT forms
    // skip SELEC/2 and SELEC/3 and end in SELEC/4 and SELEC/6. SPREF AND TUBE gives the single
    // step SELTY/8, not SELTY/1 and SELTY/6. One bore ends in WIVL/2 WIVL/3, but a second number
    // turns that into WIVL/2, the number, WIVL/4. STYP and SHOP arrive as packed numbers, so their
    // steps are computed with pack_name.
    std::vector<TraceCase> cases{
        {"SELECT SPREF", "SELEC/1 <WORD>SELECT <WORD>SPREF SELTY/1 SELEC/2 SELEC/3 <NEWLINE>", ""},
        {"SELECT SPREF AND TUBE", "SELEC/1 <WORD>SELECT <WORD>SPREF <WORD>AND <WORD>TUBE SELTY/8 SELEC/2 SELEC/3 <NEWLINE>",
         ""},
        {"SELECT LSTUBE", "SELEC/1 <WORD>SELECT <WORD>LSTUBE SELTY/2 SELEC/2 SELEC/3 <NEWLINE>", ""},
        {"SELECT HSTU", "SELEC/1 <WORD>SELECT <WORD>HSTU SELTY/3 SELEC/2 SELEC/3 <NEWLINE>", ""},
        {"SELECT LSROD", "SELEC/1 <WORD>SELECT <WORD>LSROD SELTY/4 SELEC/2 SELEC/3 <NEWLINE>", ""},
        {"SELECT HSROD", "SELEC/1 <WORD>SELECT <WORD>HSROD SELTY/5 SELEC/2 SELEC/3 <NEWLINE>", ""},
        {"SELECT TUBE", "SELEC/1 <WORD>SELECT <WORD>TUBE SELTY/6 SELEC/2 SELEC/3 <NEWLINE>", ""},
        {"SELECT ROD", "SELEC/1 <WORD>SELECT <WORD>ROD SELTY/7 SELEC/2 SELEC/3 <NEWLINE>", ""},
        {"SELECT SPREF WITH BORE 50",
         expand("SELEC/1 <WORD>SELECT <WORD>SPREF SELTY/1 <WORD>WITH SELEC/2 <WORD>BORE NUM50 WIVL/2 WIVL/3 SELEC/3 "
                "<NEWLINE>"),
         ""},
        {"SELECT SPREF WITH BORE 2 25",
         expand("SELEC/1 <WORD>SELECT <WORD>SPREF SELTY/1 <WORD>WITH SELEC/2 <WORD>BORE NUM2 WIVL/2 NUM25 WIVL/4 "
                "SELEC/3 <NEWLINE>"),
         ""},
        {"SELECT SPREF WITH ABORE 50 LBORE 80",
         expand("SELEC/1 <WORD>SELECT <WORD>SPREF SELTY/1 <WORD>WITH SELEC/2 <WORD>ABORE NUM50 WIVL/7 <WORD>LBORE "
                "NUM80 WIVL/8 SELEC/3 <NEWLINE>"),
         ""},
        {"SELECT SPREF WITH TYPE TEE CTYPE BWD",
         "SELEC/1 <WORD>SELECT <WORD>SPREF SELTY/1 <WORD>WITH SELEC/2 <WORD>TYPE <WORD>TEE WIWOR/2 <WORD>CTYPE "
         "<WORD>BWD WIWOR/4 SELEC/3 <NEWLINE>",
         ""},
        {"SELECT SPREF WITH STYP SR SHOP TRUE",
         "SELEC/1 <WORD>SELECT <WORD>SPREF SELTY/1 <WORD>WITH SELEC/2 <ATT>" + std::to_string(pack_name("STYP")) +
             " WIWOR/6 <WORD>SR WIWOR/8 <ATT>" + std::to_string(pack_name("SHOP")) +
             " WIWOR/6 <WORD>TRUE WIWOR/8 SELEC/3 <NEWLINE>",
         ""},
        {"SELECT SPREF WITH SPEC /A1",
         "SELEC/1 <WORD>SELECT <WORD>SPREF SELTY/1 <WORD>WITH SELEC/2 <WORD>SPEC GID/1 <NAME>/A1 ID/2 GID/2 WIID/1 "
         "SELEC/3 <NEWLINE>",
         ""},
        {"SELECT SPREF SPCOM /A1-TEE-50",
         "SELEC/1 <WORD>SELECT <WORD>SPREF SELTY/1 <WORD>SPCOM GID/1 <NAME>/A1-TEE-50 ID/2 GID/2 SELEC/4 <NEWLINE>",
         ""},
        {"SELECT SPREF SHORT '-TEE-50'",
         "SELEC/1 <WORD>SELECT <WORD>SPREF SELTY/1 <WORD>SHORT <TEXT>-TEE-50 SELEC/6 <NEWLINE>", ""},
        {"SELECT SPREF RESELECT", "SELEC/1 <WORD>SELECT <WORD>SPREF SELTY/1 <WORD>RESELECT SELEC/2 SELEC/5 SELEC/3 "
                                  "<NEWLINE>",
         ""},
        {"SELECT", "", "The command is not complete"},
        {"SELECT SPREF WITH", "", "The command is not complete"},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace krv::testing
