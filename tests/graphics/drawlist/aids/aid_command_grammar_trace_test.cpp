// The AID command pinned through the trace harness: every kind of aid with
// its parts recorded in the order the action reads them, the clearing forms,
// the translucency and the current-element arrow.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

// The trace of a whole number, of a real expression, and of a position
// east of the origin, each given by its digits.
std::string whole(std::string_view digits) { return "VAL/1 <SDIGIT>" + std::string(digits) + " VAL/5 VAL/8 INT/9"; }

// The digits are read as in whole(), from VAL/1 to VAL/8, but the value is wrapped in EXPRR/1 and
// EXPRR/5 and passes through the VLEXUN actions instead of ending in INT/9. The text has no space
// at either end, so callers add their own. It does not fit the PROPORTION values: 0.3 is traced as
// two digit groups around <XPOINT>, without EXPRR, and is written out in its cases.
std::string real(std::string_view digits) {
    return "EXPRR/1 VAL/1 <SDIGIT>" + std::string(digits) + " VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5";
}

// This covers a position with one axis and its distance. A second axis repeats DOPAX, the distance
// and DOPBAS/2 before DOPWRP/1, so E 100 N 100 is spelled out where it occurs. A direction such as
// N has no distance: it goes from DOPWRP/1 to DOPBAS/3, with neither DOPFRM/1 nor DOPBAS/4, and so
// cannot use this helper either.
std::string east(std::string_view digits) {
    return "DOPE/1 DOPBAS/1 <WORD>E DOPAX/1 " + real(digits) + " DOPBAS/2 DOPWRP/1 DOPFRM/1 DOPBAS/4 DOPE/3";
}

// It adds nothing to its base and gives the test its suite name.
class AidCommandGrammarTrace : public TypeWordTraceTest {};

