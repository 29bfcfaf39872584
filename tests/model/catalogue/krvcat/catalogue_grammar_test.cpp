// The catalogue definition commands through the main grammar: each line's
// decoded list pinned by the trace harness, then lines run through the
// module's dispatcher into the definition record.
#include <gtest/gtest.h>

#include <cstdio>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "command_trace.h"
#include "tests/model/catalogue/catalogue_resets.h"
#include "model/catalogue/catalogue_definitions.h"
#include "module/current_element.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Adds nothing to its base. It gives the trace tests and the derived CatalogueActions one common
// fixture under separate suite names.
class CatalogueGrammar : public TypeWordTraceTest {};

// In the traces, NAME/number is an action and the angle-bracketed items are the tokens read, in
// the order they occur. Modifiers act as soon as they are read, but a family word acts only after
// its number: in "- TWICE DESIGN PARAM 5", ARG/12, ARG/9 and ARG/13 come first and ARG/1 closes
// the argument. A parameter number passes through INT/9; a plain value such as 12.34 skips it and
// ends in ARG/7.
TEST_F(CatalogueGrammar, ArgumentsOfCatalogueValues) {
    expect_main_grammar_cases("ARG", {
        {"PARAM 5", "ARG/8 <WORD>PARAM VAL/1 <SDIGIT>5 VAL/5 VAL/8 INT/9 ARG/1", ""},
        {"- TWICE DESIGN PARAM 5", "ARG/8 <MINUS> SIGN/2 ARG/12 <WORD>TWICE ARG/9 <WORD>DESIGN ARG/13 <WORD>PARAM VAL/1 <SDIGIT>5 VAL/5 VAL/8 INT/9 ARG/1", ""},
        {"IPARAM 3", "ARG/8 <WORD>IPARAM VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 ARG/6", ""},
        {"APARAM 2", "ARG/8 <WORD>APARAM VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 ARG/10", ""},
        {"DESIGN OPARAM 4", "ARG/8 <WORD>DESIGN ARG/13 <WORD>OPARAM VAL/1 <SDIGIT>4 VAL/5 VAL/8 INT/9 ARG/11", ""},
        {"DDRADIUS", "ARG/8 <WORD>DDRADIUS ARG/3", ""},
        {"DDANGLE", "ARG/8 <WORD>DDANGLE ARG/4", ""},
        {"DDHEIGHT", "ARG/8 <WORD>DDHEIGHT ARG/5", ""},
        {"12.34", "ARG/8 VAL/1 <XDIGIT>12 VAL/5 <XPOINT> <XDIGIT>34 VAL/7 VAL/8 ARG/7", ""},
        {"TWICE APARAM 1", "ARG/8 <WORD>TWICE ARG/9 <WORD>APARAM VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 ARG/10", ""},
    });
}

