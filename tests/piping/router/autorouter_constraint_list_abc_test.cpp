// A branch's constraint list built from the sample for one routing: the
// head and tail alone, members that keep their place getting constraints of
// their own or joining the one before, route limits in place of the ends, a
// stored point before the head work point, the tail's dummy elbow, and the
// nearest fixed point along the list. Beside it, what a component does with
// its locks, its two ends and a reducer pair.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "autorouter_site.h"
#include "parameter_notes.h"
#include "database/access/family_registration.h"
#include "database/dictionary/attribute_definitions.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/component_constraint.h"
#include "piping/autorouter/end_constraints.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/point_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/router/component_creation.h"
#include "piping/router/router/router_module_state.h"
#include "piping/router/objects/component_factories.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

std::string cl_list_text(const RR_Branch& branch) {
    std::string line;
    for (RR_RouteConstraint* c = branch.getHeadConstraintPtr(); c != nullptr; c = c->getNext()) {
        std::string text;
        line += (line.empty() ? "" : ", ") + c->getDescription(text);
    }
    return line.empty() ? "empty" : line;
}

std::string cl_members_text(const RR_Branch& branch) {
    std::string line;
    for (const DB_RouterObject* m = branch.firstMemberObject(); m != nullptr; m = m->nextObject())
        line += (line.empty() ? "" : " ") + m->element()->asPrintString();
    return line;
}

std::string cl_xyz(const D3_Point& p) {
    return rounded(static_cast<float>(p.x())) + " " + rounded(static_cast<float>(p.y())) + " " +
           rounded(static_cast<float>(p.z()));
}

RR_PipingComponent* cl_member_named(const RR_Branch& branch, const char* name) {
    return branch.findMemberComponent(named(name), nullptr, false);
}

// A constraint that only knows where the route arrives at it.
class ClArrivalProbe final : public RR_RouteConstraint {
public:
    RR_PipingComponent* getLastComponentPtr() override { return nullptr; }
    RR_PipingComponent* getFirstComponentPtr() override { return nullptr; }
    bool getArrivePosition(D3_Point& position) override {
        position = {100, 200, 300};
        return true;
    }
    double getArriveMinBendLength() override { return 0; }
    double getLeaveMinBendLength() override { return 0; }
    double getArriveMinTubeLength() override { return 0; }
    double getLeaveMinTubeLength() override { return 0; }
    double getLeaveOutsideDiameter() override { return 0; }
    double getArriveBore() override { return 0; }
    double getLeaveBore() override { return 0; }
    std::string& getDescription(std::string& text) override { return text = "probe"; }
};

int constraint_list_walk_checks() {
    put_line("--- checks");
    KRVPPG();
    {
        RR_Branch branch(named("/AF/B1"));
        const int first = branch.createConstraintList(nullptr, nullptr);
        const int second = branch.createConstraintList(nullptr, nullptr);
        put_line("/AF/B1 " + std::to_string(first) + " " + std::to_string(second) + ": " + cl_list_text(branch));
        const bool made = branch.getTailConstraintPtr()->maybeCreateDummyBend();
        put_line("free tail dummy " + std::to_string(made) + " members " + cl_members_text(branch));
        // The nearest fixed point: none past a free tail; a constraint that
        // knows its arrival gives it.
        D3_Point at;
        D3_Vector along;
        bool derived = true;
        const bool down_before = branch.findFixedPointDownstream(nullptr, at, along, derived);
        (new ClArrivalProbe)->insertAfter(branch.getHeadConstraintPtr());
        const bool down = branch.findFixedPointDownstream(nullptr, at, along, derived);
        put_line("downstream " + std::to_string(down_before) + " then " + std::to_string(down) + " at " + cl_xyz(at) +
                 " derived " + std::to_string(derived));
        branch.clearConstraintList();
    }
    for (const char* name : {"/AL/B1", "/AL/B2", "/AL/B3"}) {
        RR_Branch branch(named(name));
        const int code = branch.createConstraintList(nullptr, nullptr);
        put_line(std::string(name) + " ok " + std::to_string(branch.ok()) + " " + std::to_string(code) + ": " +
                 cl_list_text(branch));
    }
    put_line("/AL-V5 oriented after " + std::to_string(DB_ClientElement(named("/AL-V5")).getBool(*ATT_ORIL)));
    {
        type_command_line("/AL/B5");
        type_command_line("ROUTER");
        type_command_line("RCONSTRAINT POINT E 100 N 10000 U 0 AFTER /AL/B5");
        type_command_line("EXIT");
        RR_Branch branch(named("/AL/B5"));
        std::string names;
        std::string name;
        for (int i = 0; branch.getWorkPointName(i, name); ++i) names += (i == 0 ? "" : ", ") + name;
        put_line("/AL/B5 ok " + std::to_string(branch.ok()) + ": " + names);
    }
    {
        // A fixed tail arrives through its own elbow, taken away again.
        RTSWRD(kRouterModeKey, kElbowsWanted);
        RR_Branch branch(named("/AL/B2"));
        branch.createConstraintList(nullptr, nullptr);
        const bool made = branch.getTailConstraintPtr()->maybeCreateDummyBend();
        put_line("dummy " + std::to_string(made) + ": " + cl_members_text(branch));
        RR_PipingComponent* elbow = branch.lastMemberComponent();
        D3_Point at;
        put_line("elbow at " + (elbow != nullptr ? cl_xyz(elbow->getPosition()) : "none") + " first of tail " +
                 std::to_string(branch.getTailConstraintPtr()->getFirstComponentPtr() == elbow));
        branch.clearConstraintList();
        put_line("removed: " + cl_members_text(branch));
    }
    {
        // Route limits stand for the ends.
        RR_Branch branch(named("/AL/B3"));
        const int code = branch.createConstraintList(cl_member_named(branch, "/AL-V4"), cl_member_named(branch, "/AL-V6"));
        put_line("limited " + std::to_string(code) + ": " + cl_list_text(branch));
    }
    put_line("--- end");
    return 0;
}

