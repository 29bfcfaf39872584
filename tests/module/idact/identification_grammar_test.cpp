// The identification phrases of the main grammar through the trace harness,
// and their actions run on the lines they parse: what each step compiles,
// the failures they keep or print.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "command_trace.h"
#include "system/text/name_codes.h"
#include "language/macro/macro_errors.h"
#include "language/macro/valact/value_actions.h"
#include "database/dictionary/nounactlib/noun_operand_actions.h"
#include "module/current_element.h"
#include "module/idact/identification_actions.h"
#include "module/idact/identification_list.h"

namespace krv::testing {
namespace {

class IdentificationGrammar : public TypeWordTraceTest {
protected:
    // The lines raised since the last look.
    std::string raised() {
        return reported_lines();
    }
    // The identifier the last line left, or the negated status.
    static std::vector<int32_t> identifier() {
        // IDGTST gives either a status or the list. A failure becomes a single negated status,
        // which cannot be mistaken for an identifier, since that begins with its positive length.
        // The first word counts itself, so it marks the end of the copy.
        std::array<int32_t, kIdentificationListWords> words{};
        int32_t status = 0;
        IDGTST(words, status);
        if (status != 0) return {-status};
        return {words.begin(), words.begin() + words[0]};
    }
    // Ties the action names in the grammar to the real routines. Without this the harness can
    // still trace a line, but nothing is compiled into the identification list.
    static void bind_all(TraceGrammar& grammar) {
        grammar.bind("VAL", &VAL);
        grammar.bind("MOVE", &MOVE);
        grammar.bind("MOVID", &MOVID);
        grammar.bind("GID", &GID);
        grammar.bind("ID", &ID);
        grammar.bind("NEXT", &NEXT);
        grammar.bind("NEXID", &NEXID);
        grammar.bind("OTHID", &OTHID);
        grammar.bind("TUBID", &TUBID);
        grammar.bind("NOC", &NOC);
        grammar.bind("NOCSP", &NOCSP);
        grammar.bind("NOUN", &NOUN);
        grammar.bind("STSTR", &STSTR);
        grammar.bind("CNTRL", &CNTRL);
        grammar.bind("BACKWD", &BACKWD);
    }
};

// Names are kept in the list with one word for each character, so "/E1" takes three words.
std::vector<int32_t> text_words(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<int32_t> joined(std::initializer_list<std::vector<int32_t>> parts) {
    std::vector<int32_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(IdentificationGrammar, NavigationCommands) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // Each case holds the line, the expected trace and the expected message. In the trace,
    // "NEXT/4" is step 4 of the action NEXT, and an entry in angle brackets is a symbol read from
    // the line. No routines are bound here, so this checks the path through the grammar and not
    // what the actions do.
    expect_cases({
        {"NEXT", "MOVID/1 <WORD>NEXT NEXT/4 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"PREV 2", "MOVID/1 <WORD>PREV NEXT/3 VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 NEXT/5 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"LAST", "MOVID/1 <WORD>LAST NEXT/1 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"FIR MEM", "MOVID/1 <WORD>FIR NEXT/2 <WORD>MEM NEXT/6 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"/E1", "MOVID/1 <NAME>/E1 ID/2 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"=12/345", "MOVID/1 <REF>12,345 ID/1 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"CE", "MOVID/1 <WORD>CE OTHID/1 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"PREVCE", "MOVID/1 <WORD>PREVCE OTHID/2 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"SAME", "<WORD>SAME MOVE/2 <NEWLINE>", ""},
        {"END", "MOVID/1 <WORD>END NEXID/5 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"HEAD", "MOVID/1 <WORD>HEAD NEXID/2 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"TAIL", "MOVID/1 <WORD>TAIL NEXID/1 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"LAST EQUI OF /Z1",
         "MOVID/1 <WORD>LAST NEXT/1 NOC/1 <ELEMTYPE>724361 NOC/2 MOVID/3 <WORD>OF MOVID/5 <NAME>/Z1 ID/2 MOVID/2 "
         "MOVE/1 <NEWLINE>",
         ""},
        {"ZONE", "MOVID/1 NOC/1 <ELEMTYPE>640493 NOC/2 MOVID/3 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"3", "MOVID/1 VAL/1 <XDIGIT>3 VAL/5 VAL/8 INT/9 NEXT/5 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"CREF", "MOVID/1 <WORD>CREF NEXID/4 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"ILEAVE TUBE", "MOVID/1 <WORD>ILEAVE NEXID/6 <WORD>TUBE TUBID/1 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"IARRIVE TUBE", "MOVID/1 <WORD>IARRIVE NEXID/7 <WORD>TUBE TUBID/1 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"SELECTOR", "MOVID/1 <WORD>SELECTOR NOCSP/1 MOVID/3 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"SPCOMPONENT", "MOVID/1 <WORD>SPCOMPONENT NOCSP/2 MOVID/3 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"DATASET", "MOVID/1 <WORD>DATASET NOCSP/3 MOVID/3 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"MATERIAL", "MOVID/1 <WORD>MATERIAL NOCSP/4 MOVID/3 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"PROFILE", "MOVID/1 <WORD>PROFILE NOCSP/5 MOVID/3 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"FITTING", "MOVID/1 <WORD>FITTING NOCSP/6 MOVID/3 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"JOINT", "MOVID/1 <WORD>JOINT NOCSP/7 MOVID/3 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"SAME /E1", "<WORD>SAME MOVE/2 MOVID/1 <NAME>/E1 ID/2 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"TRACE ON", "<WORD>TRACE <WORD>ON CNTRL/1 <NEWLINE>", ""},
        {"TRACE OFF", "<WORD>TRACE <WORD>OFF CNTRL/2 <NEWLINE>", ""},
        {"BACKWARDS", "<WORD>BACKWARDS BACKWD/2 <NEWLINE>", ""},
        {"FORW", "<WORD>FORW BACKWD/1 <NEWLINE>", ""},
        {"STAR /A", "<WORD>STAR <NAME>/A STSTR/1 <NEWLINE>", ""},
        {"STAR CE", "<WORD>STAR <WORD>CE STSTR/2 <NEWLINE>", ""},
        {"STAR RESET", "<WORD>STAR <WORD>RESET STSTR/3 <NEWLINE>", ""},
        {"NEXT OF", "", "The command is not complete"},
        {"OF /Z1", "", "Command not recognised here"},
        {"TRACE", "", "The command is not complete"},
        {"NUL", "", "Command not recognised here"},
    });
}

TEST_F(IdentificationGrammar, EachPhraseCompilesItsItems) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    // Starting at the identification phrase leaves out the MOVID and MOVE steps around it, so the
    // compiled identifier can be examined without a change of the current element.
    grammar.start_at("GID");
    bind_all(grammar);
    install(grammar);
    expect_cases({{" NULREF OF CE", "GID/1 <WORD>NULREF GID/6 <WORD>OF GID/5 <WORD>CE OTHID/1 GID/2", ""}});
    const int32_t equi = name_code("EQUI");
    const int32_t zone = name_code("ZONE");
    struct Case {
        std::string line;
        std::vector<int32_t> items;
    };
    // Operands come before the word that says what they are: "=12/345" becomes 12, 345,
    // kItemReference, and a name is its characters, their number and kItemName. Words such as
    // SELECTOR and JOINT compile to an ordinary type item. PREVCE gives the null reference here,
    // since no element was left before it.
    const std::vector<Case> cases = {
        {" /E1", joined({text_words("/E1"), {3, kItemName}})},
        {" =12/345", {12, 345, kItemReference}},
        {" =0/0", {0, 0, kItemReference}},
        {" NULREF", {0, 0, kItemReference}},
        {" LAST EQUI OF /Z1", joined({{kItemLast, equi, kItemType, kItemOf}, text_words("/Z1"), {3, kItemName}})},
        {" PREV 2", {kItemPrevious, 2, kItemCount}},
        {" FIRST MEMBER ZONE", {kItemFirst, kItemMember, zone, kItemType}},
        {" NEXT", {kItemNext}},
        {" 3", {3, kItemCount}},
        {" ZONE", {zone, kItemType}},
        {" END", {kItemEnd}},
        {" HEAD OF TAIL", {kItemHead, kItemOf, kItemTail}},
        {" CREF", {0, kQualifierMarker, name_code("CREF"), 1, kItemAttribute}},
        {" ILEAVE TUBE", {kItemLeave, kItemTube}},
        {" IARRIVE TUBE", {kItemArrive, kItemTube}},
        {" CE", {kItemCurrentElement}},
        {" PREVCE", {0, 0, kItemReference}},
        {" SELECTOR", {name_code("SELE"), kItemType}},
        {" JOINT", {name_code("JOIN"), kItemType}},
    };
    for (const Case& c : cases) {
        std::string errors;
        EXPECT_EQ(run_commands(c.line, errors), 0) << c.line << ": " << errors;
        // Two words precede the items: the total length, which counts both of them, and the kind,
        // 2 for this phrase. "=12/345" has three items, so the whole list is 5, 2, 12, 345,
        // kItemReference.
        std::vector<int32_t> expected = {static_cast<int32_t>(c.items.size()) + 2, 2};
        expected.insert(expected.end(), c.items.begin(), c.items.end());
        EXPECT_EQ(identifier(), expected) << c.line;
    }
}

TEST_F(IdentificationGrammar, TheNullReferenceIsRefusedOnlyWhereTheElementBecomesCurrent) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    bind_all(grammar);
    install(grammar);
    // The same null references compile without complaint when the phrase stands alone, as the test
    // before shows. In a whole command they are refused, directly, through PREVCE with no previous
    // element, or as the operand of OF.
    for (const char* line : {"=0/0\n", "PREVCE\n", "NEXT OF =0/0\n"}) {
        std::string errors;
        EXPECT_EQ(run_commands(line, errors), 1) << line;
        EXPECT_NE(errors.find("A null reference cannot be used here"), std::string::npos) << line << errors;
    }
}

TEST_F(IdentificationGrammar, TheEchoSwitchAndTheStarText) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    bind_all(grammar);
    install(grammar);
    std::string errors;
    EXPECT_EQ(run_commands("TRACE OFF\n", errors), 0) << errors;
    // The switch reads 0 for off and -1 for on, so compare with 0 and not with 1.
    EXPECT_EQ(IDTRAC(), 0);
    EXPECT_EQ(run_commands("TRACE ON\n", errors), 0) << errors;
    EXPECT_EQ(IDTRAC(), -1);
    EXPECT_EQ(run_commands("STAR /PUMP\nSTAR RESET\nBACKWARDS\nFORWARDS\n", errors), 0) << errors;
    // A name for STAR may not hold an asterisk. The earlier commands left errors empty, so the
    // text found below comes from this line.
    EXPECT_EQ(run_commands("STAR /P*MP\n", errors), 1);
    EXPECT_NE(errors.find("may not contain"), std::string::npos) << errors;
}

TEST_F(IdentificationGrammar, TheTypeWordIsKeptForALaterAction) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    grammar.start_at("NOUN");
    bind_all(grammar);
    install(grammar);
    // A known element type passes through NOC and reaches NOUN/2, whereas any other word goes
    // straight to NOUN/1. Both ways must store a type word.
    expect_cases({{" EQUI", "NOC/1 <ELEMTYPE>724361 NOC/2 NOUN/2", ""}, {" FROB", "<WORD>FROB NOUN/1", ""}});
    std::string errors;
    EXPECT_EQ(run_commands(" EQUI", errors), 0) << errors;
    // The word is read after its command has ended, through IDNOUN as a result and through IDGETN
    // into an argument.
    EXPECT_EQ(IDNOUN(), name_code("EQUI"));
    EXPECT_EQ(run_commands(" FROBNICATE", errors), 0) << errors;
    int32_t type = 0;
    IDGETN(type);
    // The stored code equals that of "FROB", so the letters after the fourth make no difference.
    EXPECT_EQ(type, name_code("FROB"));
}

