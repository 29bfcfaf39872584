// The statements of definitions, returns, error modes and the engine's own
// commands pinned through the trace harness: the actions each delivers and
// their order after the tokens they read.
#include <gtest/gtest.h>

#include "command_trace.h"

namespace krv::testing {
namespace {

// Feeds command lines through the main grammar and compares the resulting trace of tokens and
// numbered actions with text written out in full. Set-up installs the compiled grammar in the base
// harness, and each test then hands its table to expect_cases. A row holds the command line, the
// expected trace and the expected message; accepted lines leave the message empty, rejected ones
// leave the trace empty. A changed action number or a changed order in the grammar therefore shows
// up as a differing row.
class DefinitionGrammarTrace : public TypeWordTraceTest {
protected:
    // The base set-up comes first, then the check, then the install. A failed ASSERT_TRUE returns
    // before install, and gtest then skips the test body, so a grammar that did not compile gives
    // one clear failure instead of a table of wrong traces.
    void SetUp() override {
        TypeWordTraceTest::SetUp();
        ASSERT_TRUE(grammar_.compiled());
        install(grammar_);
    }

    // Built with the fixture object, so before SetUp runs, and anew for each test.
    TraceGrammar grammar_ = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
};

// Optional parts choose the closing action: RETURN ERROR ends in ZEKARG/38, with 12 after it in
// ZEKARG/39, and with 12 'text' in ZEKARG/40. A number also brings its own actions, VAL/1 before
// its digits and VAL/5, VAL/8 and INT/9 after them.
TEST_F(DefinitionGrammarTrace, EachStatementDeliversItsActionsAfterTheTokensTheyRead) {
    expect_cases({
        {"DEFINE FUNCTION !!F(!A IS REAL, !B IS STRING) IS REAL", "<WORD>DEFINE <WORD>FUNCTION <GLOBVAR>F ZEKDEF/49 <LPAREN> <LOCALVAR>A <WORD>IS <WORD>REAL ZEKDEF/51 <COMMA> <LOCALVAR>B <WORD>IS <WORD>STRING ZEKDEF/51 <RPAREN> ZEKDEF/52 <WORD>IS <WORD>REAL ZEKDEF/53 <NEWLINE>", ""},
        {"DEFINE FUNCTION !!F.PART()", "<WORD>DEFINE <WORD>FUNCTION <GLOBVAR>F ZEKDEF/49 <PTNAME>PART ZEKDEF/97 <LPAREN> <RPAREN> ZEKDEF/52 <NEWLINE>", ""},
        {"DEFINE METHOD .M(!A IS REAL) IS STRING", "<WORD>DEFINE <WORD>METHOD <PTNAME>M ZEKDEF/70 <LPAREN> <LOCALVAR>A <WORD>IS <WORD>REAL ZEKDEF/71 <RPAREN> ZEKDEF/72 <WORD>IS <WORD>STRING ZEKDEF/73 ZEKDEF/74 <NEWLINE>", ""},
        {"DEFINE METHOD .M()", "<WORD>DEFINE <WORD>METHOD <PTNAME>M ZEKDEF/70 <LPAREN> <RPAREN> ZEKDEF/72 ZEKDEF/74 <NEWLINE>", ""},
        {"ENDFUNCTION", "<WORD>ENDFUNCTION ZEK/21 <NEWLINE>", ""},
        {"ENDMETHOD", "<WORD>ENDMETHOD ZEK/75 <NEWLINE>", ""},
        {"ENDOBJECT", "<WORD>ENDOBJECT ZEK/102 <NEWLINE>", ""},
        {"RETURN", "<WORD>RETURN ZEKARG/21 <NEWLINE>", ""},
        {"RETURN !X", "<WORD>RETURN <LOCALVAR>X NXOBJ/5 NXOBJ/17 NXIOBJ/15 ZEKARG/54 ZEKARG/21 <NEWLINE>", ""},
        {"RETURN ERROR", "<WORD>RETURN <WORD>ERROR ZEKARG/38 <NEWLINE>", ""},
        {"RETURN ERROR 12", "<WORD>RETURN <WORD>ERROR VAL/1 <SDIGIT>12 VAL/5 VAL/8 INT/9 ZEKARG/39 <NEWLINE>", ""},
        {"RETURN ERROR 12 'text'", "<WORD>RETURN <WORD>ERROR VAL/1 <SDIGIT>12 VAL/5 VAL/8 INT/9 <TEXT>text ZEKARG/40 <NEWLINE>", ""},
        {"RETURN STATUS ERROR", "<WORD>RETURN <WORD>STATUS <WORD>ERROR RETCOD/3 <NEWLINE>", ""},
        {"ONERROR RETURN", "<WORD>ONERROR <WORD>RETURN ZEK/30 <NEWLINE>", ""},
        {"ONERROR CONTINUE", "<WORD>ONERROR <WORD>CONTINUE ZEK/31 <NEWLINE>", ""},
        {"ONERROR GOLABEL /L1", "<WORD>ONERROR <WORD>GOLABEL <NAME>/L1 ZEK/32 <NEWLINE>", ""},
        {"ONERROR PAUSE", "<WORD>ONERROR <WORD>PAUSE ZEK/43 <NEWLINE>", ""},
        {"NOALERT", "<WORD>NOALERT ZEK/47 <NEWLINE>", ""},
        {"LOAD OBJECT POINT", "<WORD>LOAD <WORD>OBJECT <WORD>POINT ZEK/77 <NEWLINE>", ""},
        {"LOAD FORM !!F", "<WORD>LOAD <WORD>FORM <GLOBVAR>F ZEK/78 <NEWLINE>", ""},
        {"DUMP VARIABLES", "<WORD>DUMP <WORD>VARIABLES ZEK/55 <NEWLINE>", ""},
        {"CALLTRACE", "<WORD>CALLTRACE ZEK/58 <NEWLINE>", ""},
        {"REHASH", "<WORD>REHASH ZEK/61 <NEWLINE>", ""},
        {"REHASH ALL", "<WORD>REHASH <WORD>ALL ZEK/60 <NEWLINE>", ""},
        {"RELOAD INDEX", "<WORD>RELOAD <WORD>INDEX ZEK/66 <NEWLINE>", ""},
        {"DEBUG HANDLE ON", "<WORD>DEBUG <WORD>HANDLE <WORD>ON ZEK/62 <NEWLINE>", ""},
        {"DEBUG HANDLE OFF", "<WORD>DEBUG <WORD>HANDLE <WORD>OFF ZEK/63 <NEWLINE>", ""},
        {"DEBUG HANDLE", "<WORD>DEBUG <WORD>HANDLE ZEK/64 <NEWLINE>", ""},
        {"DEFINE FUNCTION !!F(!A)", "", "Command not recognised here"},
        {"ONERROR", "", "The command is not complete"},
        {"LOAD FORM F", "", "Command not recognised here"},
    });
}

// The rows depend on their order, as DEFINE OBJECT changes how the later lines are read. Inside
// the definition a blank line delivers nothing and does not end it, and ENDOBJECT gives
// ZEKDEF/102, where the same word on its own gives ZEK/102 in the test above.
TEST_F(DefinitionGrammarTrace, AnObjectDefinitionRunsOverTheLinesOfItsMembers) {
    expect_cases({
        {"DEFINE OBJECT POINT", "<WORD>DEFINE <WORD>OBJECT <WORD>POINT ZEKDEF/100 <NEWLINE>", ""},
        {"MEMBER .X IS REAL", "<WORD>MEMBER <PTNAME>X <WORD>IS <WORD>REAL ZEKDEF/101 <NEWLINE>", ""},
        {"", "", ""},
        {"ENDOBJECT", "<WORD>ENDOBJECT ZEKDEF/102 <NEWLINE>", ""},
        // Outside a definition MEMBER is the navigation word.
        {"MEMBER", "MOVID/1 <WORD>MEMBER NEXT/6 MOVID/2 MOVE/1 <NEWLINE>", ""},
    });
}

}  // namespace
}  // namespace krv::testing
