// The macro-expression graphs of the main grammar pinned through the trace
// harness: the order in which statements, operators, functions, constants,
// arguments and operands deliver their steps. VAL and VLEXUN steps of a
// number are left out of the expected lists as NUM.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

// Runs one line of macro language at a time through the main grammar and compares the delivered
// steps and tokens, joined by blanks, with a written-out list. The simple statement and function
// cases go through expect_macro_cases, which shortens numbers to NUM. Tests that start at another
// graph, look for selected steps, or meet numbers with other steps compile the grammar and compare
// the trace themselves. In each test the grammar must be compiled and installed before the first
// line is run.
class MacroGrammarTrace : public TypeWordTraceTest {
protected:
    // The steps of a number constant, written NUM in the cases.
    static std::string expand(std::string items) {
        // The $ marks the place of the number's digits, so NUM2 stands for the whole run from
        // VAL/1 through <XDIGIT>2 to NXCONS/3. A change in how the grammar reads a plain number
        // constant is therefore made once here, not in each case.
        return expand_numbers(std::move(items), "VAL/1 <XDIGIT>$ VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 NXCONS/3");
    }
    // Compiles the grammar once and runs all the cases against it. A case holds the line, the
    // expected items and an error text; a filled error text turns it into a case that must fail.
    void expect_macro_cases(const std::vector<TraceCase>& cases) {
        TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
        // A fatal assertion in a helper returns from the helper only, not from the test that
        // called it. The tests here make this call their last statement, so nothing runs on with a
        // grammar that did not compile.
        ASSERT_TRUE(grammar.compiled());
        install(grammar);
        for (const TraceCase& c : cases) {
            const TraceRun r = run(c.line);
            // For a failing line only a part of the message is looked for, such as "(47,15)", and
            // the items are not compared. That is why these cases leave their items empty; the
            // items are still printed when the message is missing.
            if (!c.error.empty()) {
                EXPECT_NE(r.errors.find(c.error), std::string::npos) << c.line << ": " << r.errors << r.items;
                continue;
            }
            // A number's first digit token is SDIGIT after an operator
            // or "=", XDIGIT after a bracket or comma.
            std::string got = r.items;
            // Both token names are eight characters long, so the replacement moves nothing behind
            // it and the search can go on from the same place. In "!x = 1" the trace has <SDIGIT>1
            // where NUM1 expands to <XDIGIT>1; without this step the two would differ. As a result
            // these cases do not tell the two tokens apart.
            for (std::size_t at = got.find("<SDIGIT>"); at != std::string::npos; at = got.find("<SDIGIT>", at)) {
                got.replace(at, 8, "<XDIGIT>");
            }
            // The line's closing token is added here, so the case lists end with their last step.
            // The whole trace must match: an extra step, a missing one or a changed order fails
            // the case.
            EXPECT_EQ(got, expand(c.items) + " <NEWLINE>") << c.line;
            EXPECT_EQ(r.errors, "") << c.line;
        }
    }
};