std::string cl_after_text(const RR_Branch& branch, const RR_UserConstraint& constraint) {
    const RR_PipingComponent* after = constraint.getAfterComponent();
    return after == nullptr ? "none" : after == branch.lastMemberComponent() ? "last" : "first";
}

int constraint_matching_checks() {
    put_line("--- checks");
    // /AL/B6: two valves; the user's constraints point at the first.
    RR_Branch branch(named("/AL/B6"));
    RR_PipingComponent* first = cl_member_named(branch, "/AL-V9");
    RR_PipingComponent* second = cl_member_named(branch, "/AL-V10");
    {
        // A point before the head's work point moves to it, and the one
        // after it with the same anchor goes along; the tail stays.
        auto* head = new RR_HeadConstraint(&branch);
        head->appendToBranch(&branch);
        auto* before = new RR_PointConstraint(D3_Point(), nullptr, 1);
        auto* same = new RR_PointConstraint(D3_Point(), nullptr, 2);
        auto* tail = new RR_TailConstraint(&branch);
        for (RR_RouteConstraint* c : std::initializer_list<RR_RouteConstraint*>{before, same, tail})
            c->appendToBranch(&branch);
        head->setLastComponentPtr(second);
        branch.matchHeadConstraintComponent();
        put_line("head work point: points after " + cl_after_text(branch, *before) + " " +
                 cl_after_text(branch, *same) + ", tail after " + cl_after_text(branch, *tail));
        branch.clearConstraintList();
    }
    {
        // The first valve's constraint stretches over the second: what lies
        // after the first moves to the second, the tail starting past it.
        auto* held = new RR_ComponentConstraint(first);
        held->appendToBranch(&branch);
        held->setLastComponentPtr(second);
        auto* inside = new RR_PointConstraint(D3_Point(), first, 3);
        inside->appendToBranch(&branch);
        auto* tail = new RR_TailConstraint(&branch);
        tail->updateAfterComponent(first);
        tail->appendToBranch(&branch);
        branch.matchConstraintComponents();
        put_line("component stretch: point after " + cl_after_text(branch, *inside) + ", tail after " +
                 cl_after_text(branch, *tail) + " starting at " +
                 (tail->getFirstComponentPtr() == nullptr ? "nothing" : "a member"));
        branch.clearConstraintList();
    }
    {
        // A stored rack over both valves locks them on it while the list
        // stands; clearing the list frees them. The valves stand where they
        // are, so each keeps a constraint of its own.
        type_command_line("/AL/B6");
        type_command_line("ROUTER");
        type_command_line("RCONSTRAINT PLANE /RGROUP1 AFTER /AL/B6 LAST /AL-V10");
        type_command_line("EXIT");
        RR_Branch racked(named("/AL/B6"));
        const int code = racked.createConstraintList(nullptr, nullptr);
        RR_PipingComponent* v9 = cl_member_named(racked, "/AL-V9");
        RR_PipingComponent* v10 = cl_member_named(racked, "/AL-V10");
        const std::string locked = std::to_string(v9->isLockedOnRack()) + std::to_string(v10->isLockedOnRack()) +
                                   " in " + cl_list_text(racked);
        racked.clearConstraintList();
        put_line("rack " + std::to_string(code) + " locked " + locked + " then " +
                 std::to_string(v9->isLockedOnRack()) + std::to_string(v10->isLockedOnRack()));
    }
    put_line("--- end");
    return 0;
}

