// The flow of two joined branch ends and the open-end and attachment
// tables.
#include <gtest/gtest.h>

// The test framework's TEST macro would take the component test's name.
#pragma push_macro("TEST")
#undef TEST
#include "checks/consistency/branch_checks.h"
#pragma pop_macro("TEST")

#include <string>

#include "system/text/name_codes.h"
#include "tests/checks/consistency/report_fixture.h"

namespace krv::testing {
namespace {

using BranchTables = CheckReportTest;

TEST_F(BranchTables, FlowOfJoinedBranchEnds) {
    const int32_t head = name_code("HEAD");
    const int32_t tail = name_code("TAIL");
    const int32_t forward = name_code("FORW");
    const int32_t backward = name_code("BACK");
    struct Case {
        int32_t own, partner, end, partner_end;
        bool bad;
    };
    const Case cases[] = {
        {forward, forward, head, tail, false},   // a head fed by a tail
        {forward, forward, head, head, true},    // two inlets
        {forward, forward, tail, tail, true},    // two outlets
        {backward, forward, head, head, false},  // a reversed branch's head is its outlet
        {backward, backward, tail, head, false},
    };
    for (const Case& c : cases) {
        bool bad = !c.bad;
        TSTLFL(c.own, c.partner, c.end, c.partner_end, bad);
        EXPECT_EQ(bad, c.bad);
        const std::string line = written();
        EXPECT_EQ(line.find("150") != std::string::npos, c.bad) << line;
    }
}

TEST_F(BranchTables, OpenEndAndAttachmentTables) {
    EXPECT_EQ(NDCONN(name_code("OPEN")), 1);
    EXPECT_EQ(NDCONN(name_code("VENT")), 4);
    EXPECT_EQ(NDCONN(name_code("NULL")), 5);
    EXPECT_EQ(NDCONN(name_code("BWD")), 0);
    EXPECT_EQ(NDATTA(name_code("FLOW")), 1);
    EXPECT_EQ(NDATTA(0), 7);
    EXPECT_EQ(NDATTA(name_code("PENI")), 12);
    EXPECT_EQ(NDATTA(name_code("BWD")), 0);
}

}  // namespace
}  // namespace krv::testing