// The clearing forms choose first and act last. CLEAR LINE gives AIDL/7, then AIDL/10 when a
// number follows or AIDL/9 when none does; the other kinds differ in the first action alone. CLEAR
// NUMBER 3 has AIDL/45 in the place of the kind and also ends in AIDL/10, while CLEAR ALL goes
// straight to AIDL/38.
TEST_F(AidCommandGrammarTrace, EveryStep) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    // The grammar has to be usable before it is installed, so a failure to compile ends the test
    // at this point.
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // AIDL/1 stands before <WORD>AID because that action runs before the command word is taken.
    // Kinds share the actions for like parts: AIDL/2 follows a number, AIDL/3 the first position
    // of a line, arc or solid, AIDL/15 both an arrow's LENGTH and a cylinder's HEIGHT. The kind's
    // own action comes last, once its parts are read: AIDL/17 for a line, AIDL/31 for a box, and
    // for an arc AIDL/44 after THROUGH or AIDL/22 after TANGENT. A line style is read before
    // AIDL/17, as in DASHED with AIDL/18.
    std::vector<TraceCase> cases{
        {"AID LINE NUMBER 3 E 0 TO E 100 DASHED",
         "AIDL/1 <WORD>AID <WORD>LINE <WORD>NUMBER " + whole("3") + " AIDL/2 " + east("0") + " AIDL/3 <WORD>TO " + east("100") + " AIDL/4 <WORD>DASHED AIDL/18 AIDL/17 <NEWLINE>",
         ""},
        {"AID LINE E 0 TO E 100 DOTTED",
         "AIDL/1 <WORD>AID <WORD>LINE " + east("0") + " AIDL/3 <WORD>TO " + east("100") + " AIDL/4 <WORD>DOTTED AIDL/19 AIDL/17 <NEWLINE>",
         ""},
        {"AID LINE E 0 TO E 100 CHAINED",
         "AIDL/1 <WORD>AID <WORD>LINE " + east("0") + " AIDL/3 <WORD>TO " + east("100") + " AIDL/4 <WORD>CHAINED AIDL/20 AIDL/17 <NEWLINE>",
         ""},
        {"AID LINE E 0 TO E 100 LONGDASHED",
         "AIDL/1 <WORD>AID <WORD>LINE " + east("0") + " AIDL/3 <WORD>TO " + east("100") + " AIDL/4 <WORD>LONGDASHED AIDL/21 AIDL/17 <NEWLINE>",
         ""},
        {"AID ARC E 0 TO E 200 THROUGH E 100 N 100",
         "AIDL/1 <WORD>AID <WORD>ARC " + east("0") + " AIDL/3 <WORD>TO " + east("200") + " AIDL/4 <WORD>THROUGH DOPE/1 DOPBAS/1 <WORD>E DOPAX/1 " + real("100") + " DOPBAS/2 <WORD>N DOPAX/3 " + real("100") + " DOPBAS/2 DOPWRP/1 DOPFRM/1 DOPBAS/4 DOPE/3 AIDL/44 <NEWLINE>",
         ""},
        {"AID ARC NUMBER 2 E 0 TO E 200 DASHED TANGENT E 100 N 100",
         "AIDL/1 <WORD>AID <WORD>ARC <WORD>NUMBER " + whole("2") + " AIDL/2 " + east("0") + " AIDL/3 <WORD>TO " + east("200") + " AIDL/4 <WORD>DASHED AIDL/18 <WORD>TANGENT DOPE/1 DOPBAS/1 <WORD>E DOPAX/1 " + real("100") + " DOPBAS/2 <WORD>N DOPAX/3 " + real("100") + " DOPBAS/2 DOPWRP/1 DOPFRM/1 DOPBAS/4 DOPE/3 AIDL/22 <NEWLINE>",
         ""},
        {"AID TEXT 'Pump' AT E 10",
         "AIDL/1 <WORD>AID <WORD>TEXT EXPRT/1 <TEXT>Pump EXPRT/2 AIDL/5 <WORD>AT " + east("10") + " AIDL/6 <NEWLINE>",
         ""},
        {"AID ARROW NUMBER 4 AT E 0 DIRECTION N LENGTH 100 PROPORTION 0.3",
         "AIDL/1 <WORD>AID <WORD>ARROW <WORD>NUMBER " + whole("4") + " AIDL/2 <WORD>AT " + east("0") + " AIDL/11 <WORD>DIRECTION DOPE/1 DOPBAS/1 <WORD>N DOPAX/3 DOPWRP/1 DOPBAS/3 DOPE/3 AIDL/12 <WORD>LENGTH " + real("100") + " AIDL/15 <WORD>PROPORTION VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>3 VAL/7 VAL/8 AIDL/16 AIDL/13 <NEWLINE>",
         ""},
        {"AID SPHERE AT U 10 DIAMETER 50",
         "AIDL/1 <WORD>AID <WORD>SPHERE <WORD>AT DOPE/1 DOPBAS/1 <WORD>U DOPAX/5 " + real("10") + " DOPBAS/2 DOPWRP/1 DOPFRM/1 DOPBAS/4 DOPE/3 AIDL/3 <WORD>DIAMETER " + real("50") + " AIDL/35 AIDL/24 <NEWLINE>",
         ""},
        {"AID BOX NUMBER 5 AT E 0 ORIENTATION Y IS N XLEN 10 YLEN 20 ZLEN 30 SOLID ON",
         "AIDL/1 <WORD>AID <WORD>BOX AIDL/32 <WORD>NUMBER " + whole("5") + " AIDL/2 <WORD>AT " + east("0") + " AIDL/3 <WORD>ORIENTATION DOPE/1 DOPBAS/1 <WORD>Y DOPAX/3 DOPWRP/1 DOPBAS/3 <WORD>IS DOPBAS/1 <WORD>N DOPAX/3 DOPWRP/1 DOPBAS/3 DOPE/4 AIDL/28 <WORD>XLEN AIDL/25 " + real("10") + " AIDL/29 <WORD>YLEN AIDL/26 " + real("20") + " AIDL/29 <WORD>ZLEN AIDL/27 " + real("30") + " AIDL/29 <WORD>SOLID <WORD>ON ONOFF/1 AIDL/30 AIDL/31 <NEWLINE>",
         ""},
        {"AID CYLINDER AT E 0 DIAMETER 10 HEIGHT 20 SOLID OFF",
         "AIDL/1 <WORD>AID <WORD>CYLINDER AIDL/32 <WORD>AT " + east("0") + " AIDL/3 <WORD>DIAMETER " + real("10") + " AIDL/35 <WORD>HEIGHT " + real("20") + " AIDL/15 <WORD>SOLID <WORD>OFF ONOFF/2 AIDL/30 AIDL/36 <NEWLINE>",
         ""},
        {"AID CLEAR ALL",
         "AIDL/1 <WORD>AID <WORD>CLEAR <WORD>ALL AIDL/38 <NEWLINE>",
         ""},
        {"AID CLEAR NUMBER 3",
         "AIDL/1 <WORD>AID <WORD>CLEAR <WORD>NUMBER AIDL/45 " + whole("3") + " AIDL/2 AIDL/10 <NEWLINE>",
         ""},
        {"AID CLEAR LINE NUMBER 3",
         "AIDL/1 <WORD>AID <WORD>CLEAR <WORD>LINE AIDL/7 <WORD>NUMBER " + whole("3") + " AIDL/2 AIDL/10 <NEWLINE>",
         ""},
        {"AID CLEAR TEXT",
         "AIDL/1 <WORD>AID <WORD>CLEAR <WORD>TEXT AIDL/8 AIDL/9 <NEWLINE>",
         ""},
        {"AID CLEAR ARROW",
         "AIDL/1 <WORD>AID <WORD>CLEAR <WORD>ARROW AIDL/14 AIDL/9 <NEWLINE>",
         ""},
        {"AID CLEAR ARC",
         "AIDL/1 <WORD>AID <WORD>CLEAR <WORD>ARC AIDL/23 AIDL/9 <NEWLINE>",
         ""},
        {"AID CLEAR SPHERE",
         "AIDL/1 <WORD>AID <WORD>CLEAR <WORD>SPHERE AIDL/33 AIDL/9 <NEWLINE>",
         ""},
        {"AID CLEAR BOX",
         "AIDL/1 <WORD>AID <WORD>CLEAR <WORD>BOX AIDL/34 AIDL/9 <NEWLINE>",
         ""},
        {"AID CLEAR CYLINDER NUMBER 1",
         "AIDL/1 <WORD>AID <WORD>CLEAR <WORD>CYLINDER AIDL/37 <WORD>NUMBER " + whole("1") + " AIDL/2 AIDL/10 <NEWLINE>",
         ""},
        {"AID TRANSLUCENCY 40",
         "AIDL/1 <WORD>AID <WORD>TRANSLUCENCY " + whole("40") + " AIDL/39 <NEWLINE>",
         ""},
        {"AID CEARROW ON",
         "AIDL/1 <WORD>AID <WORD>CEARROW <WORD>ON ONOFF/1 AIDL/40 <NEWLINE>",
         ""},
        {"AID CEARROW ARRIVE LENGTH 200 PROPORTION 0.1",
         "AIDL/1 <WORD>AID <WORD>CEARROW <WORD>ARRIVE <WORD>LENGTH " + real("200") + " AIDL/15 <WORD>PROPORTION VAL/1 <SDIGIT>0 VAL/5 <XPOINT> <XDIGIT>1 VAL/7 VAL/8 AIDL/16 AIDL/41 <NEWLINE>",
         ""},
        {"AID CEARROW LEAVE LENGTH 200",
         "AIDL/1 <WORD>AID <WORD>CEARROW <WORD>LEAVE <WORD>LENGTH " + real("200") + " AIDL/15 AIDL/42 <NEWLINE>",
         ""},
        {"AID CEARROW FLOW LENGTH 200",
         "AIDL/1 <WORD>AID <WORD>CEARROW <WORD>FLOW <WORD>LENGTH " + real("200") + " AIDL/15 AIDL/43 <NEWLINE>",
         ""},

        {"AID LINE E 0", "", "The command is not complete"},
    };
    // The last case stops after the start of the line, where TO is still required; it expects the
    // message and no trace, although the words typed so far are good ones.
    expect_cases(cases);
}

}  // namespace
}  // namespace krv::testing
