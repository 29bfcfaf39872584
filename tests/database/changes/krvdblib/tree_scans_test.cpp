// Depth-first scans below an element on the design tree.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/changes/krvdblib/tree_scans.h"
#include "database/changes/navigation_fixture.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

class TreeScans : public NavigationTree {
protected:
    // Scans below the current element as callers do: stack saved, cut to
    // the start element, stepped to the end and restored. Each step's
    // element and the type it answered.
    std::vector<std::string> scan(void (*step)(int32_t&, int32_t&)) {
        std::vector<std::string> seen;
        int32_t saved = 0;
        EXPECT_NE(db_save_stack(saved), 0);
        EXPECT_NE(db_destroy_stack(-1), 0);
        // The status is handed from step to step, starting at 0. The guard ends a scan that never
        // reports its end after 100 steps, and the overlong list then fails the comparison.
        for (int32_t status = 0, guard = 0; guard < 100; ++guard) {
            int32_t type = 0;
            step(type, status);
            // Status 1 means the scan is back on its start element, so this entry records where it
            // ended and is not a visited element.
            if (status == 1) {
                seen.push_back("end at " + here() + (type == current_type() ? "" : " with another type"));
                break;
            }
            seen.push_back(here() + (type == current_type() ? "" : " with another type"));
        }
        EXPECT_NE(db_restore_stack(saved), 0);
        return seen;
    }
    // Reads the type from the element itself, as an independent check on the type the step
    // answered.
    static int32_t current_type() {
        int32_t type = 0;
        db_get_integer(name_code("TYPE"), type);
        return type;
    }
};

TEST_F(TreeScans, ScansVisitEveryElementBelowTheStartDepthFirstAndEndThere) {
    // Each branch comes before its own members, and /B2 follows only when /B1 is finished.
    const std::vector<std::string> below_pipe{"/B1", "/B1C1", "/B1C2", "/B1C3", "/B2", "/B2C1", "/B2C2", "end at /P1"};
    // Both step functions must visit the same elements in the same order.
    for (auto* step : {XTREE, XTREEG}) {
        // Moving down puts /Z1 below /P1, which gives the restored stack something to be checked
        // against.
        descend({"/S1", "/Z1", "/P1"});
        EXPECT_EQ(scan(step), below_pipe);
        EXPECT_EQ(here(), "/P1");
        EXPECT_EQ(below(), "/Z1") << "the stack comes back whole";

        go("/Z1");
        EXPECT_EQ(scan(step), (std::vector<std::string>{"/E1", "/E1X", "/E2", "/P1", "/B1", "/B1C1", "/B1C2", "/B1C3",
                                                        "/B2", "/B2C1", "/B2C2", "end at /Z1"}));
        // An element without members ends the scan on the first step.
        go("/E1X");
        EXPECT_EQ(scan(step), std::vector<std::string>{"end at /E1X"});
    }
    EXPECT_EQ(db_last_error(), 0);
}

}  // namespace
}  // namespace krv::testing