// Every step of NXASGN, NXOP, NXCONS and NXARGS, and the statement shapes.
TEST_F(MacroGrammarTrace, StatementsOperatorsConstantsAndArguments) {
    // An assignment delivers its right side before its target, so these two steps open the trace
    // although the line begins with the variable. Lines without "=" start directly with their
    // variable or word and do not use this prefix.
    const std::string source = "NXASGN/316542 NXASGN/10 ";
    // Fits only lines that assign to !x itself; an indexed, member or global target is written out
    // in its case. The blank in front lets it follow a value directly, just as source ends with a
    // blank to take one.
    const std::string local_target = " NXGORF/14 NXASGN/11 NXASGN/514849 <LOCALVAR>X NXOLDO/5 <EQUALS> NXGORF/14 NXASGN/4";
    // An operator's step follows its operands, so the traces show precedence. In "1 + 2 - 3 & 4"
    // NXADD/15 comes before the 3 is read, hence left to right; in "TRUE OR FALSE AND NOT TRUE"
    // the steps run NOT, AND, OR, hence NOT binds tightest. The AND of BETWEEN adds no NXAND step.
    // NXARGS/1 marks an empty list, /2 the first argument and /3 a later one. After a global's
    // name, a bracket or member name is traced before NXSOBJ/4, but an "=" after it.
    expect_macro_cases({
        {"!x = 1", source + "NUM1" + local_target, ""},
        {"!!g = 1", source + "NUM1 NXGORF/14 NXASGN/11 NXASGN/514849 <GLOBVAR>G NXASGN/1 NXSOBJ/4 NXSOBJ/12 "
                              "<EQUALS> NXGORF/14 NXASGN/4", ""},
        {"!!g[2].m = 1", source + "NUM1 NXGORF/14 NXASGN/11 NXASGN/514849 <GLOBVAR>G NXASGN/1 <LBRACKET> NXSOBJ/4 "
                                   "NXSOBJ/12 NUM2 <RBRACKET> NXSOBJ/7 <PTNAME>M NXSOBJ/8 NXSOBJ/10 <EQUALS> "
                                   "NXGORF/14 NXASGN/4", ""},
        {"!!g.m = 1", source + "NUM1 NXGORF/14 NXASGN/11 NXASGN/514849 <GLOBVAR>G NXASGN/1 <PTNAME>M NXSOBJ/4 "
                                "NXSOBJ/12 NXSOBJ/8 NXSOBJ/10 <EQUALS> NXGORF/14 NXASGN/4", ""},
        // A global's method, member or index with no "=" is a statement, as
        // a local's is.
        {"!!g.m(1)", "<GLOBVAR>G NXASGN/1 <PTNAME>M NXSOBJ/4 NXSOBJ/12 NXSOBJ/8 <LPAREN> NUM1 NXARGS/2 <RPAREN> "
                     "NXSOBJ/9 NXASGN/9", ""},
        {"!x.m(1)", "<LOCALVAR>X NXOLDO/5 <PTNAME>M NXOLDO/8 <LPAREN> NUM1 NXARGS/2 <RPAREN> NXOLDO/9 NXASGN/9", ""},
        {"!!g[2].m", "<GLOBVAR>G NXASGN/1 <LBRACKET> NXSOBJ/4 NXSOBJ/12 NUM2 <RBRACKET> NXSOBJ/7 <PTNAME>M NXSOBJ/8 "
                     "NXSOBJ/10 NXASGN/9", ""},
        {"!!g", "<GLOBVAR>G NXASGN/1 NXSOBJ/4 NXSOBJ/12 NXASGN/9", ""},
        {"CALL !!f(1, 2)", "<WORD>CALL <GLOBVAR>F NXASGN/1 <LPAREN> NUM1 NXARGS/2 <COMMA> NUM2 NXARGS/3 <RPAREN> "
                           "NXASGN/2 NXASGN/3", ""},
        {"!!f()", "<GLOBVAR>F NXASGN/1 <LPAREN> <RPAREN> NXARGS/1 NXASGN/2 NXASGN/3", ""},
        {"!x = TRUE OR FALSE AND NOT TRUE",
         source + "<WORD>TRUE NXCONS/1 <WORD>OR <WORD>FALSE NXCONS/2 <WORD>AND <WORD>NOT <WORD>TRUE NXCONS/1 NXNOT/3 "
                  "NXAND/2 NXOR/1" + local_target, ""},
        {"!x = 1 EQ 2", source + "NUM1 <WORD>EQ NUM2 NXEQ/4" + local_target, ""},
        // A BLOCK's evaluation: the value kept as the line's result, and the
        // line ending with its expression.
        {"VOSKEVALBLCK 1 + 2", "<WORD>VOSKEVALBLCK NUM1 <PLUS> NUM2 NXADD/15 NXIOBJ/15", ""},
        {"VOSKEVALBLCK 1 NEW BOX", "", "(47,15)"},
        {"!x = COMPONENT(1, 2)", source + "<WORD>COMPONENT <LPAREN> NUM1 NXARGS/2 <COMMA> NUM2 NXARGS/3 <RPAREN> "
                                          "CXFUNC/1" + local_target, ""},
        {"!x = BADREF(1)", source + "<WORD>BADREF <LPAREN> NUM1 NXARGS/2 <RPAREN> CXFUNC/2" + local_target, ""},
        {"!x = NOMBORE()", source + "<WORD>NOMBORE <LPAREN> <RPAREN> NXARGS/1 CXFUNC/3" + local_target, ""},
        {"!x = MDBS", source + "<WORD>MDBS PXCONS/1 PXCONS/2" + local_target, ""},
        {"!x = DBS", source + "<WORD>DBS PXCONS/1 PXCONS/3" + local_target, ""},
        {"!x = TEAMS", source + "<WORD>TEAMS PXCONS/1 PXCONS/4" + local_target, ""},
        {"!x = USERS", source + "<WORD>USERS PXCONS/1 PXCONS/5" + local_target, ""},
        {"!x = MACROS", source + "<WORD>MACROS PXCONS/1 PXCONS/6" + local_target, ""},
        {"!x = SESSIONS", source + "<WORD>SESSIONS PXCONS/1 PXCONS/10" + local_target, ""},
        {"!x = CURRENTSESSION", source + "<WORD>CURRENTSESSION PXCONS/1 PXCONS/11" + local_target, ""},
        {"!x = PROJECTS", source + "<WORD>PROJECTS PXCONS/1 PXCONS/12" + local_target, ""},
        {"!x = TERMINALMODE", source + "<WORD>TERMINALMODE PXCONS/1 PXCONS/13" + local_target, ""},
        {"!x = BANNER", source + "<WORD>BANNER PXCONS/1 PXCONS/14" + local_target, ""},
        {"!x = CURRENTPROJECT", source + "<WORD>CURRENTPROJECT PXCONS/1 PXCONS/15" + local_target, ""},
        {"!x = 1 NEQ 2", source + "NUM1 <WORD>NEQ NUM2 NXEQ/5" + local_target, ""},
        {"!x = 1 NE 2", source + "NUM1 <WORD>NE NUM2 NXEQ/5" + local_target, ""},
        {"!x = 1 GE 2", source + "NUM1 <WORD>GE NUM2 NXEQ/6" + local_target, ""},
        {"!x = 1 LE 2", source + "NUM1 <WORD>LE NUM2 NXEQ/7" + local_target, ""},
        {"!x = 1 GT 2", source + "NUM1 <WORD>GT NUM2 NXEQ/8" + local_target, ""},
        {"!x = 1 LT 2", source + "NUM1 <WORD>LT NUM2 NXEQ/9" + local_target, ""},
        {"!x = 1 BETWEEN 2 AND 3", source + "NUM1 <WORD>BETWEEN NUM2 <WORD>AND NUM3 NXEQ/10" + local_target, ""},
        {"!x = 1 SBETWEEN 2 AND 3", source + "NUM1 <WORD>SBETWEEN NUM2 <WORD>AND NUM3 NXEQ/11" + local_target, ""},
        {"!x = 1 EQ (2, 3)", source + "NUM1 <WORD>EQ <LPAREN> NXOARG/2 NUM2 NXOARG/3 <COMMA> NUM3 NXOARG/3 <RPAREN> "
                                     "NXEQ/12" + local_target, ""},
        // A bracket after EQ always opens a list, of one value too.
        {"!x = 1 EQ (2)", source + "NUM1 <WORD>EQ <LPAREN> NXOARG/2 NUM2 NXOARG/3 <RPAREN> NXEQ/12" + local_target, ""},
        {"!x = + 1", source + "<PLUS> NUM1 NXADD/13" + local_target, ""},
        {"!x = - 1", source + "<MINUS> NUM1 NXADD/14" + local_target, ""},
        {"!x = 1 + 2 - 3 & 4", source + "NUM1 <PLUS> NUM2 NXADD/15 <MINUS> NUM3 NXADD/16 <AMPERSND> NUM4 NXADD/19" +
                                      local_target, ""},
        {"!x = 1 * 2 / 3", source + "NUM1 <STAR> NUM2 NXMUL/17 <BAR> NUM3 NXMUL/18" + local_target, ""},
        {"!x = (1 + 2) * 3", source + "<LPAREN> NUM1 <PLUS> NUM2 NXADD/15 <RPAREN> <STAR> NUM3 NXMUL/17" + local_target,
         ""},
        {"!x = PI", source + "<WORD>PI NXCONS/4" + local_target, ""},
        {"!x = 'a'", source + "<TEXT>a NXCONS/5" + local_target, ""},
        {"!x = |a|", source + "<TEXT>a NXCONS/5" + local_target, ""},
        {"!x = MAX()", source + "<WORD>MAX <LPAREN> <RPAREN> NXARGS/1 NXFUNC/19" + local_target, ""},
        {"!x = MAX(1)", source + "<WORD>MAX <LPAREN> NUM1 NXARGS/2 <RPAREN> NXFUNC/19" + local_target, ""},
        {"!x =", "", "The command is not complete"},
        {"CALL !x()", "", "not recognised"},
    });
}

