// The cursor commands, CE and GRID: their graphs in the main grammar, the
// cursor-input code each step records, the type list of an identifying
// pick, the grid's spacing, and CE refused when it holds no element.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "command_trace.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "module/idact/identification_list.h"
#include "ui/forms/cursor_actions.h"
#include "ui/forms/fmdevice/working_grid.h"
#include "ui/forms/forms_start.h"
#include "ui/forms/input_modes.h"
#include "database/project/files/db_module_table.h"

namespace krv::testing {
namespace {

// The modelling module's code, a module whose lines may hold markers.
constexpr int32_t kModellingModule = 78;

// Tests the cursor commands, GRID and the use of CE at three depths: the trace of words and action
// steps a line gives in the main grammar, the action routines called directly with a step, and
// whole lines dispatched through the module. The results lie in shared state, namely the
// cursor-input code, the list of types for a pick and the grid's spacing, so the fixture clears
// the code and the list before and after a test. Tests that need the actions to run for real call
// through_module before their first line.
class CursorCommands : public TypeWordTraceTest {
protected:
    void SetUp() override {
        TypeWordTraceTest::SetUp();
        SCURIN(0);
        cursor_types() = {};
    }
    void TearDown() override {
        dispatch_through_module(false);
        SETMOD(mode_);
        SCURIN(0);
        cursor_types() = {};
        ATSINI();
        TypeWordTraceTest::TearDown();
    }
    void through_module() {
        // The fixture owns this grammar, so it outlives the method and is still there when later
        // lines are parsed with it.
        grammar_ = std::make_unique<TraceGrammar>(TraceGrammar::from_file(KRV_MAIN_GRAMMAR));
        ASSERT_TRUE(grammar_->compiled());
        install(*grammar_);
        dispatch_through_module(true);
        // The cursor commands and GRID are for graphics only.
        mode_ = SETMOD(1);
    }
    std::string line(std::string_view text) {
        std::string errors;
        // The trace is dropped, as callers look at the errors and at the state the line left
        // behind. The newline is what ends the command.
        static_cast<void>(run_commands(std::string(text) + "\n", errors));
        return errors;
    }
    std::unique_ptr<TraceGrammar> grammar_;
    // Read when the fixture is built, so that TearDown also restores the right mode after a test
    // that did not call through_module.
    int32_t mode_ = QRYMOD();
};

TEST_F(CursorCommands, GraphsGiveTheirSteps) {
    // A case holds the line, its expected trace and its expected error. In the FOR line CURID/4
    // opens the type list, CURID/5 follows each type and the closing MEMBER gives the same CURID/3
    // as without a list. CURSOR alone leaves no trace, just the error.
    expect_main_grammar_cases("", {
        {"CURSOR POSITION", "<WORD>CURSOR <WORD>POSITION CURPO/1 <NEWLINE>", ""},
        {"CURS POS SNAP", "<WORD>CURS <WORD>POS <WORD>SNAP CURPO/2 <NEWLINE>", ""},
        {"CURSOR PPOINT", "<WORD>CURSOR <WORD>PPOINT CURPP/1 <NEWLINE>", ""},
        {"CURSOR DIRECTION", "<WORD>CURSOR <WORD>DIRECTION CURPD/1 <NEWLINE>", ""},
        {"CURSOR DIR REVERSE", "<WORD>CURSOR <WORD>DIR <WORD>REVERSE CURPD/2 <NEWLINE>", ""},
        {"CURSOR THROUGH", "<WORD>CURSOR <WORD>THROUGH CURTH/1 <NEWLINE>", ""},
        {"CURSOR PLANE", "<WORD>CURSOR <WORD>PLANE CRPLN/1 <NEWLINE>", ""},
        {"CURSOR IDENTIFY", "<WORD>CURSOR <WORD>IDENTIFY CURID/1 <NEWLINE>", ""},
        {"CURSOR IDENT ELEMENT", "<WORD>CURSOR <WORD>IDENT <WORD>ELEMENT CURID/2 <NEWLINE>", ""},
        {"CURSOR IDENT MEMBER", "<WORD>CURSOR <WORD>IDENT <WORD>MEMBER CURID/3 <NEWLINE>", ""},
        {"CURSOR IDENTIFY FOR EQUI BRAN MEMBER",
         "<WORD>CURSOR <WORD>IDENTIFY <WORD>FOR CURID/4 NOC/1 <ELEMTYPE>724361 NOC/2 NOUN/2 CURID/5 NOC/1 "
         "<ELEMTYPE>808220 NOC/2 NOUN/2 CURID/5 <WORD>MEMBER CURID/3 <NEWLINE>",
         ""},
        {"USECE", "<WORD>USECE PINSTB/1 <NEWLINE>", ""},
        {"GRID ON SITE", "<WORD>GRID <WORD>ON <WORD>SITE GRID/3 <NEWLINE>", ""},
        {"GRID ON ZONE", "<WORD>GRID <WORD>ON <WORD>ZONE GRID/4 <NEWLINE>", ""},
        {"GRID RESET", "<WORD>GRID <WORD>RESET GRID/6 <NEWLINE>", ""},
        {"CURSOR", "", "The command is not complete"},
    });
    const TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    install(grammar);
    // A named element ends in step 5, where SITE and ZONE have steps 3 and 4 of their own; a
    // number passes through the expression graph before step 2. The checks look for single steps,
    // so other steps around them may change.
    const TraceRun on = run("GRID ON /E1");
    EXPECT_NE(on.items.find("GID/1 <NAME>/E1"), std::string::npos) << on.items;
    EXPECT_NE(on.items.find("GRID/5"), std::string::npos) << on.items;
    const TraceRun spacing = run("GRID 100");
    EXPECT_NE(spacing.items.find("EXPRR/1"), std::string::npos) << spacing.items;
    EXPECT_NE(spacing.items.find("GRID/2"), std::string::npos) << spacing.items;
}

TEST_F(CursorCommands, EachStepRecordsItsCode) {
    // Steps without a meaning of their own fall back to the plain form's code: CURPO 3 gives 1
    // like step 1, CURPD 3 gives 20 and CURID 6 gives 4.
    const struct {
        void (*action)(int32_t&);
        int32_t step;
        int32_t code;
    } cases[] = {
        {CURPO, 2, 25}, {CURPO, 1, 1},  {CURPO, 3, 1},  {CURPP, 1, 7},  {CURPD, 2, 21}, {CURPD, 1, 20},
        {CURPD, 3, 20}, {CURTH, 1, 17}, {CRPLN, 1, 19}, {CURID, 2, 23}, {CURID, 3, 6},  {CURID, 1, 4},
        {CURID, 6, 4},
    };
    for (const auto& c : cases) {
        // Cleared before each action, so a code left by the previous case cannot pass for this
        // one's.
        SCURIN(0);
        int32_t step = c.step;
        c.action(step);
        EXPECT_EQ(QCURIN(), c.code) << "step " << c.step << " wants code " << c.code;
    }
    // A marker's steps leave the code the reader keeps.
    for (int32_t step : {1, 2, 3, 4}) {
        SCURIN(-1);
        CURMRK(step);
        EXPECT_EQ(QCURIN(), -1) << "marker step " << step;
    }
    // The type list's steps record no code.
    SCURIN(0);
    for (int32_t step : {4, 5}) CURID(step);
    EXPECT_EQ(QCURIN(), 0);
}

TEST_F(CursorCommands, TheTypeListCountsPastItsRoomButStoresNoMore) {
    int32_t step = 4;
    CURID(step);
    // The list has room for 20 types. Types 1001 to 1021 are offered: the count reaches 21, but
    // the last place keeps 1020 and 1021 is dropped. The count alone is therefore no valid bound
    // for reading the list; cursor_identify_types cuts it to 20.
    for (int32_t k = 1; k <= 21; ++k) {
        // Step 5 takes the type from this shared field, so it must be set before the call.
        identification_list().stored_type = 1000 + k;
        step = 5;
        CURID(step);
    }
    EXPECT_EQ(cursor_types().count, 21);
    EXPECT_EQ(cursor_types().types.back(), 1020);
    const std::span<const int32_t> taken = cursor_identify_types();
    ASSERT_EQ(taken.size(), 20U) << "the pick reads no more than are stored";
    EXPECT_EQ(taken.front(), 1001);
    step = 4;
    CURID(step);
    EXPECT_TRUE(cursor_identify_types().empty());
}

TEST_F(CursorCommands, CursorLinesLeaveTheCodeAndSkipTheRest) {
    through_module();
    EXPECT_EQ(line("CURSOR POSITION SNAP"), "");
    EXPECT_EQ(QCURIN(), 25);
    SCURIN(0);
    // The list steps for EQUI record no code; the 23 comes from ELEMENT, which is step 2 of CURID.
    EXPECT_EQ(line("CURSOR IDENTIFY FOR EQUI ELEMENT"), "");
    EXPECT_EQ(QCURIN(), 23);
    ASSERT_EQ(cursor_identify_types().size(), 1U);
}

// A cursor marker where an element (after ID), a position or a p-line
// stands: the scanner reads it as one while a marked line is handed out (in
// a module that takes markers), and its graph's step marks the kind.
TEST_F(CursorCommands, ACursorMarkerStandsWhereTheValueIsWanted) {
    // The scanner takes @ as a marker under two conditions, a module that accepts markers and the
    // code -1 of a marked line, so both are set here and put back at the end.
    set_current_module(kModellingModule);
    SCURIN(-1);
    expect_main_grammar_cases("", {
        {"ID @", "MOVID/1 <WORD>ID <AT> CURMID/1 MOVID/2 MOVE/1 <NEWLINE>", ""},
        {"AT @", "POSIT/1 ABSOL/4 <WORD>AT DOPPOS/1 <AT> CURMAT/2 DOPPOS/3 BPOS/1 ABSOL/1 ABSOL/5 POSIT/2 <NEWLINE>", ""},
        {"Q PPLINE @",
         "<WORD>Q QUERY/1 QMUVO/1 EXPRG/1 PLINE/1 <WORD>PPLINE <AT> CURMPL/4 PLINE/2 EXPP/5 EXPP/2 EXPRG/6 QMUVO/2 "
         "QUERY/2 <NEWLINE>",
         ""},
    });
    SCURIN(0);
    set_current_module(kUnsetModuleCode);
}

TEST_F(CursorCommands, TheGridSpacingIsAtLeastOneMillimetre) {
    through_module();
    // Refused values must leave this spacing in place, and RESET must return to it from 250, not
    // to the 1 accepted in between.
    const float before = working_grid().spacing;
    for (const char* refused : {"GRID 0.5", "GRID 0"}) {
        EXPECT_NE(line(refused).find("(61,463)"), std::string::npos) << refused;
        EXPECT_EQ(working_grid().spacing, before) << refused;
    }
    EXPECT_EQ(line("GRID 1"), "");
    EXPECT_EQ(working_grid().spacing, 1.0F);
    EXPECT_EQ(line("GRID 250"), "");
    EXPECT_EQ(working_grid().spacing, 250.0F);
    EXPECT_EQ(line("GRID RESET"), "");
    EXPECT_EQ(working_grid().spacing, before);
}

TEST_F(CursorCommands, CeThatHoldsNoElementIsRefused) {
    int32_t step = 1;
    // The first check needs CE to be undefined. Later steps define it twice and delete it after
    // each use, which also leaves it undefined for the next test.
    ASSERT_EQ(ZEKGTK("CE", 2, true), 0) << "no CE in this fixture";
    PINSTB(step);
    EXPECT_EQ(reported_lines(), "") << "without CE there is nothing to do";
    // A macro may put anything into CE; what names no element is refused.
    const int32_t text = ZEKCV("CE", 2, "STRING", 6, true);
    PINSTB(step);
    EXPECT_NE(reported_lines().find("(61,138)"), std::string::npos);
    ZEKDVT(text);
    const int32_t nowhere = ZEKCV("CE", 2, "DBREF", 5, true);
    // This CE has the right kind, a database reference, but its zero members name no element, so
    // it gets the same refusal as the string.
    for (const char* member : {"REF1", "REF2", "TYPE"}) ZEKSOR(nowhere, member, 0.0);
    PINSTB(step);
    EXPECT_NE(reported_lines().find("(61,138)"), std::string::npos);
    ZEKDVT(nowhere);
}

}  // namespace
}  // namespace krv::testing