// A leading number is read before the grammar can tell a value from a factor, so "12.5" and "2
// TIMES PARAM 3" both reach PARAM/2. The next word decides: TIMES goes on to an argument and
// PARAM/9, otherwise PARAM/10 follows. Two-operand words fire their own action before the
// operands, which are then closed by PARAM/11 and PARAM/12. Each of these paths ends in PARAM/13.
TEST_F(CatalogueGrammar, DimensionsWithAndWithoutFactors) {
    expect_main_grammar_cases("PARAM", {
        {"12.5", "PARAM/1 VAL/1 <XDIGIT>12 VAL/5 <XPOINT> <XDIGIT>5 VAL/7 VAL/8 PARAM/2 PARAM/10 PARAM/13", ""},
        {"2 TIMES PARAM 3", "PARAM/1 VAL/1 <XDIGIT>2 VAL/5 VAL/8 PARAM/2 <WORD>TIMES ARG/8 <WORD>PARAM VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 ARG/1 PARAM/3 PARAM/9 PARAM/13", ""},
        {"SUM PARAM 1 DESIGN PARAM 2", "PARAM/1 <WORD>SUM PARAM/3 PARAM/8 ARG/8 <WORD>PARAM VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 ARG/1 PARAM/11 ARG/8 <WORD>DESIGN ARG/13 <WORD>PARAM VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 ARG/1 PARAM/12 PARAM/13", ""},
        {"TANF PARAM 3 DDANGLE", "PARAM/1 <WORD>TANF PARAM/3 PARAM/4 ARG/8 <WORD>PARAM VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 ARG/1 PARAM/11 ARG/8 <WORD>DDANGLE ARG/4 PARAM/12 PARAM/13", ""},
        {"SINF PARAM 1 PARAM 2", "PARAM/1 <WORD>SINF PARAM/3 PARAM/5 ARG/8 <WORD>PARAM VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 ARG/1 PARAM/11 ARG/8 <WORD>PARAM VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 ARG/1 PARAM/12 PARAM/13", ""},
        {"COSF PARAM 1 PARAM 2", "PARAM/1 <WORD>COSF PARAM/3 PARAM/6 ARG/8 <WORD>PARAM VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 ARG/1 PARAM/11 ARG/8 <WORD>PARAM VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 ARG/1 PARAM/12 PARAM/13", ""},
        {"DIFFERENCE PARAM 1 PARAM 2", "PARAM/1 <WORD>DIFFERENCE PARAM/3 PARAM/7 ARG/8 <WORD>PARAM VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 ARG/1 PARAM/11 ARG/8 <WORD>PARAM VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 ARG/1 PARAM/12 PARAM/13", ""},
        {"MULT PARAM 1 2", "PARAM/1 <WORD>MULT PARAM/3 PARAM/14 ARG/8 <WORD>PARAM VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 ARG/1 PARAM/11 ARG/8 VAL/1 <SDIGIT>2 VAL/5 VAL/8 ARG/7 PARAM/12 PARAM/13", ""},
        {"DIV PARAM 1 2", "PARAM/1 <WORD>DIV PARAM/3 PARAM/15 ARG/8 <WORD>PARAM VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 ARG/1 PARAM/11 ARG/8 VAL/1 <SDIGIT>2 VAL/5 VAL/8 ARG/7 PARAM/12 PARAM/13", ""},
        {"PARAM 3", "PARAM/1 ARG/8 <WORD>PARAM VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 ARG/1 PARAM/3 PARAM/9 PARAM/13", ""},
    });
}

// AXIS/7 closes an axis that stands alone, and AXIS/8 closes a pair once its second axis is read.
// In between, a literal angle fires AXIS/5 and a parameter AXIS/6. "X 45 X" parses like any other
// pair: the grammar does not compare the two axes, and it is the action that refuses them.
TEST_F(CatalogueGrammar, AxesPpointsAndDirectionsBetweenAxes) {
    expect_main_grammar_cases("AXIS", {
        {"S", "AXIS/1 <WORD>S AXIS/3 AXIS/7", ""},
        {"- S", "AXIS/1 <MINUS> SIGN/2 AXIS/2 <WORD>S AXIS/3 AXIS/7", ""},
        {"PPOINT 3", "AXIS/1 <WORD>PPOINT VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 AXIS/4", ""},
        {"- PPOINT 3", "AXIS/1 <MINUS> SIGN/2 AXIS/2 <WORD>PPOINT VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 AXIS/4", ""},
        {"X 45 Y", "AXIS/1 <WORD>X AXIS/3 VAL/1 <SDIGIT>45 VAL/5 VAL/8 AXIS/5 <WORD>Y AXIS/8", ""},
        {"X PARAM 3 Z", "AXIS/1 <WORD>X AXIS/3 ARG/8 <WORD>PARAM VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 ARG/1 AXIS/6 <WORD>Z AXIS/8", ""},
        {"X 45 X", "AXIS/1 <WORD>X AXIS/3 VAL/1 <SDIGIT>45 VAL/5 VAL/8 AXIS/5 <WORD>X AXIS/8", ""},
    });
}