// Every step of NXOBJ and NXFUNC that the graphs record.
TEST_F(MacroGrammarTrace, OperandsAndFunctions) {
    const std::string source = "NXASGN/316542 NXASGN/10 ";
    const std::string local_target = " NXGORF/14 NXASGN/11 NXASGN/514849 <LOCALVAR>X NXOLDO/5 <EQUALS> NXGORF/14 NXASGN/4";
    // The same access has its own action by place: NXOBJ when a variable is read, NXOLDO when a
    // local is the target or a statement, NXOMEM after a constructed object. In all three, 7
    // follows an index, 8 a member name, 9 its argument list and 10 a member without one. In
    // "!x[1] = 2" the 2 is delivered before the index 1, because the value precedes the whole
    // target. A read operand closes with NXOBJ/17 after its last member.
    expect_macro_cases({
        {"!x = !a", source + "<LOCALVAR>A NXOBJ/5 NXOBJ/17" + local_target, ""},
        {"!x = !!a", source + "<GLOBVAR>A NXOBJ/1 NXOBJ/4 NXOBJ/12 NXOBJ/17" + local_target, ""},
        {"!x = !!f(1).b", source + "<GLOBVAR>F NXOBJ/1 <LPAREN> NUM1 NXARGS/2 <RPAREN> NXOBJ/2 NXOBJ/3 NXOBJ/13 "
                                 "<PTNAME>B NXOBJ/8 NXOBJ/10 NXOBJ/17" + local_target, ""},
        {"!x = _gadget", source + "<USCNAME>GADGET NXOBJ/6 NXOBJ/17" + local_target, ""},
        {"!x = !a[1]", source + "<LOCALVAR>A NXOBJ/5 <LBRACKET> NUM1 <RBRACKET> NXOBJ/7 NXOBJ/17" + local_target, ""},
        {"!x = !a.b", source + "<LOCALVAR>A NXOBJ/5 <PTNAME>B NXOBJ/8 NXOBJ/10 NXOBJ/17" + local_target, ""},
        {"!x = !a.m(1, 2)", source + "<LOCALVAR>A NXOBJ/5 <PTNAME>M NXOBJ/8 <LPAREN> NUM1 NXARGS/2 <COMMA> NUM2 "
                                    "NXARGS/3 <RPAREN> NXOBJ/9 NXOBJ/17" + local_target, ""},
        {"!x[1] = 2", source + "NUM2 NXGORF/14 NXASGN/11 NXASGN/514849 <LOCALVAR>X NXOLDO/5 <LBRACKET> NUM1 "
                              "<RBRACKET> NXOLDO/7 <EQUALS> NXGORF/14 NXASGN/4", ""},
        {"!x.m(1) = 2", source + "NUM2 NXGORF/14 NXASGN/11 NXASGN/514849 <LOCALVAR>X NXOLDO/5 <PTNAME>M NXOLDO/8 "
                                "<LPAREN> NUM1 NXARGS/2 <RPAREN> NXOLDO/9 <EQUALS> NXGORF/14 NXASGN/4", ""},
        {"!x.m(1)", "<LOCALVAR>X NXOLDO/5 <PTNAME>M NXOLDO/8 <LPAREN> NUM1 NXARGS/2 <RPAREN> NXOLDO/9 NXASGN/9", ""},
        {"!x", "<LOCALVAR>X NXOLDO/5 NXASGN/9", ""},
        {"!x.m = 2", source + "NUM2 NXGORF/14 NXASGN/11 NXASGN/514849 <LOCALVAR>X NXOLDO/5 <PTNAME>M NXOLDO/8 "
                             "NXOLDO/10 <EQUALS> NXGORF/14 NXASGN/4", ""},
        {"!x = SINE(1)", source + "<WORD>SINE <LPAREN> NUM1 NXARGS/2 <RPAREN> NXFUNC/1" + local_target, ""},
        {"!x = REAL('1')", source + "<WORD>REAL NXFUNC/17 <LPAREN> <TEXT>1 NXCONS/5 NXARGS/2 <RPAREN> NXFUNC/49" +
                                   local_target, ""},
        {"!x = OBJECT ARRAY()", source + "<WORD>OBJECT <WORD>ARRAY NXFUNC/48 <LPAREN> <RPAREN> NXARGS/1 NXFUNC/49" +
                                        local_target, ""},
        // A constructed object's members and method calls, as a variable's.
        {"!x = OBJECT ARRAY().SIZE()[1].m", source + "<WORD>OBJECT <WORD>ARRAY NXFUNC/48 <LPAREN> <RPAREN> NXARGS/1 "
                                                    "NXFUNC/49 <PTNAME>SIZE NXOMEM/8 <LPAREN> <RPAREN> NXARGS/1 "
                                                    "NXOMEM/9 <LBRACKET> NUM1 <RBRACKET> NXOMEM/7 <PTNAME>M NXOMEM/8 "
                                                    "NXOMEM/10 NXOMEM/17" +
                                                        local_target,
         ""},
        {"!x = DLENGTH('a')", source + "<WORD>DLENGTH <LPAREN> <TEXT>a NXCONS/5 NXARGS/2 <RPAREN> NXFUNC/31" +
                                      local_target, ""},
        {"!x = VLOGICAL('a')", source + "<WORD>VLOGICAL <LPAREN> <TEXT>a NXCONS/5 NXARGS/2 <RPAREN> NXFUNC/46" +
                                       local_target, ""},
    });
}

