// The end-point table of branches of the routing site: open ends, an end on
// a nozzle, an end facing another routed branch's end, an end that leads
// onto a routed branch with two elbows, and the route test of memberless
// branches. Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "piping/router/pip/branch_ends.h"
#include "piping/router/pip/router_settings.h"
#include "project_commands_fixture.h"
#include "routing_site.h"
#include "system/text/name_codes.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

std::string point(const std::array<float, 3>& p) {
    return "(" + figure(p[0]) + " " + figure(p[1]) + " " + figure(p[2]) + ")";
}

void put_ends(std::string_view name) {
    std::array<std::array<int32_t, 2>, 2> joined{};
    ROUTE1(element(name), joined);
    const BranchEndTable& table = PIPEND();
    put_line(std::string(name) + " error " + std::to_string(PIPCOM().route_error) + " head " +
             std::to_string(table.head_count) + " total " + std::to_string(table.total_count));
    for (int32_t index = 0; index < table.total_count; ++index) {
        const EndPointEntry& entry = table.entries[static_cast<std::size_t>(index)];
        put_line("  kind " + std::to_string(entry.kind) + " " + point(entry.first) + " " + point(entry.second));
    }
    for (std::size_t end = 0; end < 2; ++end) {
        if (table.join_markers[end] == kNoJoin) continue;
        put_line("  end " + std::to_string(end + 1) + " joins by TREF " +
                 std::to_string(table.join_markers[end] == name_code("TREF")) + " along BR " +
                 std::to_string(joined[end] == element("/RP/BR")));
    }
}

int branch_end_checks() {
    put_line("--- checks");
    PIPINI();
    PIPCOM().frame_element = element("/RFRAME");
    for (const std::string_view name : {"/RP/B1", "/RP/BN", "/RP/BJ", "/RP/BM", "/RP/BS", "/RP/BU"}) put_ends(name);
    for (const std::string_view name : {"/RP/BR", "/RP/BC1", "/RP/BC2", "/RP/B1", "/RP-E1"})
        put_line(std::string(name) + " routed " + std::to_string(CHKBRA(element(name))));
    put_line("--- end");
    return 0;
}

class BranchEndsOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc001.txt", [](const std::string& text) { return with_routing_site(text); }}});
    }
};

TEST_F(BranchEndsOnAbc, EndsBecomeFreeFixedOrJoiningEntries) {
    const Outcome outcome = check_on_design(branch_end_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The head on a nozzle of bore 100 keeps 4 x 100 in front of it; the
    // head facing another routed branch's head takes its position, the
    // reverse of its direction and, for want of a head bore, the tail bore
    // 80; the tail onto the branch with two elbows may join any of its three
    // legs, whose ends stand half the clearance out from its nozzles; a tail
    // onto a branch without a route still joins its one straight leg.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/RP/B1 error 0 head 1 total 2\n"
              "  kind 3 (0 0 0) (0 0 0)\n"
              "  kind 3 (1000 2000 0) (0 0 0)\n"
              "/RP/BN error 0 head 1 total 2\n"
              "  kind 2 (0 -500 0) (0 400 0)\n"
              "  kind 3 (0 1000 0) (0 0 0)\n"
              "/RP/BJ error 0 head 1 total 4\n"
              "  kind 3 (500 0 0) (0 0 0)\n"
              "  kind 1 (-200 3000 0) (1000 3000 0)\n"
              "  kind 1 (1000 3000 0) (1000 4000 0)\n"
              "  kind 1 (1000 4000 0) (2200 4000 0)\n"
              "  end 2 joins by TREF 1 along BR 1\n"
              "/RP/BM error 0 head 1 total 2\n"
              "  kind 2 (0 6000 0) (-320 0 0)\n"
              "  kind 3 (0 7000 0) (0 0 0)\n"
              "(9,20)    Branch BRAN /RP/BS is connected to itself: that end is not routed\n"
              "(9,41)    An open end of the branch has no position set\n"
              "/RP/BS error 41 head 0 total 0\n"
              "(9,42)    Branch BRAN /RP/BU leads onto BRAN /RP/BC2, which has no route\n"
              "/RP/BU error 0 head 1 total 2\n"
              "  kind 3 (500 0 0) (0 0 0)\n"
              "  kind 1 (0 8000 0) (1000 8002 0)\n"
              "  end 2 joins by TREF 1 along BR 0\n"
              "/RP/BR routed 1\n"
              "/RP/BC1 routed 1\n"
              "/RP/BC2 routed 0\n"
              "/RP/B1 routed 0\n"
              "/RP-E1 routed 0\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
