// Q VIEW and Q FORM on forms defined by the commands: the graphs' steps,
// each line with its label or, in the query buffer's value mode, the value
// alone, the kind a step requires, a greyed gadget's status and the state
// of a form defined but not shown.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "command_trace.h"
#include "runtime/output/query_routines.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imvquery/view_queries.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {
namespace {

class ViewFormQueries : public SampleForms {
protected:
    void SetUp() override {
        SampleForms::SetUp();
        ASSERT_EQ(lines("SETUP FORM !!QF DIALOG\nTITLE 'Queried'\nVIEW .plan PLOT\nSIZE 20 8\nEXIT\n"
                        "VIEW .log ALPHA\nSIZE 20 2\nEXIT\nEXIT"),
                  "");
    }
    // Every query line the buffer holds, values alone when asked.
    static std::string queried(bool values_only, std::initializer_list<int32_t> view_steps) {
        QUINI();
        if (values_only) QUMODE(2);
        for (int32_t step : view_steps) QVIEW(step);
        std::array<char, 256> text{};
        int32_t length = 0;
        QUXSTR(text, length);
        QUFIN();
        return std::string(text.data(), static_cast<std::size_t>(std::max(length, 0)));
    }
};

class ViewFormQueryGrammar : public TypeWordTraceTest {};

TEST_F(ViewFormQueryGrammar, GraphsGiveTheirSteps) {
    expect_main_grammar_cases("", {
        {"Q VIEW !!QF.plan PLOT WIDTH HEIGHT",
         "<WORD>Q QUERY/1 <WORD>VIEW <GLOBVAR>QF FNAME/7 <PTNAME>PLAN GNAME/8 QVIEW/1 <WORD>PLOT QVIEW/2 "
         "<WORD>WIDTH QVIEW/4 <WORD>HEIGHT QVIEW/5 QUERY/2 <NEWLINE>",
         ""},
        {"Q VIEW BACKGROUND HIGHLIGHT STATUS BORDERS",
         "<WORD>Q QUERY/1 <WORD>VIEW QVIEW/1 <WORD>BACKGROUND QVIEW/6 <WORD>HIGHLIGHT QVIEW/7 <WORD>STATUS QVIEW/8 "
         "<WORD>BORDERS QVIEW/9 QUERY/2 <NEWLINE>",
         ""},
        {"Q FORM !!QF STATE REVISION TITLE ICONTITLE",
         "<WORD>Q QUERY/1 <WORD>FORM <GLOBVAR>QF FNAME/7 QFORM/1 <WORD>STATE QFORM/2 <WORD>REVISION QFORM/3 "
         "<WORD>TITLE QFORM/4 <WORD>ICONTITLE QFORM/5 QUERY/2 <NEWLINE>",
         ""},
    });
}

TEST_F(ViewFormQueries, LinesCarryTheirLabelsUnlessValuesStandAlone) {
    FormsCommandRecord& record = forms_command_record();
    record.form_name = "QF";
    record.gadget_name = "PLAN";
    EXPECT_EQ(queried(false, {1, 2, 8}), "Status Active\n");
    const std::string width = queried(true, {1, 4});
    EXPECT_FALSE(width.empty());
    EXPECT_EQ(width.find_first_not_of("0123456789. \n"), std::string::npos) << "the number alone: " << width;
    EXPECT_EQ(queried(false, {1, 4}).rfind("Width ", 0), 0U);
    FSGAST(record.current_gadget, 0);
    EXPECT_EQ(queried(false, {1, 8}), "Status Inactive\n") << "a greyed gadget";

    // Step 2 wants a plot view, step 3 an alpha window.
    record.gadget_name = "LOG";
    EXPECT_NE(lines("Q VIEW !!QF.log PLOT WIDTH").find("(62,327)"), std::string::npos);
    EXPECT_EQ(lines("Q VIEW !!QF.log ALPHA WIDTH"), "");
    EXPECT_NE(lines("Q VIEW !!QF.nosuch WIDTH").find("(62,327)"), std::string::npos);
}

TEST_F(ViewFormQueries, AFormDefinedButNotShownIsOff) {
    EXPECT_EQ(lines("Q FORM !!QF STATE TITLE"), "");
    const std::string printed = printed_requests();
    EXPECT_NE(printed.find("QF OFF"), std::string::npos) << printed;
    EXPECT_NE(printed.find("QF Queried"), std::string::npos) << printed;
    EXPECT_NE(lines("Q FORM !!NOSUCHFORM STATE").find("(61,123)"), std::string::npos);
}

}  // namespace
}  // namespace krv::testing