// Each built-in function's step, after its argument list.
TEST_F(MacroGrammarTrace, EveryFunctionNamesItsStep) {
    // The numbers 9, 17, 23 and 40 are absent because their words deliver steps in another order
    // and have a loop of their own below. Names are in capitals since each is used both in the
    // line and as the text of its <WORD> token.
    const std::vector<std::pair<std::string, int32_t>> functions = {
        {"SINE", 1},      {"COSINE", 2},   {"TANGENT", 3},    {"SQRT", 4},       {"ASIN", 5},    {"ACOS", 6},
        {"ATAN", 7},      {"ATANT", 8},    {"POWER", 10},     {"LOG", 11},       {"ALOG", 12},   {"ABS", 13},
        {"INT", 14},      {"NINT", 15},    {"LENGTH", 16},    {"MATCH", 18},     {"MAX", 19},    {"MIN", 20},
        {"AFTER", 21},    {"BEFORE", 22},  {"UPCASE", 24},    {"LOWCASE", 25},   {"SUBSTRING", 26},
        {"DEFINED", 28},  {"UNDEFINED", 29}, {"SIZE", 30},    {"DLENGTH", 31},   {"DMATCH", 32},
        {"DSUBSTRING", 33}, {"TRIM", 34},  {"MATCHWILD", 35}, {"WIDTH", 36},     {"PART", 37},   {"SET", 38},
        {"UNSET", 39},    {"EMPTY", 41},   {"OCCURS", 42},    {"REPLACE", 43},   {"VTEXT", 44},  {"VVALUE", 45},
        {"VLOGICAL", 46}, {"SPLIT", 47},
    };
    const std::string local_target = " NXGORF/14 NXASGN/11 NXASGN/514849 <LOCALVAR>X NXOLDO/5 <EQUALS> NXGORF/14 NXASGN/4";
    std::vector<TraceCase> cases;
    for (const auto& [name, step] : functions) {
        // Each function gets the single argument 1, POWER and REPLACE too: the case pins which
        // step follows the list, not how many arguments a function needs. SINE gives "<WORD>SINE
        // <LPAREN> NUM1 NXARGS/2 <RPAREN> NXFUNC/1" between the opening steps and the target.
        cases.push_back({"!x = " + name + "(1)", "NXASGN/316542 NXASGN/10 <WORD>" + name + " <LPAREN> NUM1 NXARGS/2 "
                                                   "<RPAREN> NXFUNC/" + std::to_string(step) + local_target, ""});
    }
    // These four words deliver their own step before the bracket and the common NXFUNC/49 after
    // it. REAL(1) gives NXFUNC/17, then the argument list, then NXFUNC/49. The list written in the
    // loop head lives until the loop ends, so the references into it hold.
    for (const auto& [name, step] : std::vector<std::pair<std::string, int32_t>>{
             {"BOOLEAN", 9}, {"REAL", 17}, {"STRING", 23}, {"ARRAY", 40}}) {
        cases.push_back({"!x = " + name + "(1)", "NXASGN/316542 NXASGN/10 <WORD>" + name + " NXFUNC/" +
                                                   std::to_string(step) + " <LPAREN> NUM1 NXARGS/2 <RPAREN> NXFUNC/49" +
                                                   local_target, ""});
    }
    // Both groups go in one call, so the grammar is compiled once for all the functions.
    expect_macro_cases(cases);
}