TEST_F(IdentificationGrammar, AStepAGraphDoesNotHaveIsRefusedAtOnce) {
    // The list needs routines of one common signature. Some of them, such as STID and NEARID, are
    // not bound by bind_all, so calling them directly is how they are reached here.
    for (auto action : {&MOVID, &GID, &STID, &ID, &NEXT, &NEXID, &OTHID, &TUBID, &NEARID, &LNID, &NOUN, &STSTR,
                        &MOVE}) {
        int32_t step = 99;
        action(step);
        // Looking takes the lines raised so far, so each round must find a message of its own
        // action and not one left by the action before.
        EXPECT_NE(raised().find("does not know this step"), std::string::npos);
    }
}

// A grammar of its own for the line identifier, whose phrase comes later.
TEST_F(IdentificationGrammar, ALineNameKeepsItsFirstTwentyCharacters) {
    // The grammar text below needs its labels declared first; they are generated as C1, C2 and so
    // on from their numbers.
    std::string labels;
    for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                  28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 70, 71, 72,
                  73, 74, 75, 76, 99})
        labels += "label " + std::to_string(c) + " C" + std::to_string(c) + "\n";
    // Both words lead to the same name symbol and the same final step 3. The step taken on the
    // word itself, 1 for LNID and 2 for MLNID, decides which item closes the identifier.
    TraceGrammar grammar("root MAIN\n" + labels +
                             "routines\n 1 MAIN 0 -\n 2 GID 3 GID\n 3 LNID 3 LNID\nend\n"
                             "graph MAIN\n top: ( <1> | GID ) goto top\nend\n"
                             "graph GID entry @1\n LNID @2\nend\n"
                             "graph LNID\n ( 'MLN/ID' @2 | 'LN/ID' @1 ) <4> @3\nend\n",
                         "lines.grm");
    ASSERT_TRUE(grammar.compiled());
    grammar.bind("GID", &GID);
    grammar.bind("LNID", &LNID);
    install(grammar);
    std::string errors;
    EXPECT_EQ(run_commands("LNID /ABCDEFGHIJKLMNOPQRSTUVWXY", errors), 0) << errors;
    // The slash is dropped and the 25 letters are cut after T. Length and kind, 20 letters, their
    // number and the item word add up to 24.
    EXPECT_EQ(identifier(), joined({{24, 2}, text_words("ABCDEFGHIJKLMNOPQRST"), {20, kItemLine}}));
    EXPECT_EQ(run_commands("MLNID /L1", errors), 0) << errors;
    // For "/L1" the sum is 2 + 2 + 2 = 6, with the variant's item word at the end.
    EXPECT_EQ(identifier(), joined({{6, 2}, text_words("L1"), {2, kItemLineVariant}}));
}

}  // namespace
}  // namespace krv::testing
