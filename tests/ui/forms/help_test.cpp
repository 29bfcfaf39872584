// Information texts and help requests.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "shown_forms_fixture.h"
#include "platform/kandor/alerts.h"
#include "ui/forms/forms_help.h"
#include "ui/forms/forms_information.h"

namespace krv::testing {
namespace {

class HelpTest : public FormsLayoutTest {};

TEST_F(HelpTest, InformationTextsAreKeptTrimmedAndCutAt256) {
    EXPECT_EQ(FRTINF(5), "unset");
    EXPECT_EQ(FRTINF(3), "11.3.0");
    EXPECT_EQ(FRTINF(8), "");
    FSTINF(2, 300, std::string(300, 'v'));
    EXPECT_EQ(FRTINF(2), std::string(256, 'v'));
    FSTINF(6, 4, "1.2.3.4   ");
    EXPECT_EQ(FRTINF(6), "1.2.");
    std::array<char, 9> version{};
    int32_t length = 0;
    FRTFMV(version, length);
    EXPECT_EQ(length, 7);
    EXPECT_EQ(std::string(version.data(), version.size()), "116B1.0  ");
}

TEST_F(HelpTest, EachRequestAsksTheToolkitsHelpOfItsKind) {
    int32_t form = 0;
    FDFFRM("HELPED", form);
    const int32_t button = place(form, forms_kind::BUTTON, "HELP", "Help");
    int32_t result = 0;
    FFIFRM(form, result);
    for (int32_t request = 0; request <= 8; ++request) FMHHLP(button, request);
    const std::vector<kandor::HelpRequest> asked = kandor::kandor_help_requests();
    std::vector<int32_t> kinds;
    for (const kandor::HelpRequest& one : asked) kinds.push_back(one.kind);
    EXPECT_EQ(kinds, (std::vector<int32_t>{4, 2, 6, 1, 7, 3}));
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0].topic, "!!HELPED.HELP");
    EXPECT_EQ(asked[1].topic, "");
    // The version request found no help page and there is no handler: nothing else ran.
    EXPECT_EQ(reported_lines(), "");
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

class VersionHandlerTest : public ShownFormsTest {};

// The application's handler gets the version request the toolkit's help did
// not show: its command runs (with "OnVersion" after it, a comment here);
// without one nothing runs.
TEST_F(VersionHandlerTest, TheVersionRequestRunsTheHandlerWhenTheToolkitShowsNothing) {
    const int32_t form = make_form("ABOUT");
    FMHHLP(form, kHelpAbout);
    EXPECT_EQ(number("ORDER"), -1.0);
    constexpr std::string_view kHandler = "!!ORDER = 2 $*";
    FSTINF(7, static_cast<int32_t>(kHandler.size()), kHandler);
    FMHHLP(form, kHelpAbout);
    EXPECT_EQ(reported_lines(), "");
    EXPECT_EQ(number("ORDER"), 2.0);
}

}  // namespace
}  // namespace krv::testing
