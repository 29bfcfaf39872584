// The comparison's start: its area, the name sets, the exclusion lists, the
// version texts and the one-time start of the topology routines.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "checks/compare/cminit/comparison_version.h"
#include "checks/compare/cminit/start_record.h"
#include "checks/compare/cminit/topology_start.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_markers.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_internal/graph_marks.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/design_fixture.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

// The start goes to the world of the current database: a kernel runs.
class ComparisonStartOnADatabase : public DesignDatabase {};

TEST_F(ComparisonStartOnADatabase, ASecondStartKeepsTheAreaAndNamesAndMakesNewEmptyExclusionLists) {
    MTRSFL(kGeneralCommandsFlag, 3);
    int32_t status = -1;
    CMPINI(status);
    ASSERT_EQ(status, 0);
    // This database's world has no name to be found by: the miss is not left
    // pending for the next kernel call.
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(KERGET(), 0);
    EXPECT_EQ(trace_flag<kGeneralCommandsFlag>(), 0);
    const ComparisonStartRecord first = comparison_start_record();
    EXPECT_EQ(first.area, CMSPAR());
    std::array<char, 40> tag{};
    HQATAG(first.area, tag);
    EXPECT_EQ(std::string(tag.data(), 13), "Zezave/CMSPAR");
    int32_t registered = 0;
    ALNRNS(registered, status);
    ASSERT_GE(registered, 9);

    CMPINI(status);
    ASSERT_EQ(status, 0);
    const ComparisonStartRecord& second = comparison_start_record();
    EXPECT_EQ(second.area, first.area);
    int32_t again = 0;
    ALNRNS(again, status);
    EXPECT_EQ(again, registered);
    // The nine sets come first in the registry, in their order, with their types.
    for (int32_t n = 1; n <= 9; ++n) {
        int32_t name = 0;
        int32_t type = 0;
        ALNTHR(n, name, type, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(name, kComparisonNameSets[static_cast<std::size_t>(n - 1)].name) << n;
        EXPECT_EQ(type, kComparisonNameSets[static_cast<std::size_t>(n - 1)].type) << n;
    }
    for (const int32_t list : {second.reference_exclusions, second.model_exclusions}) {
        ASSERT_TRUE(HQEXST(list));
        EXPECT_EQ(HQLNIR(list), 1);
        EXPECT_EQ(HGETI1(list, 1), 1);
        EXPECT_EQ(HQLNSA(list), 0);
    }
    EXPECT_NE(second.reference_exclusions, second.model_exclusions);
    EXPECT_NE(second.reference_exclusions, first.reference_exclusions);
    // The topology routines started at the first start and stay so.
    EXPECT_EQ(topology_start_record().ready, kTopologyReady);
    EXPECT_TRUE(topology_start_record().started);
}

TEST(ComparisonStart, VersionTextsByBlankPaddedCaseSensitiveKey) {
    struct Case {
        std::string_view key;
        std::string_view answer;
        int32_t length;
    };
    const Case cases[] = {
        {"VERSION", "2.8.0.0", 7},
        {"VERSION   ", "2.8.0.0", 7},
        {"YEAR", "1992 to 2004", 12},
        {"version", "untouched", 99},
        {"VERSIONS", "untouched", 99},
        {"", "untouched", 99},
    };
    for (const Case& c : cases) {
        std::array<char, 20> answer{};
        answer.fill('-');
        std::copy_n("untouched", 9, answer.begin());
        int32_t length = 99;
        CMPVER(c.key, answer, length);
        EXPECT_EQ(length, c.length) << c.key;
        EXPECT_EQ(std::string(answer.data(), c.answer.size()), c.answer) << c.key;
    }
    // The banner's form: blank for a key it does not know.
    std::array<char, 16> text{};
    CMPTXT("YEAR", text);
    EXPECT_EQ(std::string(text.data(), text.size()), "1992 to 2004    ");
    CMPTXT("NONE", text);
    EXPECT_EQ(std::string(text.data(), text.size()), std::string(16, ' '));
}

TEST(ComparisonStart, TheSwitchIsKeptAsSet) {
    bool enabled = true;
    CMSENA(false);
    CMQENA(enabled);
    EXPECT_FALSE(enabled);
    CMSENA(true);
    CMQENA(enabled);
    EXPECT_TRUE(enabled);
    CMSENA(false);
}

// Marks are counted for the process: these run in a process of their own.
TEST(GraphMarksDeathTest, The33rdMarkOfAProcessIsRefusedAndTheTopologyStartTriesAgain) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            int32_t mark = -1;
            int32_t status = 0;
            for (int32_t expected = 0; expected < 31; ++expected) {
                GHACQM(mark, status);
                if (status != 0 || mark != expected) std::_Exit(1);
            }
            // One mark left: the topology start needs two, fails, and stays unstarted.
            MUINIT(7, status);
            if (status != kNoMarkLeft || topology_start_record().started ||
                topology_start_record().ready == kTopologyReady)
                std::_Exit(2);
            GHACQM(mark, status);
            if (status != kNoMarkLeft || mark != 30) std::_Exit(3);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace krv::testing
