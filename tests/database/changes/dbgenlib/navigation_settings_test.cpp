// The shared settings and the stack check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/navigation_fixture.h"
#include "database/dictionary/name_codes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "runtime/output/streams_fixture.h"

namespace krv::testing {
namespace {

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
        navigation_settings() = NavigationSettings{};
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
    EXPECT_EQ(XCHTOL(0.5F), 2.5F);
    EXPECT_EQ(GETTOL(), 0.5F);

    bool forward = false;
    CQFORW(forward);
    EXPECT_TRUE(forward);
    CSFORW(false);
    CQFORW(forward);
    EXPECT_FALSE(forward);

    EXPECT_TRUE(LWRIDB()) << "the design database is open for writing";
}

TEST_F(NavigationSettingsTest, StackCheckReportsSavedStacksLeftBehindWhileItIsOn) {
    go("/Z1");
    EXPECT_EQ(check(), std::vector<std::string>{});

    int32_t first = 0;
    int32_t second = 0;
    ASSERT_NE(db_save_stack(first), 0);
    ASSERT_NE(db_save_stack(second), 0);
    EXPECT_EQ(check(), std::vector<std::string>{"2 morbeck stacks outstanding - Expected none"});

    STOCHK();
    EXPECT_EQ(check(), std::vector<std::string>{});
    STACHK();
    ASSERT_NE(db_destroy_stack(first), 0);
    ASSERT_NE(db_destroy_stack(second), 0);
    EXPECT_EQ(check(), std::vector<std::string>{});
    EXPECT_EQ(here(), "/Z1");
}

}  // namespace
}  // namespace krv::testing
