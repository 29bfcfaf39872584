// LIST, SELECTOR, TEXTPANE and USERDATA through the module: a query's answer
// collected as values and made entries, lines or user data, the selections,
// the refusals, and the query buffer left as it was found whatever happens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_trace.h"
#include "runtime/output/query_routines.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmuserdat/user_data.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmlist/list_gadget.h"
#include "ui/gadgets/fmtextpane/text_pane.h"

namespace krv::testing {
namespace {

// Runs list, selector, text pane and user data commands against a form and reads back what the
// gadgets then hold. SetUp defines !!LF with one gadget of each kind and notes the length of the
// query buffer; the tests fill the gadgets from query answers and afterwards compare the buffer
// with that note. A second fixture looks only at how such lines decode, while the tests on this
// one run them, so a failure there points at the grammar and a failure here at the commands'
// effects.
class ListContents : public SampleForms {
protected:
    void SetUp() override {
        SampleForms::SetUp();
        // An empty string from lines() means that no line was refused. The assertion is fatal
        // because a failure in SetUp keeps the test body from running against a form that is not
        // there. The .name field is not a list of any kind; it is there to be refused as one.
        ASSERT_EQ(lines("SETUP FORM !!LF DIALOG\nTITLE 'Listed'\nLIST .items MULTIPLE WIDTH 20 HEIGHT 4\n"
                        "SELECTOR .pick WIDTH 20 HEIGHT 3\nTEXTPANE .notes WIDTH 20 HEIGHT 3\n"
                        "TEXT .name WIDTH 10 IS STRING\nEXIT"),
                  "");
        form_ = form_named("LF");
        ASSERT_NE(form_, 0);
        // Taken after the form is defined, so whatever the definition left in the buffer belongs
        // to the baseline and only later commands can change the comparison.
        QULENG(base_length_);
    }
    int32_t gadget(std::string_view name) const { return VFGNAM(form_, name); }
    // Entries are numbered from 1 up to and including the count. Returning them all lets one
    // comparison check number, order and text; an empty list gives an empty vector.
    std::vector<std::string> displayed(int32_t list) const {
        std::vector<std::string> texts;
        for (int32_t i = 1; i <= list_field_count(list); ++i) texts.push_back(list_display_text(list, i));
        return texts;
    }
    // The query buffer is as it was: no level left open, nothing swallowed.
    void expect_buffer_as_found() {
        int32_t mode = 0;
        QUXMOD(mode);
        EXPECT_EQ(mode, 1);
        int32_t length = 0;
        QULENG(length);
        EXPECT_EQ(length, base_length_);
        // This query really prints, so a test that expects an empty request channel has to look at
        // printed_requests() before it calls this method.
        EXPECT_EQ(lines("Q FORM !!LF TITLE"), "");
        EXPECT_NE(printed_requests().find("Listed"), std::string::npos) << "a later query prints again";
    }