// Whole command lines, so unlike the subgraph cases above these traces run up to <NEWLINE>.
// FORMU/3 fires only after the last formula token, which is where a formula can be completed. In
// DESIGN DATA, USDAT/8 opens each parameter entry; when DESIGN comes first it has already fired
// there, so the family word after it adds only its own action. The entry then takes its number at
// USDAT/14 and ends in a value at USDAT/15 or in DELETE at USDAT/20.
TEST_F(CatalogueGrammar, CommandsFromTheRoot) {
    expect_main_grammar_cases("", {
        {"PLAXIS X", "<WORD>PLAXIS PLAXI/1 PLAXI/8 <WORD>X PLAXI/3 PLAXI/7 PLAXI/10 <NEWLINE>", ""},
        {"PLAXIS - Y 30 Z", "<WORD>PLAXIS PLAXI/1 PLAXI/8 <MINUS> SIGN/2 PLAXI/2 <WORD>Y PLAXI/3 VAL/1 <SDIGIT>30 VAL/5 VAL/8 PLAXI/4 <WORD>Z PLAXI/6 PLAXI/10 <NEWLINE>", ""},
        {"PLAXIS X PARAM 2 Y", "<WORD>PLAXIS PLAXI/1 PLAXI/8 <WORD>X PLAXI/3 ARG/8 <WORD>PARAM VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 ARG/1 PLAXI/5 <WORD>Y PLAXI/6 PLAXI/10 <NEWLINE>", ""},
        {"PLAXIS BWD", "<WORD>PLAXIS PLAXI/1 PLAXI/8 <WORD>BWD PLAXI/9 PLAXI/10 <NEWLINE>", ""},
        {"FORMULA CLEAR", "<WORD>FORMULA <WORD>CLEAR FORMU/1 <NEWLINE>", ""},
        {"FORMULA 3 GIVEN 1 1.5 MULT", "<WORD>FORMULA VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 FORMU/2 <WORD>GIVEN VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 FORMU/4 VAL/1 <SDIGIT>1 VAL/5 <XPOINT> <XDIGIT>5 VAL/7 VAL/8 FORMU/6 <WORD>MULT FORMU/10 FORMU/3 <NEWLINE>", ""},
        {"FORMULA 4 PARAM 1 PI SUM DIFFERENCE DIV SINF COSF TANF POWER SWAP ROTATE DUP", "<WORD>FORMULA VAL/1 <SDIGIT>4 VAL/5 VAL/8 INT/9 FORMU/2 <WORD>PARAM VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 FORMU/5 <WORD>PI FORMU/7 <WORD>SUM FORMU/8 <WORD>DIFFERENCE FORMU/9 <WORD>DIV FORMU/11 <WORD>SINF FORMU/12 <WORD>COSF FORMU/13 <WORD>TANF FORMU/14 <WORD>POWER FORMU/15 <WORD>SWAP FORMU/16 <WORD>ROTATE FORMU/18 <WORD>DUP FORMU/19 FORMU/3 <NEWLINE>", ""},
        {"Q CATALOGUE GIVEN", "<WORD>Q QUERY/1 <WORD>CATALOGUE <WORD>GIVEN QCAT/4 QCAT/6 QUERY/2 <NEWLINE>", ""},
        {"Q CATALOGUE STORE 2", "<WORD>Q QUERY/1 <WORD>CATALOGUE <WORD>STORE QCAT/5 VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 QCAT/2 QUERY/2 <NEWLINE>", ""},
        {"Q CATALOGUE FORMULA 3", "<WORD>Q QUERY/1 <WORD>CATALOGUE <WORD>FORMULA VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 QCAT/7 QUERY/2 <NEWLINE>", ""},
        {"Q CATALOGUE FORMULA", "<WORD>Q QUERY/1 <WORD>CATALOGUE <WORD>FORMULA QCAT/8 QUERY/2 <NEWLINE>", ""},
        {"Q DESIGN DATA", "<WORD>Q QUERY/1 <WORD>DESIGN <WORD>DATA QKRVD/1 QUERY/2 <NEWLINE>", ""},
        {"Q DESIGN DATA BORE", "<WORD>Q QUERY/1 <WORD>DESIGN <WORD>DATA <WORD>BORE QKRVD/2 QUERY/2 <NEWLINE>", ""},
        {"Q DESIGN DATA SBORE", "<WORD>Q QUERY/1 <WORD>DESIGN <WORD>DATA <WORD>SBORE QKRVD/3 QUERY/2 <NEWLINE>", ""},
        {"Q DESIGN DATA VALUE", "<WORD>Q QUERY/1 <WORD>DESIGN <WORD>DATA <WORD>VALUE QKRVD/4 QUERY/2 <NEWLINE>", ""},
        {"Q DESIGN DATA ANGLE", "<WORD>Q QUERY/1 <WORD>DESIGN <WORD>DATA <WORD>ANGLE QKRVD/5 QUERY/2 <NEWLINE>", ""},
        {"Q DESIGN DATA HEIGHT", "<WORD>Q QUERY/1 <WORD>DESIGN <WORD>DATA <WORD>HEIGHT QKRVD/6 QUERY/2 <NEWLINE>", ""},
        {"Q DESIGN DATA RADIUS", "<WORD>Q QUERY/1 <WORD>DESIGN <WORD>DATA <WORD>RADIUS QKRVD/7 QUERY/2 <NEWLINE>", ""},
        {"Q DESIGN DATA PARAM", "<WORD>Q QUERY/1 <WORD>DESIGN <WORD>DATA <WORD>PARAM QKRVD/8 QUERY/2 <NEWLINE>", ""},
        {"Q DESIGN DATA IPARAM", "<WORD>Q QUERY/1 <WORD>DESIGN <WORD>DATA <WORD>IPARAM QKRVD/9 QUERY/2 <NEWLINE>", ""},
        {"Q DESIGN DATA APARAM", "<WORD>Q QUERY/1 <WORD>DESIGN <WORD>DATA <WORD>APARAM QKRVD/10 QUERY/2 <NEWLINE>", ""},
        {"Q DESIGN DATA OPARAM", "<WORD>Q QUERY/1 <WORD>DESIGN <WORD>DATA <WORD>OPARAM QKRVD/11 QUERY/2 <NEWLINE>", ""},
        {"Q DESIGN DATA TRIPLES", "<WORD>Q QUERY/1 <WORD>DESIGN <WORD>DATA <WORD>TRIPLES QKRVD/12 QUERY/2 <NEWLINE>", ""},
        {"Q DESIGN DATA ALL", "<WORD>Q QUERY/1 <WORD>DESIGN <WORD>DATA <WORD>ALL QKRVD/13 QUERY/2 <NEWLINE>", ""},
        {"Q DESIGN DATA SPEC", "<WORD>Q QUERY/1 <WORD>DESIGN <WORD>DATA <WORD>SPEC QKRVD/14 QUERY/2 <NEWLINE>", ""},
        {"Q DESIGN DATA SELECTED", "<WORD>Q QUERY/1 <WORD>DESIGN <WORD>DATA <WORD>SELECTED QKRVD/15 QUERY/2 <NEWLINE>", ""},
        {"DESIGN DATA RESET", "<WORD>DESIGN <WORD>DATA <WORD>RESET USDAT/19 <NEWLINE>", ""},
        {"DESIGN DATA SPEC /A1 BORE 50 SBORE 80 ANGLE 45 HEIGHT 10 RADIUS 20 VALUE 3", "<WORD>DESIGN <WORD>DATA <WORD>SPEC GID/1 <NAME>/A1 ID/2 GID/2 USDAT/1 <WORD>BORE VAL/1 <SDIGIT>50 VAL/5 VAL/8 USDAT/2 <WORD>SBORE EXPRR/1 VAL/1 <SDIGIT>80 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 USDAT/3 <WORD>ANGLE VAL/1 <SDIGIT>45 VAL/5 VAL/8 USDAT/4 <WORD>HEIGHT EXPRR/1 VAL/1 <SDIGIT>10 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 USDAT/5 <WORD>RADIUS EXPRR/1 VAL/1 <SDIGIT>20 VAL/5 VAL/8 VLEXUN/1 VLEXUN/2 VLEXUN/11 EXPRR/5 USDAT/6 <WORD>VALUE VAL/1 <SDIGIT>3 VAL/5 VAL/8 USDAT/7 <NEWLINE>", ""},
        {"DESIGN DATA PARAM 3 50 DESIGN PARAM 2 1 IPARAM 1 2 APARAM 4 DELETE DESIGN APARAM 1 1", "<WORD>DESIGN <WORD>DATA <WORD>PARAM USDAT/8 VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 USDAT/14 VAL/1 <SDIGIT>50 VAL/5 VAL/8 USDAT/15 <WORD>DESIGN USDAT/8 USDAT/9 <WORD>PARAM VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 USDAT/14 VAL/1 <SDIGIT>1 VAL/5 VAL/8 USDAT/15 <WORD>IPARAM USDAT/8 USDAT/10 VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 USDAT/14 VAL/1 <SDIGIT>2 VAL/5 VAL/8 USDAT/15 <WORD>APARAM USDAT/8 USDAT/12 VAL/1 <SDIGIT>4 VAL/5 VAL/8 INT/9 USDAT/14 <WORD>DELETE USDAT/20 <WORD>DESIGN USDAT/8 USDAT/9 <WORD>APARAM USDAT/12 VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 USDAT/14 VAL/1 <SDIGIT>1 VAL/5 VAL/8 USDAT/15 <NEWLINE>", ""},
        {"DESIGN DATA OPARAM 1 1 DESIGN OPARAM 2 2", "<WORD>DESIGN <WORD>DATA <WORD>OPARAM USDAT/8 USDAT/13 VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 USDAT/14 VAL/1 <SDIGIT>1 VAL/5 VAL/8 USDAT/15 <WORD>DESIGN USDAT/8 USDAT/9 <WORD>OPARAM USDAT/13 VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 USDAT/14 VAL/1 <SDIGIT>2 VAL/5 VAL/8 USDAT/15 <NEWLINE>", ""},
        {"CATDRAW /C-TUBE-50", "<WORD>CATDRAW GID/1 <NAME>/C-TUBE-50 ID/2 GID/2 KRVCA/1 <NEWLINE>", ""},
        {"CATDRAW REFRESH", "<WORD>CATDRAW <WORD>REFRESH KRVCA/2 <NEWLINE>", ""},
    });
}

