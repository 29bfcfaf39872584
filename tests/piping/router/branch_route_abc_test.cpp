// One branch routed from its head to its tail on the sample, between two
// points out of line in one plane: the bends it gets at its corners, each
// leg along one axis. Each check prints a line; the
// test compares them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>

#include "database/access/family_registration.h"
#include "module/krvmain/router_state.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/router/component_creation.h"
#include "piping/router/router/router_module_state.h"
#include "project_commands_fixture.h"
#include "route_lines.h"

namespace krv::testing {
namespace {

std::string with_route_site(const std::string& model) {
    return model +
           "    SITE /ROUTES\n"
           "        ZONE /RTZ\n"
           "            PIPE /RTP  PSPE /A1\n"
           "                BRAN /RTP/B1  PSPE /A1  HPOS (0 50000 0)  HDIR (1 0 0)  HBOR 100  LHEA true"
           "  TPOS (2000 51000 0)  TDIR (-1 0 0)  TBOR 100  LTAI true\n";
}

// The members in order with their positions, and the centre-line length
// from the head through every corner to the tail.
int route_checks() {
    put_line("--- checks");
    KRVPPG();
    RTSWRD(kRouterModeKey, kElbowsWanted);
    // The router's distance tolerance, 1 mm.
    router_settings().stored_reference[0] = std::bit_cast<int32_t>(1.0F);
    {
        RR_Branch branch(named("/RTP/B1"));
        branch.prepareForRouting();
        put_line("routed " + std::to_string(branch.route(nullptr, nullptr)));
    }
    D3_Point previous(0, 50000, 0);
    double length = 0.0;
    bool axial = true;
    std::string corners;
    for (DB_Element m = named("/RTP/B1")->mrbFirstMember(); !m.isNull(); m = m->mrbNext()) {
        D3_Point at;
        m->getAtt(*ATT_POS, at);
        const D3_Vector leg = at - previous;
        int moving = 0;
        for (int axis = 0; axis < 3; ++axis) moving += std::abs(leg[axis]) > 0.5 ? 1 : 0;
        axial = axial && moving <= 1;
        length += leg.length();
        corners += " " + xyz(at);
        previous = at;
    }
    const D3_Vector last = D3_Point(2000, 51000, 0) - previous;
    length += last.length();
    put_line("members " + std::to_string(member_count("/RTP/B1")) + ":" + corners);
    put_line("axial " + std::to_string(axial) + " length " + rounded(static_cast<float>(length)));
    put_line("--- end");
    return 0;
}

class BranchRouteOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc001.txt", [](const std::string& text) { return with_route_site(text); }}});
    }
};

TEST_F(BranchRouteOnAbc, WithoutAnObstacleTwoBendsTurnTheBranchRoundItsCorners) {
    const Outcome outcome = check_on_design(route_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The flat box between the ends: the first level-1 route of the plane
    // turns where the tail's leg begins; the head's leg runs straight on
    // from the head. The branch's head tube is chosen from its specification
    // without a word.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "routed 1\n"
              "members 2: 1898.4 50000 0 1898.4 51000 0\n"
              "axial 1 length 3000\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
