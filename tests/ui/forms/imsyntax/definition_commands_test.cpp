// The form definition commands run as command lines through the module's
// grammar and dispatcher on a headless workstation in graphics mode: the
// form defined, replaced or refused, its attributes, names and positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/dictionary/attlib.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "tests/ui/forms/forms_layout_fixture.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imvshape/view_shape.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {

class DefinitionCommands : public FormsLayoutTest {
protected:
    void SetUp() override {
        FormsLayoutTest::SetUp();
        int32_t status = -1;
        ATTOPE("/" KRV_ATTLIB_FILE, status);
        ASSERT_EQ(status, 0);
        CISMOD(KRVSYN, KRVACT);
        saved_mode_ = QRYMOD();
        SETMOD(1);
        forms_command_record() = FormsCommandRecord{};
        VSHEND();
    }
    void TearDown() override {
        SETMOD(saved_mode_);
        ATCLOS();
        FormsLayoutTest::TearDown();
    }
    // Runs the lines as the terminal gives them; the errors and reports
    // they raised.
    std::string lines(std::string_view text) {
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string line(text.substr(start, end - start));
            ZEKDO1(line, static_cast<int32_t>(line.size()));
            start = end + 1;
        }
        return reported_lines();
    }
    static int32_t form_named(std::string_view name) {
        int32_t form = 0;
        return VUFRNM(name, form) ? form : 0;
    }

    int32_t saved_mode_ = 0;
};

namespace {

TEST_F(DefinitionCommands, ADialogIsDefinedWithItsOptionsAndAttributes) {
    EXPECT_EQ(lines("SETUP FORM !!DEMO DIALOG RESIZABLE AT 0.25 0.5\n"
                    "TITLE 'Demo form'\n"
                    "OKCALL '$P ok'\n"
                    "EXIT\n"),
              "");
    const int32_t form = form_named("DEMO");
    ASSERT_NE(form, 0);
    EXPECT_EQ(FQFTTL(form), "Demo form");
    EXPECT_TRUE(VUXRSZ(form));
    EXPECT_FALSE(FQST52()) << "the definition is finished at EXIT";
    EXPECT_FLOAT_EQ(HGETRF(form, form_word::X), 0.25F);
    EXPECT_FLOAT_EQ(HGETRF(form, form_word::Y), 0.5F);
}

}  // namespace
}  // namespace krv::testing
