// The shared settings, the stack check and the database dump command.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/database_dump.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/navigation_fixture.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "runtime/output/streams_fixture.h"
#include "system/text/name_codes.h"
#include "tests/database/changes/dbgenlib/dbgenlib_resets.h"

namespace krv::testing {
namespace {

// Checks the shared navigation settings, the report on saved stacks and the dump command. The
// fixture opens a channel whose stream ends in a collector of lines, and check() selects that
// channel just for the length of one CHKSTK call, so its result is what that call wrote. TearDown
// puts the settings back to their defaults and removes the channel before the stream it writes to.
// The dump test does not use that channel: it joins the same collector to the debug stream and
// captures standard output beside it.
class NavigationSettingsTest : public NavigationTree {
protected:
    void SetUp() override {
        NavigationTree::SetUp();
        RIO_StreamRegistry::create("S_CHECK");
        OCOPEN("CHECK");
        RIO_StreamManager* stream = RIO_StreamRegistry::find("S_CHECK");
        stream->addDestination(lines.destination());
        OCADDS("CHECK", "S_CHECK");
    }
    void TearDown() override {
        reset_navigation_settings();
        OCDELE("CHECK");
        RIO_StreamRegistry::erase("S_CHECK");
        NavigationTree::TearDown();
    }
    // The lines CHKSTK writes on the current channel.
    std::vector<std::string> check() {
        lines.lines.clear();
        OCPUSH();
        OCSELN("CHECK");
        CHKSTK();
        OCPOP();
        return lines.lines;
    }
    RegisteredCollector lines;
};

TEST_F(NavigationSettingsTest, SettingsStartAtTheirDefaultsAndChangeOnlyThroughTheirRoutines) {
    EXPECT_EQ(GETTOL(), 1.0F);
    SETTOL(2.5F);
    EXPECT_EQ(GETTOL(), 2.5F);
    // The exchange hands back the tolerance it replaces, here 2.5, and leaves the new one in
    // force.
    EXPECT_EQ(XCHTOL(0.5F), 2.5F);
    EXPECT_EQ(GETTOL(), 0.5F);

    bool forward = false;
    CQFORW(forward);
    EXPECT_TRUE(forward);
    CSFORW(false);
    CQFORW(forward);
    EXPECT_FALSE(forward);

    EXPECT_TRUE(LWRIDB()) << "the design database is open for writing";
    EXPECT_TRUE(LECOMP(name_code("BOX")));
    EXPECT_FALSE(LECOMP(name_code("SITE")));
}

TEST_F(NavigationSettingsTest, StackCheckReportsSavedStacksLeftBehindWhileItIsOn) {
    go("/Z1");
    EXPECT_EQ(check(), std::vector<std::string>{});

    int32_t first = 0;
    int32_t second = 0;
    ASSERT_NE(db_save_stack(first), 0);
    ASSERT_NE(db_save_stack(second), 0);
    EXPECT_EQ(check(), std::vector<std::string>{"2 morbeck stacks outstanding - Expected none"});

    // Both stacks are still saved, so the empty result comes from the check being off. It is
    // switched on again before they are destroyed, so that the next empty result means none are
    // left.
    STOCHK();
    EXPECT_EQ(check(), std::vector<std::string>{});
    STACHK();
    ASSERT_NE(db_destroy_stack(first), 0);
    ASSERT_NE(db_destroy_stack(second), 0);
    EXPECT_EQ(check(), std::vector<std::string>{});
    EXPECT_EQ(here(), "/Z1");
}

TEST_F(NavigationSettingsTest, DatabaseDumpRunsTheInterfaceTestsOnStepOneOnly) {
    ::testing::internal::CaptureStdout();
    // A step other than 1 must write nothing to standard output.
    int32_t step = 2;
    DBDUMP(step);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    // The two tests it runs write to the debug stream.
    if (RIO_StreamRegistry::find(kDebugStream) == nullptr) RIOSET();
    RIO_StreamManager* debug = RIO_StreamRegistry::find(kDebugStream);
    ASSERT_NE(debug, nullptr);
    while (debug->destinationCount() > 0) debug->removeDestination(debug->destination(0));
    // The other destinations were taken off first, so the debug lines go to the collector alone
    // and the captured output holds nothing but the dump's own text.
    debug->addDestination(lines.destination());
    ::testing::internal::CaptureStdout();
    step = 1;
    DBDUMP(step);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The collector belongs to this fixture and the stream does not, so it is detached before the
    // test ends.
    debug->removeDestination(lines.destination());
    ASSERT_GE(lines.lines.size(), 2U);
    EXPECT_EQ(lines.lines.front(), "Beginning DB_Attribute tests");
    EXPECT_NE(std::find(lines.lines.begin(), lines.lines.end(), "Beginning DB_Noun tests"), lines.lines.end());
    // The opening line must start the output and the closing line must end it, so output before or
    // after the pair fails the test.
    const auto opening = out.find("Beginning DBLayer C++ interface tests\n");
    const auto closing = out.find("Finished DBLayer C++ interface tests\n");
    ASSERT_EQ(opening, 0U) << out;
    ASSERT_NE(closing, std::string::npos) << out;
    EXPECT_EQ(closing + std::string("Finished DBLayer C++ interface tests\n").size(), out.size()) << out;
}

}  // namespace
}  // namespace krv::testing
