// The free components of a sub-route placed between two user valves on a
// small branch of the sample: placed from the start while they are
// head-relative, and from the end backwards once one is not, it and every
// later one.
#include <gtest/gtest.h>

#include <string>

#include "autorouter_site.h"
#include "database/dictionary/attribute_definitions.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/router/component_creation.h"
#include "piping/autorouter/sub_route.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/router/router_module_state.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// A sub-route's end held by a user valve: it leaves (or is reached) there
// along the branch's line.
class ValveEnd final : public RR_RouteConstraint {
public:
    ValveEnd(RR_PipingComponent* valve, bool start) : valve_(valve), start_(start) {}
    bool getArrivePosition(D3_Point& position) override { return valve_->getArrivePosition(position); }
    bool getArriveDirection(D3_Vector& direction) override { return valve_->getArriveDirection(direction); }
    bool getLeavePosition(D3_Point& position) override { return valve_->getLeavePosition(position); }
    bool getLeaveDirection(D3_Vector& direction) override { return valve_->getLeaveDirection(direction); }
    RR_PipingComponent* getLastComponentPtr() override { return start_ ? valve_ : nullptr; }
    RR_PipingComponent* getFirstComponentPtr() override { return start_ ? nullptr : valve_; }
    double getArriveMinBendLength() override { return 0; }
    double getLeaveMinBendLength() override { return 0; }
    double getArriveMinTubeLength() override { return 0; }
    double getLeaveMinTubeLength() override { return 0; }
    double getLeaveOutsideDiameter() override { return 50; }
    double getArriveBore() override { return 50; }
    double getLeaveBore() override { return 50; }
    std::string& getDescription(std::string& text) override { return text = "valve end"; }

private:
    RR_PipingComponent* valve_;
    bool start_;
};

int head_then_tail_relative_checks() {
    put_line("--- checks");
    KRVPPG();
    RTSWRD(kRouterModeKey, kElbowsWanted);
    RR_Branch branch(named("/PC/B1"));
    RR_PipingComponent* start = branch.findMemberComponent(named("/PC-U1"), nullptr, false);
    RR_PipingComponent* end = branch.findMemberComponent(named("/PC-U2"), nullptr, false);
    if (start == nullptr || end == nullptr) return 1;
    ValveEnd from(start, true);
    ValveEnd to(end, false);
    RR_SubRoute route(&branch, &from, &to, nullptr, false);
    put_line("answer " + std::to_string(branch.placeComponents(route, true, nullptr)));
    for (const char* name : {"/PC-A", "/PC-B", "/PC-C"}) {
        RR_PipingComponent* free = branch.findMemberComponent(named(name), nullptr, false);
        D3_Point arrive;
        D3_Point leave;
        const bool placed = free != nullptr && free->isPositioned() && free->getArrivePosition(arrive);
        if (placed) free->getLeavePosition(leave);
        put_line(std::string(name) + (placed ? " at " + rounded(static_cast<float>(arrive.x())) + " to " +
                                                   rounded(static_cast<float>(leave.x())) + " " +
                                                   rounded(static_cast<float>(arrive.y())) + " " +
                                                   rounded(static_cast<float>(arrive.z()))
                                             : " not placed"));
    }
    put_line("--- end");
    return 0;
}

std::string with_placement_pipe(const std::string& text) {
    return with_autorouter_site(text) +
           "            PIPE /PC  PSPE /A1\n"
           "                BRAN /PC/B1  PSPE /A1  HPOS (0 46000 0)  HDIR (1 0 0)  HBOR 50  LHEA true"
           "  TPOS (4000 46000 0)  TDIR (-1 0 0)  TBOR 50  LTAI true\n"
           "                    VALV /PC-U1  POS (500 46000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    VALV /PC-A  RLOC 1  HREL true  POSI false  ORIL false  SPRE /A1-VALV-50"
           "  LSTU /A1-TUBE-50\n"
           "                    VALV /PC-B  RLOC 1  HREL false  POSI false  ORIL false  SPRE /A1-VALV-50"
           "  LSTU /A1-TUBE-50\n"
           "                    VALV /PC-C  RLOC 1  HREL true  POSI false  ORIL false  SPRE /A1-VALV-50"
           "  LSTU /A1-TUBE-50\n"
           "                    VALV /PC-U2  POS (3000 46000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n";
}

class ComponentPlacementOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_placement_pipe}}); }
};

// /PC-A and /PC-C are head-relative, so each placement re-lays the route
// beside the component: from the connection component it was placed next
// to. Measured from the member it was placed against instead, the re-route
// took away /PC-A's flanges, /PC-B came out over /PC-C and the sub-route
// fell back to its default route (721).
TEST_F(ComponentPlacementOnAbc, AComponentNotHeadRelativeTurnsTheRestToTheEnd) {
    const Outcome outcome = check_on_design(head_then_tail_relative_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "answer 1\n"
              "/PC-A at 592 to 770 46000 0\n"
              "/PC-B at 2549 to 2727 46000 0\n"
              "/PC-C at 2730 to 2908 46000 0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