// The same graphs with the module's own actions behind them.
class CatalogueActions : public CatalogueGrammar {
protected:
    // Has to run before the first line() of a test. It clears the definition record once, so lines
    // run later in the same test build on what earlier ones left behind. An empty graph name
    // leaves the grammar at its root, for whole commands. The return type stays void because
    // ASSERT_TRUE can only be used in a void function.
    void start(std::string_view graph) {
        reset_catalogue_definitions();
        grammar_ = std::make_unique<TraceGrammar>(TraceGrammar::from_file(KRV_MAIN_GRAMMAR));
        ASSERT_TRUE(grammar_->compiled());
        if (!graph.empty()) grammar_->start_at(graph);
        install(*grammar_);
        dispatch_through_module(true);
    }
    // Runs even after a failed assertion, so neither the module dispatch nor the definitions leak
    // into the next test. The base TearDown is called explicitly because this override replaces
    // it.
    void TearDown() override {
        dispatch_through_module(false);
        reset_catalogue_definitions();
        CatalogueGrammar::TearDown();
    }
    // The line's errors, "" when it raised none.
    std::string line(std::string_view text) {
        // The newline ends the command, as the <NEWLINE> in the root traces shows. The return
        // value is dropped; tests judge a line by its error text and by the record it leaves.
        std::string errors;
        static_cast<void>(run_commands(std::string(text) + "\n", errors));
        return errors;
    }
    // Held by the fixture because install() is given a reference, and the grammar has to outlive
    // the start() call that created it.
    std::unique_ptr<TraceGrammar> grammar_;
};

