// The kernel's open and close, entry check, error queue and callback.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_interface.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "graphics/kernel/kernel_fixture.h"

namespace krv::testing {
namespace {

using Errors = std::vector<std::pair<int32_t, int32_t>>;

class KernelState_ : public KernelTest {};

TEST_F(KernelState_, ClosedKernelRefusesEveryCheckClassNamingTheRoutine) {
    GFINIS();
    ASSERT_EQ(kernel_state().committed_state, kKernelClosed);
    kernel_reports().clear();
    const struct {
        int32_t identifier;
        const char* name;
    } routines[] = {{1111, "GSTWKS"}, {32, "GSTPIC"}, {73, "GOPPLN"}, {444, "GRLPIC"}, {45, "GDLPIC"}, {736, "GFINIS"}};
    for (const auto& r : routines) {
        EXPECT_FALSE(GKENTR(r.identifier)) << r.name;
        GKEXIT();
        ASSERT_EQ(kernel_reports().size(), 1u) << r.name;
        const KernelReport report = kernel_reports().back();
        EXPECT_EQ(report.errors, (Errors{{2, 3}})) << r.name;
        EXPECT_EQ(report.texts, std::vector<std::string>{"FE"});
        EXPECT_EQ(report.routine, r.name);
        kernel_reports().clear();
        EXPECT_EQ(kernel_state().committed_state, kKernelClosed);
    }
}

TEST_F(KernelState_, OpenStatesWalkTheTable) {
    install_recorder<7>(1);
    // State 2, class 3: no picture open.
    EXPECT_FALSE(GKENTR(73));
    GKEXIT();
    EXPECT_EQ(take_errors(), (Errors{{17, 3}}));
    EXPECT_EQ(kernel_state().committed_state, kKernelOpen);
    // Class 2 opens a picture.
    EXPECT_TRUE(GKENTR(32));
    GKEXIT();
    EXPECT_EQ(kernel_state().committed_state, kKernelPictureOpen);
    // Class 2 again closes the open picture first (the store is told), and reopens.
    driver_calls().clear();
    EXPECT_TRUE(GKENTR(32));
    GKEXIT();
    ASSERT_EQ(driver_calls().size(), 1u);
    EXPECT_EQ(driver_calls()[0].klass, 2);
    EXPECT_EQ(driver_calls()[0].operation, 2);
    EXPECT_EQ(kernel_state().committed_state, kKernelPictureOpen);
    // Class 1 keeps the state; class 4 closes the picture.
    EXPECT_TRUE(GKENTR(1111));
    GKEXIT();
    EXPECT_EQ(kernel_state().committed_state, kKernelPictureOpen);
    EXPECT_TRUE(GKENTR(444));
    GKEXIT();
    EXPECT_EQ(kernel_state().committed_state, kKernelOpen);
    // Class 6 from a picture open closes the kernel.
    kernel_state().committed_state = kKernelPictureOpen;
    EXPECT_TRUE(GKENTR(736));
    EXPECT_EQ(kernel_state().committed_state, kKernelOpen);
    GKEXIT();
    EXPECT_EQ(kernel_state().committed_state, kKernelClosed);
    EXPECT_TRUE(take_errors().empty());
}

TEST_F(KernelState_, AnErrorKeepsTheStateChangeUncommitted) {
    EXPECT_TRUE(GKENTR(32));
    GKERR(4, 1, "FE");
    GKEXIT();
    EXPECT_EQ(take_errors(), (Errors{{4, 1}}));
    EXPECT_EQ(kernel_state().committed_state, kKernelOpen);
}

TEST_F(KernelState_, TenErrorsAreReportedAndTheEleventhStillCounts) {
    EXPECT_TRUE(GKENTR(32));
    for (int32_t i = 1; i <= 10; ++i) GKERR(100 + i, 0, "FE");
    GKERR(111, 3, "WSM");
    EXPECT_EQ(kernel_state().maximum_severity, 3);
    GKEXIT();
    ASSERT_EQ(kernel_reports().size(), 1u);
    const KernelReport report = kernel_reports().back();
    EXPECT_EQ(report.count, 10);
    EXPECT_EQ(report.errors.back(), (std::pair<int32_t, int32_t>{110, 0}));
    EXPECT_EQ(report.routine, "GSTPIC");
    // The eleventh error's severity kept the state from changing.
    EXPECT_EQ(kernel_state().committed_state, kKernelOpen);
    EXPECT_EQ(kernel_state().error_count, 0);
}

TEST_F(KernelState_, AFatalErrorIsReportedAtOnceAndAgainAtTheExit) {
    EXPECT_TRUE(GKENTR(1111));
    GKERR(26, 4, "FE");
    EXPECT_EQ(kernel_reports().size(), 1u);
    EXPECT_EQ(kernel_reports()[0].routine, "GSTWKS");
    GKEXIT();
    EXPECT_EQ(kernel_reports().size(), 2u);
}

TEST_F(KernelState_, TraceCallsNameEveryRoutineAndBlankTheErrorReports) {
    GSTTRC(1);
    kernel_reports().clear();
    GSTABL(0, true);
    ASSERT_EQ(kernel_reports().size(), 1u);
    EXPECT_EQ(kernel_reports()[0].count, 0);
    EXPECT_EQ(kernel_reports()[0].routine, "GSTABL");
    kernel_reports().clear();
    GSTABL(9, true);  // out of range
    ASSERT_EQ(kernel_reports().size(), 2u);
    EXPECT_EQ(kernel_reports()[1].errors, (Errors{{12, 2}}));
    EXPECT_EQ(kernel_reports()[1].routine, "");
}

TEST_F(KernelState_, OptionsSetTheEscapeCharacter) {
    const struct {
        const char* options;
        int32_t escape;
    } cases[] = {{"", 38}, {"ESC 38", 38}, {"ESCAPE 64", 64}, {"esc 38", -1}};
    for (const auto& c : cases) {
        GOPEN(c.options, recording_callback);
        if (c.escape < 0) {
            EXPECT_EQ(kernel_state().committed_state, kKernelClosed) << c.options;
            continue;
        }
        EXPECT_EQ(kernel_state().committed_state, kKernelOpen) << c.options;
        EXPECT_EQ(kernel_state().escape_character, c.escape) << c.options;
    }
}

TEST_F(KernelState_, AnUnknownOptionLeavesTheKernelClosed) {
    GFINIS();
    kernel_reports().clear();
    GOPEN("FOO 1", recording_callback);
    EXPECT_EQ(kernel_state().committed_state, kKernelClosed);
    ASSERT_FALSE(kernel_reports().empty());
    const KernelReport report = kernel_reports().back();
    EXPECT_EQ(report.errors, (Errors{{34, 4}}));
    EXPECT_EQ(report.texts[0].rfind("FE Keyword not recognised", 0), 0u) << report.texts[0];
    EXPECT_NE(report.texts[0].find("(FOO 1)"), std::string::npos) << report.texts[0];
    EXPECT_EQ(report.routine, "GOPEN");
}

TEST_F(KernelState_, CloseAndReopenLeaveNoAreaBehind) {
    const int32_t first = kernel_state().area;
    GOPEN("", recording_callback);  // a second open replaces the first kernel
    EXPECT_EQ(kernel_state().area, first);
    GFINIS();
    EXPECT_EQ(kernel_state().area, 0);
    int32_t area = 0;
    HCRTAR(" ", area);  // the kernel's area number is free again
    EXPECT_EQ(area, first);
    HDLTAR(area);
    GSTTRC(1);  // closed: error 2
    EXPECT_EQ(take_errors(), (Errors{{2, 3}}));
}

int other_reports = 0;
void counting_callback(std::span<const char>, int32_t, int32_t, int32_t, std::span<const int32_t>) { ++other_reports; }

TEST_F(KernelState_, TheCallbackCanBeReplaced) {
    other_reports = 0;
    GSTERR(counting_callback);
    GSTABL(9, true);
    EXPECT_EQ(other_reports, 1);
    EXPECT_TRUE(kernel_reports().empty());
    GSTERR(recording_callback);
    GSTABL(9, true);
    EXPECT_EQ(take_errors(), (Errors{{12, 2}}));
}

TEST(KernelVersion, AnswersBeforeTheKernelOpens) {
    std::array<char, 8> text{};
    GKVERS(text);
    EXPECT_EQ(std::string(text.data(), text.size()), "GK 1.0  ");
    std::array<char, 4> cut{};
    GKVERS(cut);
    EXPECT_EQ(std::string(cut.data(), cut.size()), "GK 1");
}

TEST_F(KernelState_, AreaErrorsAreFatalOutsideATolerantSection) {
    const int32_t scratch = kernel_state().scratch;
    GKATOL();
    HGETI1(scratch, 50);  // beyond the element
    EXPECT_TRUE(GKATND());
    EXPECT_EQ(queued_errors(), (Errors{{200, 2}}));
    EXPECT_FALSE(GKATND());
    HGETI1(scratch, 50);
    EXPECT_EQ(queued_errors(), (Errors{{200, 4}}));
    EXPECT_EQ(kernel_reports().size(), 1u);  // fatal: reported at once
}

}  // namespace
}  // namespace krv::testing