// NXEXP sets the value of a bracketed expression aside and takes it as the
// expression's result.
TEST_F(MacroGrammarTrace, ABracketedExpressionValue) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    // With NXEXP as the starting graph the line can be the bracketed expression alone, with no
    // assignment steps around it. The start is chosen before the grammar is installed.
    grammar.start_at("NXEXP");
    install(grammar);
    const TraceRun r = run("(1)");
    // The value and its closing bracket are delivered before the opening bracket, which is the
    // setting aside; NXEXP/1 then comes last. The comparison stops at the first <NEWLINE>, or
    // takes the whole trace if there is none. The number is written out because this test does not
    // go through expand, and its digit is already XDIGIT after the bracket.
    EXPECT_EQ(r.items.substr(0, r.items.find(" <NEWLINE>")),
              "NXEXP/316542 VAL/1 <XDIGIT>1 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 NXCONS/3 <RPAREN> NXEXP/514849 "
              "<LPAREN> NXEXP/1");
}

// The hidden conversion command of plant values: the FORMAT's step first,
// then the steps of its kind, the value's own phrase between them.
TEST_F(MacroGrammarTrace, TheConversionCommandTakesEveryKind) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    struct Case {
        std::string line;
        std::vector<std::string> steps;  // in order, among the items
    };
    // CXCNVS/1 comes first for each kind and a step of the kind comes last. Position, direction
    // and orientation share CXCNVS/2 and DOPE/1 and part only at 3, 4 and 5; an element reference
    // goes straight to 6, and an expression passes through EXPRG/1 to 9. The steps of the phrases
    // in between are left open.
    const std::vector<Case> cases = {
        {"VOSKCXCNVS POSITION E 100 WRT /Z1", {"CXCNVS/1", "CXCNVS/2", "DOPE/1", "CXCNVS/3"}},
        {"VOSKCXCNVS DIRECTION N 45 E", {"CXCNVS/1", "CXCNVS/2", "DOPE/1", "CXCNVS/4"}},
        {"VOSKCXCNVS ORIENTATION  Y IS N AND Z IS U", {"CXCNVS/1", "CXCNVS/2", "DOPE/1", "CXCNVS/5"}},
        {"VOSKCXCNVS DBREF /E2", {"CXCNVS/1", "CXCNVS/6"}},
        {"VOSKCXCNVS EXPRESSION (1 + 2)", {"CXCNVS/1", "EXPRG/1", "CXCNVS/9"}},
    };
    for (const Case& c : cases) {
        const TraceRun r = run(c.line);
        EXPECT_EQ(r.errors, "") << c.line;
        // The search place moves behind each step found, so the steps must appear in the listed
        // order, with anything between them. A step that occurs only earlier counts as missing.
        std::size_t at = 0;
        for (const std::string& step : c.steps) {
            const std::size_t found = r.items.find(step, at);
            EXPECT_NE(found, std::string::npos) << c.line << ": " << step << " in " << r.items;
            // After a miss the place stays where it was, so the remaining steps are still looked
            // for from there. Without the check npos would wrap round: npos + 8, for "CXCNVS/1",
            // is 7, and the search would start again near the front.
            if (found != std::string::npos) at = found + step.size();
        }
    }
    // The conversion must be the whole line: words left after a complete value give the same error
    // as after VOSKEVALBLCK.
    EXPECT_NE(run("VOSKCXCNVS POSITION E 100 NEW BOX").errors.find("(47,15)"), std::string::npos);
}