struct CodeCase {
    std::string line;
    // Expected in the record after the line has run, which for a refused line is the code of an
    // earlier case.
    int32_t code;
    std::string error;  // a part of the error, "" for none
};

TEST_F(CatalogueActions, ArgumentCodesCarryFamilyTwiceAndSign) {
    start("ARG");
    const std::vector<CodeCase> cases = {
        {"- TWICE DESIGN PARAM 5", 1555, ""}, {"PARAM 5", 5, ""},          {"IPARAM 3", 103, ""},
        {"TWICE IPARAM 3", 603, ""},          {"- IPARAM 3", 1103, ""},    {"DESIGN APARAM 2", 252, ""},
        {"TWICE OPARAM 4", 804, ""},          {"DDRADIUS", -3, ""},         {"DDHEIGHT", -5, ""},
        {"12.34", -123, ""},
        // Refusals keep the code before them.
        {"0.5", -123, "(16,19)"},             {"PARAM 50", -123, "(16,13)"}, {"IPARAM 0", -123, "(16,13)"},
    };
    // The order of the cases matters: the three refusals expect -123 only because 12.34 is the
    // last accepted line before them.
    for (const CodeCase& c : cases) {
        const std::string errors = line(c.line);
        EXPECT_EQ(catalogue_definitions().argument, c.code) << c.line;
        if (c.error.empty()) {
            EXPECT_EQ(errors, "") << c.line;
        } else {
            EXPECT_NE(errors.find(c.error), std::string::npos) << c.line << ": " << errors;
        }
    }
}