    int32_t form_ = 0;
    int32_t base_length_ = 0;
};

class ListContentsGrammar : public TypeWordTraceTest {};

TEST_F(ListContentsGrammar, GraphsGiveTheirSteps) {
    // A query is bracketed inside the command. VLIST/11 comes before each Q, QUERY/1 to QUERY/2 is
    // the query itself, and the step that uses the answer comes last: VLIST/4 for ADD, 10 for
    // WORDS, 16 for LINES. With RTEXT, VLIST/2 follows the first answer, VLIST/11 comes again for
    // the second query, and VLIST/3 ends the line in place of 4. USERDATA does the same with
    // VUSER/9, and uses VUSER/8 where no form is named, VUSER/1 where one is.
    expect_main_grammar_cases("", {
        {"LIST !!LF.items ADD Q FORM !!LF TITLE",
         "<WORD>LIST VLIST/17 <GLOBVAR>LF FNAME/7 <PTNAME>ITEMS GNAME/8 VLIST/1 <WORD>ADD VLIST/11 <WORD>Q QUERY/1 "
         "<WORD>FORM <GLOBVAR>LF FNAME/7 QFORM/1 <WORD>TITLE QFORM/4 QUERY/2 VLIST/4 <NEWLINE>",
         ""},
        {"LIST !!LF.items ADD Q FORM !!LF TITLE RTEXT Q FORM !!LF STATE",
         "<WORD>LIST VLIST/17 <GLOBVAR>LF FNAME/7 <PTNAME>ITEMS GNAME/8 VLIST/1 <WORD>ADD VLIST/11 <WORD>Q QUERY/1 "
         "<WORD>FORM <GLOBVAR>LF FNAME/7 QFORM/1 <WORD>TITLE QFORM/4 QUERY/2 <WORD>RTEXT VLIST/2 VLIST/11 "
         "<WORD>Q QUERY/1 <WORD>FORM <GLOBVAR>LF FNAME/7 QFORM/1 <WORD>STATE QFORM/2 QUERY/2 VLIST/3 <NEWLINE>",
         ""},
        {"LIST SELECTOR !!LF.pick WORDS Q FORM !!LF TITLE",
         "<WORD>LIST <WORD>SELECTOR VLIST/18 <GLOBVAR>LF FNAME/7 <PTNAME>PICK GNAME/8 VLIST/1 <WORD>WORDS VLIST/11 <WORD>Q "
         "QUERY/1 <WORD>FORM <GLOBVAR>LF FNAME/7 QFORM/1 <WORD>TITLE QFORM/4 QUERY/2 VLIST/10 <NEWLINE>",
         ""},
        {"LIST TEXTPANE !!LF.notes LINES Q FORM !!LF TITLE",
         "<WORD>LIST <WORD>TEXTPANE VLIST/19 <GLOBVAR>LF FNAME/7 <PTNAME>NOTES GNAME/8 VLIST/1 <WORD>LINES VLIST/11 <WORD>Q "
         "QUERY/1 <WORD>FORM <GLOBVAR>LF FNAME/7 QFORM/1 <WORD>TITLE QFORM/4 QUERY/2 VLIST/16 <NEWLINE>",
         ""},
        {"LIST !!LF.items CLEAR SELECTION",
         "<WORD>LIST VLIST/17 <GLOBVAR>LF FNAME/7 <PTNAME>ITEMS GNAME/8 VLIST/1 <WORD>CLEAR <WORD>SELECTION VLIST/5 "
         "<NEWLINE>",
         ""},
        {"LIST !!LF.items CLEAR",
         "<WORD>LIST VLIST/17 <GLOBVAR>LF FNAME/7 <PTNAME>ITEMS GNAME/8 VLIST/1 <WORD>CLEAR VLIST/6 <NEWLINE>", ""},
        {"LIST !!LF.items SELECT 2",
         "<WORD>LIST VLIST/17 <GLOBVAR>LF FNAME/7 <PTNAME>ITEMS GNAME/8 VLIST/1 <WORD>SELECT VAL/1 <SDIGIT>2 VAL/5 "
         "VAL/8 INT/9 VLIST/7 <NEWLINE>",
         ""},
        {"LIST !!LF.items SELECT 'OFF'",
         "<WORD>LIST VLIST/17 <GLOBVAR>LF FNAME/7 <PTNAME>ITEMS GNAME/8 VLIST/1 <WORD>SELECT <TEXT>OFF VLIST/8 "
         "<NEWLINE>",
         ""},
        {"LIST !!LF.items SELECT RTEXT 'OFF'",
         "<WORD>LIST VLIST/17 <GLOBVAR>LF FNAME/7 <PTNAME>ITEMS GNAME/8 VLIST/1 <WORD>SELECT <WORD>RTEXT <TEXT>OFF "
         "VLIST/9 <NEWLINE>",
         ""},
        {"LIST !!LF.items SELECT ALL",
         "<WORD>LIST VLIST/17 <GLOBVAR>LF FNAME/7 <PTNAME>ITEMS GNAME/8 VLIST/1 <WORD>SELECT <WORD>ALL VLIST/13 "
         "<NEWLINE>",
         ""},
        {"LIST !!LF.items SELECT NONE",
         "<WORD>LIST VLIST/17 <GLOBVAR>LF FNAME/7 <PTNAME>ITEMS GNAME/8 VLIST/1 <WORD>SELECT <WORD>NONE VLIST/14 "
         "<NEWLINE>",
         ""},
        {"LIST !!LF.items SELECT LAST",
         "<WORD>LIST VLIST/17 <GLOBVAR>LF FNAME/7 <PTNAME>ITEMS GNAME/8 VLIST/1 <WORD>SELECT <WORD>LAST VLIST/15 "
         "<NEWLINE>",
         ""},
        {"USERDATA !!LF APPEND Q FORM !!LF TITLE",
         "<WORD>USERDATA <GLOBVAR>LF FNAME/7 VUSER/1 <WORD>APPEND VUSER/9 <WORD>Q QUERY/1 <WORD>FORM <GLOBVAR>LF "
         "FNAME/7 QFORM/1 <WORD>TITLE QFORM/4 QUERY/2 VUSER/5 <NEWLINE>",
         ""},
        {"USERDATA REPLACE Q FORM !!LF TITLE",
         "<WORD>USERDATA VUSER/8 <WORD>REPLACE VUSER/9 <WORD>Q QUERY/1 <WORD>FORM <GLOBVAR>LF FNAME/7 QFORM/1 "
         "<WORD>TITLE QFORM/4 QUERY/2 VUSER/4 <NEWLINE>",
         ""},
        {"USERDATA !!LF CLEAR", "<WORD>USERDATA <GLOBVAR>LF FNAME/7 VUSER/1 <WORD>CLEAR VUSER/2 <NEWLINE>", ""},
        {"USERDATA !!LF SELECT 1",
         "<WORD>USERDATA <GLOBVAR>LF FNAME/7 VUSER/1 <WORD>SELECT VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 VUSER/3 <NEWLINE>", ""},
        {"USERDATA !!LF DELETE 3",
         "<WORD>USERDATA <GLOBVAR>LF FNAME/7 VUSER/1 <WORD>DELETE VAL/1 <SDIGIT>3 VAL/5 VAL/8 INT/9 VUSER/6 <NEWLINE>", ""},
        {"USERDATA !!LF DELETE", "<WORD>USERDATA <GLOBVAR>LF FNAME/7 VUSER/1 <WORD>DELETE VUSER/7 <NEWLINE>", ""},
    });
}

TEST_F(ListContents, AQuerysAnswerBecomesOneEntryPerLineAsValuesAlone) {
    const int32_t items = gadget("ITEMS");
    // Two lines of answer, each without its label and without its new line.
    EXPECT_EQ(lines("LIST !!LF.items ADD Q FORM !!LF STATE TITLE"), "");
    EXPECT_EQ(displayed(items), (std::vector<std::string>{"OFF", "Listed"}));
    // Added without RTEXT, an entry has its displayed text as its replacement text too.
    EXPECT_EQ(list_return_text(items, 2), "Listed");
    EXPECT_EQ(printed_requests(), "") << "the answer went to the list, not the channel";
    expect_buffer_as_found();

    // A second answer as the replacement text of one entry.
    EXPECT_EQ(lines("LIST !!LF.items ADD Q FORM !!LF TITLE RTEXT Q FORM !!LF STATE"), "");
    // Fatal because entry 3 is read next. The count also shows that ADD puts the new entry after
    // the two already there.
    ASSERT_EQ(list_field_count(items), 3);
    EXPECT_EQ(list_display_text(items, 3), "Listed");
    EXPECT_EQ(list_return_text(items, 3), "OFF");

    EXPECT_EQ(lines("LIST !!LF.items SELECT 2"), "");
    EXPECT_EQ(list_selection(items), (std::vector<int32_t>{2}));
    EXPECT_EQ(lines("LIST !!LF.items SELECT 'OFF'"), "");
    // The list is MULTIPLE, so selecting 'OFF' adds to the selection, and the result is in the
    // order of selecting, 2 and then 1. Entry 3 is not matched: it displays "Listed" and has OFF
    // only as its replacement text.
    EXPECT_EQ(list_selection(items), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(lines("LIST !!LF.items CLEAR SELECTION"), "");
    EXPECT_TRUE(list_selection(items).empty());
    EXPECT_EQ(lines("LIST !!LF.items SELECT RTEXT 'OFF'"), "");
    EXPECT_EQ(list_selection(items), (std::vector<int32_t>{1})) << "the first entry of that replacement text";
    EXPECT_EQ(lines("LIST !!LF.items CLEAR"), "");
    EXPECT_EQ(list_field_count(items), 0);
    // The list has just been cleared, so no entry 5 exists. The refusal names the gadget in upper
    // case although the command wrote .items.
    const std::string refused = lines("LIST !!LF.items SELECT 5");
    EXPECT_NE(refused.find("(61,122)  !!LF.ITEMS"), std::string::npos) << refused;
    expect_buffer_as_found();
}

TEST_F(ListContents, SelectorsTakeWordsAndTextPanesLines) {
    EXPECT_EQ(lines("LIST SELECTOR !!LF.pick WORDS Q FORM !!LF STATE TITLE"), "");
    EXPECT_EQ(displayed(gadget("PICK")), (std::vector<std::string>{"OFF", "Listed"}));
    EXPECT_EQ(lines("LIST TEXTPANE !!LF.notes LINES Q FORM !!LF STATE TITLE"), "");
    std::string line;
    // Starts at -1 so that a call that leaves the result untouched cannot pass for the 0 expected
    // below.
    int32_t result = -1;
    FQUTPL(gadget("NOTES"), 2, line, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(line, "Listed");
    expect_buffer_as_found();
}

// A refusal anywhere in the command, before or after the buffer was opened,
// abandons it and leaves no level open to swallow later answers.
TEST_F(ListContents, RefusalsAbandonTheCommandAndCloseTheBuffer) {
    // Each error is looked for as a part of the text, so a row may give just a number, a number
    // with the name that must follow it, or only the opening "(47," where the second number is
    // left free.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"LIST !!LF.name ADD Q FORM !!LF TITLE", "(61,562)"},       // a text field named as a list
        {"LIST !!LF.pick ADD Q FORM !!LF TITLE", "(61,562)"},       // a selector named as a list
        {"LIST SELECTOR !!LF.items WORDS Q FORM !!LF TITLE", "(61,562)"},
        {"LIST !!LF.items WORDS Q FORM !!LF TITLE", "(61,562)"},       // words only for a selector
        {"LIST !!LF.nosuch ADD Q FORM !!LF TITLE", "(61,122)  !!LF.NOSUCH"},
        {"LIST !!LF.items ADD Q FORM !!NOSUCHFORM TITLE", "(61,123)"},  // the query itself refused
        {"LIST !!LF.items ADD Q VIEW !!LF.items PLOT WIDTH", "(62,327)"},  // the query's own exit
        {"LIST !!LF.items ADD NOSUCHWORD", "(47,"},                          // no query follows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string errors = lines(c.line);
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        // All rows use one form, so an entry added by a refused command would fail its own row and
        // the rows after it.
        EXPECT_EQ(list_field_count(gadget("ITEMS")), 0);
        expect_buffer_as_found();
    }
}

// Entry 1 is read as string 7 and entry 2 as string 8. CLEAR leaves one empty entry, so the first
// APPEND lands in entry 2 and the count is 2. REPLACE writes to the entry selected before it, here
// entry 1, which becomes OFF. DELETE 2 then leaves that entry alone, and DELETE without a number
// brings the count to 0.
TEST_F(ListContents, UserDataTakesAnswersAndItsEntriesAreSelectedAndDeleted) {
    const int32_t user_data = form_user_data(form_);
    ASSERT_NE(user_data, 0);
    int32_t count = -1;
    // Cleared, the user data is one empty entry; the answer comes after it.
    EXPECT_EQ(lines("USERDATA !!LF CLEAR\nUSERDATA !!LF APPEND Q FORM !!LF TITLE"), "");
    FQUUDL(user_data, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(forms_string(user_data, 8), "Listed");
    EXPECT_EQ(lines("USERDATA !!LF SELECT 1\nUSERDATA !!LF REPLACE Q FORM !!LF STATE"), "");
    EXPECT_EQ(forms_string(user_data, 7), "OFF");
    const std::string out_of_range = lines("USERDATA !!LF DELETE 5");
    EXPECT_NE(out_of_range.find("(61,122)  !!LF.USERDATA"), std::string::npos) << out_of_range;
    EXPECT_EQ(lines("USERDATA !!LF DELETE 2\nUSERDATA !!LF DELETE"), "");
    FQUUDL(user_data, count);
    EXPECT_EQ(count, 0) << "a single empty entry is left";
    const std::string no_form = lines("USERDATA !!NOSUCHFORM CLEAR");
    EXPECT_NE(no_form.find("(61,122)  !!NOSUCHFORM.USERDATA"), std::string::npos) << no_form;
    expect_buffer_as_found();
}

}  // namespace
}  // namespace krv::testing