int locking_and_stacking_checks() {
    put_line("--- checks");
    // The module's pseudo attributes: the p-points.
    KRVPPG();
    RR_Branch branch(named("/AL/B4"));
    auto* first = static_cast<RR_Reducer*>(cl_member_named(branch, "/AL-R1"));
    auto* second = static_cast<RR_Reducer*>(cl_member_named(branch, "/AL-R2"));
    const auto ends = [](const RR_PipingComponent& c) {
        return std::to_string(c.getInt(*ATT_ARRI)) + std::to_string(c.getInt(*ATT_LEAV)) + " " +
               rounded(static_cast<float>(c.arriveExtension)) + " " + rounded(static_cast<float>(c.leaveExtension));
    };
    first->arriveExtension = 25;
    std::string line = "flip " + ends(*first);
    first->flip();
    line += " once " + ends(*first);
    first->flip();
    put_line(line + " twice " + ends(*first));
    first->arriveExtension = 0;
    first->stack();
    second->stack();
    const double middle = cl_member_named(branch, "/AL-V7")->getLength();
    put_line("stacked " + std::to_string(first->isStacked()) + std::to_string(second->isStacked()) + " length " +
             rounded(static_cast<float>(first->getLength())) + " " + rounded(static_cast<float>(second->getLength())) +
             " middle " + rounded(static_cast<float>(middle)));
    const bool partner = first->unstack() == second;
    put_line("unstack gives the partner " + std::to_string(partner) + " stacked " +
             std::to_string(first->isStacked()) + std::to_string(second->isStacked()));
    // One plane lock only; a rack lock is refused beside it.
    RR_PlaneConstraint plane(RRconstructRoutingPlaneForRouter(named("/AL-RPLA")), nullptr, nullptr, 1, branch, false);
    const bool once = first->lockOnPlane(&plane);
    const bool twice = first->lockOnPlane(&plane);
    const bool rack = first->lockOnRack(nullptr);
    put_line("plane lock " + std::to_string(once) + std::to_string(twice) + " null rack " + std::to_string(rack));
    first->planeConstraint = nullptr;
    put_line("gap to the tail " + rounded(static_cast<float>(second->getGapToPositioned(0))) + " to the head " +
             rounded(static_cast<float>(first->getGapToPositioned(1))));
    put_line("--- end");
    return 0;
}

std::string with_constraint_list_pipe(const std::string& text) {
    return with_autorouter_site(text) +
           "            PIPE /AL  PSPE /A1\n"
           // A valve off the head's line gets its own constraint; one on it
           // joins the head.
           "                BRAN /AL/B1  PSPE /A1  HPOS (0 6000 0)  HDIR (1 0 0)  HBOR 50  LHEA true\n"
           "                    VALV /AL-V1  POS (500 6000 300)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                BRAN /AL/B2  PSPE /A1  HPOS (0 7000 0)  HDIR (1 0 0)  HBOR 50  LHEA true"
           "  TPOS (2000 7000 0)  TDIR (-1 0 0)  TBOR 50  LTAI true\n"
           "                    VALV /AL-V2  POS (500 7000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                BRAN /AL/B3  PSPE /A1  HPOS (0 8000 0)  HDIR (1 0 0)  HBOR 50  LHEA true\n"
           "                    VALV /AL-V4  POS (500 8000 300)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    VALV /AL-V5  POS (1000 8000 600)  ORIL false  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    VALV /AL-V6  POS (1500 8000 900)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                BRAN /AL/B4  PSPE /A1  HPOS (0 9000 0)  HDIR (1 0 0)  HBOR 80  LHEA true"
           "  TPOS (3000 9000 0)  TDIR (-1 0 0)  TBOR 80  LTAI true\n"
           "                    REDU /AL-R1  POS (500 9000 0)  SPRE /A1-REDU-80X50  LSTU /A1-TUBE-80\n"
           "                    VALV /AL-V7  POS (1000 9000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    REDU /AL-R2  POS (1500 9000 0)  ORI (0 0 180)  SPRE /A1-REDU-80X50  LSTU /A1-TUBE-80  ARRI 2  LEAV 1\n"
           // A stored point before the head work point.
           "                BRAN /AL/B5  PSPE /A1  HPOS (0 10000 0)  HDIR (1 0 0)  HBOR 50  LHEA true  HWPT /AL-V8\n"
           "                    VALV /AL-V8  POS (500 10000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                BRAN /AL/B6  PSPE /A1\n"
           "                    VALV /AL-V9  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    VALV /AL-V10  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           // A plane under /AL/B4 that its reducer can be locked on.
           "            EQUI /AL-PLANES\n"
           "                RPLA /AL-RPLA  POS (1500 9000 -500)  XLEN 4000  YLEN 2000\n";
}

class AutorouterConstraintListOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_constraint_list_pipe}}); }
};

TEST_F(AutorouterConstraintListOnAbc, TheListRunsFromHeadToTailThroughTheFixedMembers) {
    const Outcome outcome = check_on_design(constraint_list_walk_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // /AL-V1 stands off the head's line and keeps a constraint of its own;
    // /AL-V2 lies on it, a shortest tube out, and joins the head. /AL-V5
    // has a place but no orientation: it is taken as it stands. /AL/B2's
    // bend lengths are not measured yet, so its dummy elbow stands at the
    // tail itself.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "/AF/B1 11 11: Head Constraint, Tail Constraint\n"
              "free tail dummy 1 members \n"
              "downstream 0 then 1 at 100 200 300 derived 0\n"
              "/AL/B1 ok 1 11: Head Constraint, Component Constraint, Tail Constraint\n"
              "/AL/B2 ok 1 11: Head Constraint, Tail Constraint\n"
              "/AL/B3 ok 1 11: Head Constraint, Component Constraint, Component Constraint, Component Constraint, "
              "Tail Constraint\n"
              "/AL-V5 oriented after 1\n"
              "/AL/B5\n"
              "(61,803) Constraint 1 of BRAN /AL/B5 lies before the head work point\n"
              "(61,727) The constraints of BRAN /AL/B5 are inconsistent: the branch is not routed\n"
              "/AL/B5 ok 0: Head Constraint, point 1, =8193/269, head work point, tail work point, Tail Constraint\n"
              "dummy 1: /AL-V2 ELBO 1 of BRAN /AL/B2\n"
              "elbow at 2000 7000 0 first of tail 1\n"
              "removed: /AL-V2\n"
              "limited 11: Component Constraint, Component Constraint, Component Constraint\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(AutorouterConstraintListOnAbc, ComponentsFlipStackLockAndMeasureTheirGaps) {
    const Outcome outcome = check_on_design(locking_and_stacking_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Turned, the reducer is chosen again from the specification, which has
    // no reducer that way round; turned back, it is its own again. Its leave
    // tube is chosen as a tube of its leave bore, and found. The pair
    // measures the two reducers (88.9 each) and the valve between.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "flip 12 25 0 once 21 0 25 twice 12 25 0\n"
              "stacked 11 length 355.8 355.8 middle 178\n"
              "unstack gives the partner 1 stacked 00\n"
              "(61,838) REDU /AL-R1 is already on another plane\n"
              "(61,839) REDU /AL-R1 cannot be on a plane and a rack at once\n"
              "plane lock 10 null rack 0\n"
              "gap to the tail 1500 to the head 500\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

TEST_F(AutorouterConstraintListOnAbc, UserConstraintsMoveToTheWorkPointOrPastAComponentsStretch) {
    const Outcome outcome = check_on_design(constraint_matching_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "head work point: points after last last, tail after last\n"
              "component stretch: point after last, tail after last starting at nothing\n"
              "/AL/B6\n"
              "rack 11 locked 11 in Head Constraint, rack 1 /RGROUP1, Component Constraint, Component Constraint, Tail Constraint "
              "then 00\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