// An item is four words: the factor times 40, the operation, and two argument codes in the form
// checked above. "0.5 TIMES SUM PARAM 1 DESIGN PARAM 2" gives 0.5 * 40 = 20, 4 for SUM, 1, and 50
// + 2 = 52. A single argument has operation 1 and leaves the last word 0.
TEST_F(CatalogueActions, DimensionsScaleByFortyAndHandTheItemOn) {
    start("PARAM");
    struct Case {
        std::string line;
        std::array<int32_t, 4> item;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"PARAM 3", {40, 1, 3, 0}, ""},
        {"2 TIMES PARAM 3", {80, 1, 3, 0}, ""},
        {"0.5 TIMES SUM PARAM 1 DESIGN PARAM 2", {20, 4, 1, 52}, ""},
        {"12.5", {40, 1, -125, 0}, ""},
        {"0", {0, 1, 0, 0}, ""},
        {"TANF PARAM 3 DDANGLE", {40, 2, 3, -4}, ""},
        // A scale beyond a word's range falls back to 40 and the command goes on.
        {"1000 TIMES PARAM 1", {40, 1, 1, 0}, "(16,3)"},
    };
    for (const Case& c : cases) {
        const std::string errors = line(c.line);
        EXPECT_EQ(catalogue_definitions().item, c.item) << c.line;
        // The copy handed on must match the item built, also in the fallback case, where the line
        // reports an error but still completes.
        EXPECT_EQ(catalogue_definitions().item_for_setting, c.item) << c.line;
        EXPECT_EQ(c.error.empty() ? errors == "" : errors.find(c.error) != std::string::npos, true)
            << c.line << ": " << errors;
    }
}