// Module notation inside macro expressions, its items as the scanner gives
// them (numbers written out): a p-point's value, an attribute read, an
// element, a position in the world, an attribute indexed, of an element and
// WRT one, a p-line's value.
TEST_F(MacroGrammarTrace, ModuleNotationReachesEveryStepOfItsAction) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    const std::string source = "NXASGN/316542 NXASGN/10 ";
    // Ends with <NEWLINE>, unlike the target strings of the earlier tests, because the traces here
    // are compared directly and nothing adds the token.
    const std::string target = " NXGORF/14 NXASGN/11 NXASGN/514849 <LOCALVAR>X NXOLDO/5 <EQUALS> NXGORF/14 NXASGN/4 "
                               "<NEWLINE>";
    // A number used as an index, without its last step; the case adds NXCONS/3 itself. The NUM
    // shorthand would not serve all the cases, since the 2 of PPOS ends in INT/9 and the 100 of a
    // position in EXPRR/5.
    const std::string two = "VAL/1 <XDIGIT>2 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11";
    // A p-point, an attribute and a p-line enter through CXCONS/9, 1 and 10 and then share 8 and
    // 4, while an element ends in CXCONS/7 and a position in CXCONS/6. For LEVE[2] OF /E1 WRT /Z1
    // the index adds CXCONS/2 after its bracket, OF adds 3 after the element, and WRT adds 5 after
    // the 4 that closes the plain read.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"!x = PPOS 2 OF /EL2", "CXPPOI/1 <WORD>PPOS VAL/1 <XDIGIT>2 VAL/5 VAL/8 INT/9 CXPPID/6 CXPPID/8 CXPPID/13 <WORD>OF "
                                "GID/1 <NAME>/EL2 ID/2 GID/2 CXPPID/10 CXPPOI/2 CXCONS/9 CXCONS/8 CXCONS/4"},
        {"!x = XLEN", "ATQNUM/1 <ANYATT>810996 ATQNUM/2 CXCONS/1 CXCONS/8 CXCONS/4"},
        {"!x = /E1", "GID/1 <NAME>/E1 ID/2 GID/2 CXCONS/7"},
        {"!x = E 100 WRT /Z1", "DOPTPS/1 DOPBAS/1 <WORD>E DOPAX/1 EXPRR/1 VAL/1 <XDIGIT>100 VAL/5 VAL/8 VLEXUN/1 "
                               "VLEXUN/2 VLEXUN/11 EXPRR/5 DOPBAS/2 <WORD>WRT GID/1 <NAME>/Z1 ID/2 GID/2 DOPWRP/2 "
                               "DOPFRM/1 DOPBAS/4 DOPTPS/3 CXCONS/6"},
        {"!x = LEVE[2] OF /E1 WRT /Z1", "ATQNUM/1 <ANYATT>646041 ATQNUM/2 CXCONS/1 CXCONS/8 <LBRACKET> " + two +
                                            " NXCONS/3 <RBRACKET> CXCONS/2 <WORD>OF GID/1 <NAME>/E1 ID/2 GID/2 "
                                            "CXCONS/3 CXCONS/4 <WORD>WRT GID/1 <NAME>/Z1 ID/2 GID/2 CXCONS/5"},
        {"!x = PPLINE TOS OF /B1", "PLINE/1 <WORD>PPLINE <WORD>TOS PLNID/1 <WORD>OF GID/1 <NAME>/B1 ID/2 GID/2 "
                                   "PLNID/2 PLINE/2 CXCONS/10 CXCONS/8 CXCONS/4"},
    };
    for (const auto& [line, items] : cases) {
        const TraceRun r = run(line);
        std::string got = r.items;
        // The digit tokens are levelled as in expect_macro_cases, which this test does not use.
        for (std::size_t at = got.find("<SDIGIT>"); at != std::string::npos; at = got.find("<SDIGIT>", at)) {
            got.replace(at, 8, "<XDIGIT>");
        }
        EXPECT_EQ(got, source + items + target) << line;
        EXPECT_EQ(r.errors, "") << line;
    }
}

}  // namespace
}  // namespace krv::testing
namespace krv::testing {
namespace {

// CONVERT: each target, written after its number, is delivered first from a
// list of its own, the later one first, so that the CONVERT stack holds
// them in the order the numbers take them; a unit's power follows it.
TEST_F(MacroGrammarTrace, ConversionsDeliverTheirTargetsBeforeTheirNumbers) {
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    // What follows a target's variable: the two steps of an ordinary operand read, then those of
    // PXCONV that finish this target's list.
    const std::string target = "NXOBJ/5 NXOBJ/17 PXCONV/1 PXCONV/514849 ";
    const std::string start = "<WORD>CONVERT <LPAREN> PXCNVS/1 PXCNVS/2 PXRLGR/1 ";
    // Nothing stands between the comma and the bracket, because the target written there was
    // already delivered ahead of the line.
    const std::string end = "<COMMA> <RPAREN> PXCNVD/3 PXCONV/2 ";
    // Two conversions in one line show the order that a single one could not. Their numbers also
    // cover two forms: a unit with a power, and a whole number with a fraction and an inch sign.
    const TraceRun r = run("!x = CONVERT(2M2, !f) + CONVERT(3 1/2\", !g)");
    EXPECT_EQ(r.errors, "");
    // The trace opens with !g and then !f, the reverse of the line, so !f lies on top of the stack
    // when 2M2 is read and !g remains for 3 1/2". Only then come the assignment's opening steps.
    // In 2M2 the second 2 is the power and gives PXCVPW/3 after the unit's PXCVLN/12. NXADD/15
    // follows the second conversion, as for plain numbers.
    EXPECT_EQ(r.items, "PXCONV/316542 <LOCALVAR>G " + target + "PXCONV/316542 <LOCALVAR>F " + target +
                           "NXASGN/316542 NXASGN/10 " + start + "<XDIGIT>2 PXRLGR/5 PXRLGR/22 <WORD>M PXCVLN/12 "
                           "<XDIGIT>2 PXCVPW/3 " + end + "<PLUS> " + start +
                           "<XDIGIT>3 PXRLGR/5 PXRLGR/22 <SFRACT>1,2 PXRLGR/6 <DQUOTE> PXRLGR/10 " + end +
                           "NXADD/15 NXGORF/14 NXASGN/11 NXASGN/514849 <LOCALVAR>X NXOLDO/5 <EQUALS> NXGORF/14 "
                           "NXASGN/4 <NEWLINE>");
    // A target is an operand of the expression, the number one of the forms
    // with units.
    EXPECT_NE(run("!x = CONVERT(2M)").errors.find("(47,"), std::string::npos);
    // The order of the two arguments is fixed, number first and target second. Only the start
    // "(47," of the message is checked, so the number after the comma is left open.
    EXPECT_NE(run("!x = CONVERT(!f, 2M)").errors.find("(47,"), std::string::npos);
}

}  // namespace
}  // namespace krv::testing