// A lone axis has kind 1, or 2 when negative, with value 1 to 3 for X, Y, Z; S is already
// negative, so "- S" returns to kind 1. A p-point has kind 3, and a minus adds 1000 to its number.
// For a pair, the kind's two digits are the axes, with 6 for D. A negative kind means a literal
// angle in hundredths of a degree, so "X 45 Y" is -12 and 4500; a positive kind means the value is
// a parameter number.
TEST_F(CatalogueActions, AxesAndDirectionsBetweenThem) {
    start("AXIS");
    struct Case {
        std::string line;
        int32_t kind;
        int32_t value;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"S", 2, 2, ""},  // (0, -1, 0) is axis 5
        {"- S", 1, 2, ""},
        {"X", 1, 1, ""},
        {"- Z", 2, 3, ""},
        {"PPOINT 3", 3, 3, ""},
        {"- PPOINT 3", 3, 1003, ""},
        {"X 45 Y", -12, 4500, ""},
        {"X 200 N", -12, 2000, ""},
        {"X -30 D", -16, -3000, ""},
        {"X PARAM 3 Z", 13, 3, ""},
        {"X 45 X", 13, 4500, "(16,6)"},
    };
    // The last case depends on the one before it. "X 45 X" has stored its angle, 4500, by the time
    // the second axis is refused, while the kind is still the 13 left by "X PARAM 3 Z".
    for (const Case& c : cases) {
        const std::string errors = line(c.line);
        EXPECT_EQ(catalogue_definitions().axis_kind, c.kind) << c.line;
        EXPECT_EQ(catalogue_definitions().axis_value, c.value) << c.line;
        EXPECT_EQ(c.error.empty() ? errors == "" : errors.find(c.error) != std::string::npos, true)
            << c.line << ": " << errors;
    }
}

// The store counts from 1: word 0 is skipped, and next is the index of the end marker -1000, which
// is included. After a clear the result is therefore that one word.
std::vector<int32_t> store_words() {
    const CatalogueDefinitionRecord& record = catalogue_definitions();
    return {record.store.begin() + 1, record.store.begin() + record.next + 1};
}

// Each stored record starts with minus the count of words that follow it, then the formula number
// and its tokens. "FORMULA 2 GIVEN 2" is -3, 2, 1, 2, where 1, 2 is GIVEN 2. In formula 3, the
// words 3, 2 stand for the constant 1.5 and 7 for MULT; that 2 is not the constant's value, as the
// result 75 shows.
TEST_F(CatalogueActions, FormulasAreReplacedWholeAndEvaluatedIntoTheParameters) {
    start("");
    EXPECT_EQ(line("FORMULA CLEAR"), "");
    EXPECT_EQ(store_words(), (std::vector<int32_t>{-1000}));
    EXPECT_EQ(line("FORMULA 2 GIVEN 2"), "");
    EXPECT_EQ(line("FORMULA 3 GIVEN 1 2 MULT"), "");
    EXPECT_EQ(line("FORMULA 3 GIVEN 1 1.5 MULT"), "");
    // The second definition of 3 replaces the first; the store stays one run.
    EXPECT_EQ(store_words(), (std::vector<int32_t>{-3, 2, 1, 2, -6, 3, 1, 1, 3, 2, 7, -1000}));
    CatalogueDefinitionRecord& record = catalogue_definitions();
    // PARSET works on this shared record, so the inputs must be in place before the call. GIVEN 1
    // is given[0].
    record.given = {};
    record.given[0] = 50.0F;
    record.given[1] = 60.3F;
    record.given_count = 2;
    PARSET();
    // Three parameters come from two given values because the highest formula number is 3.
    // Parameter 1 has no formula and takes the given 50; parameter 3 is 50 * 1.5 = 75.
    EXPECT_EQ(record.parameter_count, 3);
    EXPECT_FLOAT_EQ(record.parameters[0], 50.0F);
    EXPECT_FLOAT_EQ(record.parameters[1], 60.3F);
    EXPECT_FLOAT_EQ(record.parameters[2], 75.0F);
    // A division by a constant 0 gives 0 and its message; a token list that
    // leaves two values is refused the same way.
    EXPECT_EQ(line("FORMULA 4 GIVEN 1 0 DIV"), "");
    // Both definitions are accepted without a message; the faults only show when PARSET evaluates
    // them.
    EXPECT_EQ(line("FORMULA 5 GIVEN 1 GIVEN 2"), "");
    PARSET();
    EXPECT_FLOAT_EQ(record.parameters[3], 0.0F);
    EXPECT_FLOAT_EQ(record.parameters[4], 0.0F);
    // PARSET was called directly and not through line(), so its messages have to be collected
    // here.
    const std::string errors = reported_lines();
    EXPECT_NE(errors.find("(16,16)"), std::string::npos) << errors;
    EXPECT_NE(errors.find("(16,15)"), std::string::npos) << errors;
}

// Refusing a formula must not leave a half-written record behind: the words before and after, end
// marker included, have to be identical.
TEST_F(CatalogueActions, AFormulaThatDoesNotFitLeavesTheEarlierRecordsWhole) {
    start("");
    EXPECT_EQ(line("FORMULA CLEAR"), "");
    EXPECT_EQ(line("FORMULA 1 GIVEN 1"), "");
    const std::vector<int32_t> before = store_words();
    std::string tokens;
    for (int i = 0; i < 200; ++i) tokens += " PI";
    const std::string errors = line("FORMULA 2" + tokens);
    EXPECT_NE(errors.find("(16,7)"), std::string::npos) << errors;
    EXPECT_EQ(store_words(), before);
    // The store takes formulas again afterwards; one that just fits (its end
    // marker in the last word) is kept.
    std::string fits;
    // Of 200 words, formula 1 takes 4, and 3 more go to the new record's count, its number and the
    // end marker. That leaves 193 for PI, at one word each.
    for (int i = 0; i < 200 - 4 - 3; ++i) fits += " PI";
    EXPECT_EQ(line("FORMULA 2" + fits), "");
    EXPECT_EQ(catalogue_definitions().next, 200);
    int32_t index = 0;
    EXPECT_TRUE(LGTFOR(2, index, catalogue_definitions().store, catalogue_definitions().next));
    // Formula 1 fills words 1 to 4, so the record of formula 2 starts at word 5.
    EXPECT_EQ(index, 5);
}

// The pair uses the same coding as the axis kind and value: "Y 30 Z" is -23 with 3000, and "X
// PARAM 2 Y" is 12 with 2. For BWD a minus negates the code and leaves the value alone.
TEST_F(CatalogueActions, PlineAxisPairsAndTheRefusedSectionType) {
    start("");
    struct Case {
        std::string line;
        int32_t code;
        int32_t value;
    };
    // The pair is built whatever the write makes of it afterwards (no
    // element is current here).
    const std::vector<Case> cases = {
        {"PLAXIS X", 1, 1},           {"PLAXIS - X", 2, 1},        {"PLAXIS D", 2, 3},
        {"PLAXIS Y 30 Z", -23, 3000}, {"PLAXIS X PARAM 2 Y", 12, 2}, {"PLAXIS BWD", 534, 980},
        {"PLAXIS - BWD", -534, 980},
    };
    for (const Case& c : cases) {
        // Errors are ignored on purpose, since the write has no current element to go to; only the
        // pair is checked.
        static_cast<void>(line(c.line));
        EXPECT_EQ(catalogue_definitions().pair_code, c.code) << c.line;
        EXPECT_EQ(catalogue_definitions().pair_value, c.value) << c.line;
    }
    EXPECT_NE(line("PLAXIS X 30 W").find("(16,6)"), std::string::npos);
    // The limit differs from the AXIS graph, which takes 200 in the test above, while PLAXIS
    // refuses 181.
    EXPECT_NE(line("PLAXIS X 181 Y").find("(16,21)"), std::string::npos);
    EXPECT_EQ(catalogue_definitions().pair_code, -534) << "the refusals keep the pair before them";
    CurrentElementRecord& current = current_element_record();
    // A full copy, because the record is shared and this fixture's TearDown does not restore it
    // itself. The checks below use EXPECT, which carries on after a failure, so the restore at the
    // end is still reached.
    const CurrentElementRecord saved = current;
    current.current_type = name_code("SCTN");
    // Cleared so that a refusal can be told from a write: an accepted "PLAXIS X" would set the
    // code to 1.
    catalogue_definitions().pair_code = 0;
    EXPECT_NE(line("PLAXIS X").find("(16,301)"), std::string::npos);
    EXPECT_EQ(catalogue_definitions().pair_code, 0);
    current = saved;
}

}  // namespace
}  // namespace krv::testing
