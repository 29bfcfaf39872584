// A balanced tee's constraint on the sample: the arrive and leave
// directions chosen towards the constraints on either side, the sides
// settled from the connected branch's port, the second choice of direction
// and its copy, which must turn the tee and leave the list alone.
#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <string>
#include <utility>

#include "autorouter_site.h"
#include "database/dictionary/attribute_definitions.h"
#include "module/krvmain/router_state.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/multiport_constraint.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/router/router_module_state.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// A neighbour of the tee's constraint: where it ends on the side facing the
// tee, and its direction there.
class McSide final : public RR_RouteConstraint {
public:
    McSide(std::string name, const D3_Point& at, const D3_Vector& direction)
        : name_(std::move(name)), at_(at), direction_(direction) {}
    RR_PipingComponent* getLastComponentPtr() override { return nullptr; }
    RR_PipingComponent* getFirstComponentPtr() override { return nullptr; }
    bool getArrivePosition(D3_Point& position) override { return (position = at_, true); }
    bool getArriveDirection(D3_Vector& direction) override { return (direction = direction_, true); }
    bool getLeavePosition(D3_Point& position) override { return (position = at_, true); }
    bool getLeaveDirection(D3_Vector& direction) override { return (direction = direction_, true); }
    double getArriveMinBendLength() override { return 0; }
    double getLeaveMinBendLength() override { return 0; }
    double getArriveMinTubeLength() override { return 0; }
    double getLeaveMinTubeLength() override { return 0; }
    double getLeaveOutsideDiameter() override { return 0; }
    double getArriveBore() override { return 0; }
    double getLeaveBore() override { return 0; }
    std::string& getDescription(std::string& text) override { return text = name_; }

    void set(const D3_Point& at, const D3_Vector& direction) {
        at_ = at;
        direction_ = direction;
    }

private:
    std::string name_;
    D3_Point at_;
    D3_Vector direction_;
};

std::string mc_vec(const D3_Vector& v) {
    return "(" + rounded(static_cast<float>(v.x())) + " " + rounded(static_cast<float>(v.y())) + " " +
           rounded(static_cast<float>(v.z())) + ")";
}

std::string mc_list_text(const RR_Branch& branch) {
    std::string line;
    for (RR_RouteConstraint* c = branch.getHeadConstraintPtr(); c != nullptr; c = c->getNext()) {
        std::string text;
        line += (line.empty() ? "" : ", ") + c->getDescription(text);
    }
    return line;
}

// The tee's constraint between two sides on /AQ/B1, the list owned by the
// branch.
struct McTeeOnList {
    explicit McTeeOnList(const char* tee_name) : branch(named("/AQ/B1")) {
        tee = dynamic_cast<RR_MultiPort*>(branch.findMemberComponent(named(tee_name), nullptr, false));
        before = new McSide("before", {}, {});
        constraint = new RR_MultiPortConstraint(tee);
        after = new McSide("after", {}, {});
        before->appendToBranch(&branch);
        constraint->appendToBranch(&branch);
        after->appendToBranch(&branch);
    }
    RR_Branch branch;
    RR_MultiPort* tee = nullptr;
    McSide* before = nullptr;
    RR_MultiPortConstraint* constraint = nullptr;
    McSide* after = nullptr;
};

int mc_direction_choice_checks() {
    put_line("--- checks");
    // The router's distance tolerance, 0.001 mm, as its settings hold it.
    router_settings().stored_reference[0] = std::bit_cast<int32_t>(0.001F);
    McTeeOnList on("/AQ-T3");
    RR_MultiPortConstraint& mp = *on.constraint;
    const D3_Point p(1000, 24000, 0);
    struct Case {
        const char* what;
        D3_Vector settled;
        D3_Vector s;  // from the constraint on the chosen side to the tee
        D3_Vector q;  // that constraint's direction
    };
    const Case cases[] = {
        {"x run, q down", {1, 0, 0}, {0, 800, 1200}, {0, 0, -1}},
        {"x run, y within tolerance", {1, 0, 0}, {0, 0.000001, 1200}, {0, 0, -1}},
        {"x run, q along y", {1, 0, 0}, {0, 800, 1200}, {0, 1, 0}},
        {"x run, q along x, z longer", {1, 0, 0}, {0, 800, 1200}, {1, 0, 0}},
        {"y run, x longer", {0, 1, 0}, {-1500, 0, 1200}, {0, 1, 0}},
        {"z run, no y", {0, 0, 1}, {700, 0.0001, 50}, {0, 0, 1}},
        {"z run, q along y", {0, 0, 1}, {700, -300, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        mp.position = p;
        mp.leaveDirection = c.settled;
        mp.alternativeArriveDirection = D3_Vector(9, 9, 9);
        on.before->set(p - c.s, c.q);
        mp.chooseArriveDirection();
        const std::unique_ptr<RR_RouteConstraint> copy(mp.createAlternative());
        put_line(std::string(c.what) + ": arrive " + mc_vec(mp.arriveDirection) + " second " +
                 mc_vec(mp.alternativeArriveDirection) + " copy " + (copy != nullptr ? "yes" : "no"));
    }
    // The leave side mirrors it, towards the next constraint.
    mp.arriveDirection = D3_Vector(1, 0, 0);
    on.after->set(p + D3_Vector(0, 800, 1200), D3_Vector(0, 0, 1));
    mp.chooseLeaveDirection();
    put_line("leave: " + mc_vec(mp.leaveDirection) + " second " + mc_vec(mp.alternativeLeaveDirection));
    put_line("list " + mc_list_text(on.branch));
    put_line("--- end");
    return 0;
}

int mc_branch_port_checks() {
    put_line("--- checks");
    McTeeOnList on("/AQ-T3");
    RR_MultiPortConstraint& mp = *on.constraint;
    struct Case {
        const char* what;
        D3_Vector a, n, d, b;
    };
    // a along -x settled; n the unsettled side's two axes.
    const Case cases[] = {
        {"port back along a, b along a", {-1, 0, 0}, {0, 0.6, 0.8}, {1, 0, 0}, {-1, 0, 0}},
        {"port back along a, b across", {-1, 0, 0}, {0, 0.6, 0.8}, {1, 0, 0}, {0, 0, 1}},
        {"port across, b square to it on f", {-1, 0, 0}, {0, 0.6, 0.8}, {0, 0, 1}, {0, 1, 0}},
        {"port across, b square to it on g", {-1, 0, 0}, {0, 0.6, 0.8}, {0, 1, 0}, {0, 0, 1}},
        {"port across, b square to neither", {-1, 0, 0}, {0, 0.6, 0.8}, {0, 1, 0}, {1, 0, 0}},
        {"port along g, b along it", {-1, 0, 0}, {0, 0.6, -0.8}, {0, 0, -1}, {0, 0, 1}},
        {"port off two axes facing b", {-1, 0, 0}, {0, 0.6, 0.8}, {0, 0.6, 0.8}, {0, -0.6, -0.8}},
        {"port off two axes, b elsewhere", {-1, 0, 0}, {0, 0.6, 0.8}, {0, 0.6, 0.8}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        mp.leaveDirection = D3_Vector(7, 7, 7);
        mp.leaveSettled = 0;
        mp.setLeaveFromBranchPort(c.a, c.n, c.d, c.b);
        put_line(std::string(c.what) + ": leave " + mc_vec(mp.leaveDirection) + " settled " +
                 std::to_string(mp.leaveSettled));
    }
    // The mirror settles the arrive side from the leave side's corner.
    mp.arriveSettled = 0;
    mp.setArriveFromBranchPort({0, 0.6, 0.8}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    put_line("arrive mirror " + mc_vec(mp.arriveDirection) + " settled " + std::to_string(mp.arriveSettled));

    // Settled sides bound the level-1 legs.
    mp.arriveDirection = D3_Vector(-1, 0, 0);
    mp.arriveSettled = 1;
    mp.leaveSettled = 0;
    const bool free_leave = mp.legDirectionsFit({-1, 0, 0}, {0, 0, 1});
    const bool wrong_arrive = mp.legDirectionsFit({0, 1, 0}, {0, 0, 1});
    mp.leaveDirection = D3_Vector(0, 1, 0);
    mp.leaveSettled = 1;
    const bool wrong_leave = mp.legDirectionsFit({-1, 0, 0}, {0, 0, 1});
    const bool both = mp.legDirectionsFit({-1, 0, 0}, {0, 1, 0});
    put_line("fits " + std::to_string(free_leave) + std::to_string(wrong_arrive) + std::to_string(wrong_leave) +
             std::to_string(both));
    put_line("--- end");
    return 0;
}

int mc_corner_checks() {
    put_line("--- checks");
    McTeeOnList on("/AQ-T1");
    RR_MultiPortConstraint& mp = *on.constraint;
    D3_Point required;
    D3_Vector port;
    unsigned char exact = 0;
    const int state = on.tee->resolveBranchPort(required, port, exact);
    put_line("port state " + std::to_string(state) + " direction " + mc_vec(port));
    // Straight along x from the corner before; up and across to the one after.
    const D3_Point p(2000, 23000, 0);
    on.before->set(D3_Point(0, 23000, 0), D3_Vector(1, 0, 0));
    on.after->set(p + D3_Vector(0, 500, 500), D3_Vector(0, -1, 0));
    const bool set = mp.setMultiPortDirection(p);
    put_line("corner " + std::to_string(set) + " arrive " + mc_vec(mp.arriveDirection) + " " +
             std::to_string(mp.arriveSettled) + " leave " + mc_vec(mp.leaveDirection) + " " +
             std::to_string(mp.leaveSettled));
    // Without a connected branch there is no port to settle the leave by.
    McTeeOnList lone("/AQ-T3");
    lone.before->set(D3_Point(0, 23000, 0), D3_Vector(1, 0, 0));
    lone.after->set(p + D3_Vector(0, 500, 500), D3_Vector(0, -1, 0));
    put_line("lone " + std::to_string(lone.constraint->setMultiPortDirection(p)));
    put_line("--- end");
    return 0;
}

int mc_alternative_checks() {
    put_line("--- checks");
    McTeeOnList on("/AQ-T3");
    RR_MultiPortConstraint& mp = *on.constraint;
    mp.position = D3_Point(1000, 24000, 0);
    mp.arriveDirection = D3_Vector(0, -1, 0);
    mp.alternativeArriveDirection = D3_Vector(0, 0, -1);
    mp.leaveDirection = D3_Vector(1, 0, 0);
    mp.arriveSettled = 1;
    mp.leaveSettled = 1;
    mp.restorePrimaryPlacement();
    D3_Vector arrive;
    on.tee->getArriveDirection(arrive);
    put_line("primary " + mc_vec(arrive));
    {
        const std::unique_ptr<RR_RouteConstraint> copy(mp.createAlternative());
        on.tee->getArriveDirection(arrive);
        D3_Vector seen;
        copy->getArriveDirection(seen);
        std::string text;
        put_line("alternative " + mc_vec(arrive) + " seen " + mc_vec(seen) + " next of copy " +
                 copy->getNext()->getDescription(text));
        mp.restorePrimaryPlacement();
        on.tee->getArriveDirection(arrive);
        put_line("restored " + mc_vec(arrive));
    }
    put_line("list after copy " + mc_list_text(on.branch));
    // A tee that is no route target of its own changes nothing.
    const D3_Point before = mp.position;
    const bool resolved = mp.resolveGeometry();
    put_line("not a target " + std::to_string(mp.isRouteTarget()) + " resolved " + std::to_string(resolved) +
             " moved " + std::to_string(!(before == mp.position)));
    put_line("--- end");
    return 0;
}

std::string mc_point_text(const D3_Point& p) {
    return "(" + rounded(static_cast<float>(p.x())) + " " + rounded(static_cast<float>(p.y())) + " " +
           rounded(static_cast<float>(p.z())) + ")";
}

int mc_balanced_tee_checks() {
    put_line("--- checks");
    // /AP/B2 leaves /AP-T1 and ends beside /AP/B1's tail, 500 across it:
    // the tee stands half way across, its leave turned towards /AP/B2.
    RR_Branch branch(named("/AP/B1"));
    branch.setBendLengths(50, 75, 400);
    // Asked first, the tee settles as the target at /AP/B2's head, which
    // the list then takes as a constraint of its own.
    auto* tee = dynamic_cast<RR_MultiPort*>(branch.findMemberComponent(named("/AP-T1"), nullptr, false));
    put_line("target first " + std::to_string(tee->canBeMultiPortConstraint()));
    const int code = branch.createConstraintList(nullptr, nullptr);
    put_line("list " + std::to_string(code) + ": " + mc_list_text(branch));
    RR_MultiPortConstraint* balanced = nullptr;
    for (RR_RouteConstraint* c = branch.getHeadConstraintPtr(); c != nullptr; c = c->getNext())
        if (c->isMultiPortConstraint() && c->isRouteTarget()) balanced = static_cast<RR_MultiPortConstraint*>(c);
    if (balanced == nullptr) return 1;
    std::string text;
    put_line("target " + balanced->getMultiPort()->element()->asPrintString() + " before " +
             balanced->getPrevious()->getDescription(text));
    const bool resolved = balanced->resolveGeometry();
    put_line("resolved " + std::to_string(resolved) + " at " + mc_point_text(balanced->position) + " leave " +
             mc_vec(balanced->leaveDirection) + " " + std::to_string(balanced->leaveSettled) + " arrive settled " +
             std::to_string(balanced->arriveSettled) + " chain " +
             rounded(static_cast<float>(balanced->getChainOffset())));
    put_line("--- end");
    return 0;
}

int mc_arrival_checks() {
    put_line("--- checks");
    McTeeOnList on("/AQ-T3");
    RR_MultiPortConstraint& mp = *on.constraint;
    RR_PipingComponent* gasket = on.branch.findMemberComponent(named("/AQ-G1"), nullptr, false);
    const DB_Element gasket_element = gasket->element();
    mp.setFirstComponentPtr(gasket);
    const D3_Point p(1000, 24000, 0);
    mp.position = p;
    mp.leaveDirection = D3_Vector(1, 0, 0);
    mp.leaveSettled = 1;
    on.before->set(p - D3_Vector(0, 800, 1200), D3_Vector(0, 0, -1));
    mp.prepareArrive();
    D3_Vector arrive;
    D3_Vector leave;
    on.tee->getArriveDirection(arrive);
    on.tee->getLeaveDirection(leave);
    put_line("arrive " + mc_vec(mp.arriveDirection) + " settled " + std::to_string(mp.arriveSettled) + " second " +
             mc_vec(mp.alternativeArriveDirection) + " tee at " + mc_point_text(on.tee->getPosition()) + " arrive " +
             mc_vec(arrive) + " leave " + mc_vec(leave) + " ports " + std::to_string(on.tee->getInt(*ATT_ARRI)) +
             std::to_string(on.tee->getInt(*ATT_LEAV)));
    put_line("gasket gone " + std::to_string(!gasket_element->isValid()) + " first is the tee " +
             std::to_string(mp.getFirstComponentPtr() == on.tee));
    // Beyond the user's valve nothing is taken, not even the router's gasket.
    RR_PipingComponent* far_gasket = on.branch.findMemberComponent(named("/AQ-G2"), nullptr, false);
    mp.setFirstComponentPtr(far_gasket);
    mp.arriveSettled = 0;
    mp.prepareArrive();
    put_line("past the valve kept " + std::to_string(far_gasket->element()->isValid()) + " first " +
             mp.getFirstComponentPtr()->element()->asPrintString());
    put_line("--- end");
    return 0;
}

std::string mc_with_tee_pipe(const std::string& text) {
    return with_autorouter_site(text) +
           "            PIPE /AQ  PSPE /A1\n"
           "                BRAN /AQ/B1  PSPE /A1  HPOS (0 24000 0)  HDIR (1 0 0)  HBOR 50  LHEA true"
           "  TPOS (3000 24000 0)  TDIR (-1 0 0)  TBOR 50  LTAI true\n"
           "                    GASK /AQ-G2  RLOC 2\n"
           "                    VALV /AQ-V9  POS (500 24000 0)\n"
           "                    GASK /AQ-G1  RLOC 2\n"
           "                    TEE /AQ-T3  RLOC 1  SPRE /A1-TEE-50  LSTU /A1-TUBE-50\n"
           "                    TEE /AQ-T1  RLOC 1  SPRE /A1-TEE-50  LSTU /A1-TUBE-50  CREF /AQ/B2\n"
           "                    TEE /AQ-T2  POS (2000 24000 0)  SPRE /A1-TEE-50  LSTU /A1-TUBE-50  CREF /AQ/B2\n"
           // Leaves one tee of /AQ/B1 and comes back to the other, which stands.
           "                BRAN /AQ/B2  PSPE /A1  HREF /AQ-T1  TREF /AQ-T2  HBOR 50  TBOR 50\n"
           // /AP/B2 leaves /AP-T1 and runs beside /AP/B1 with a valve like
           // the one after the tee, so the tee is a routing target.
           "            PIPE /AP  PSPE /A1\n"
           "                BRAN /AP/B1  PSPE /A1  HPOS (0 16000 0)  HDIR (1 0 0)  HBOR 50  LHEA true"
           "  TPOS (3000 16000 0)  TDIR (-1 0 0)  TBOR 50  LTAI true\n"
           "                    TEE /AP-T1  RLOC 1  SPRE /A1-TEE-50  LSTU /A1-TUBE-50  CREF /AP/B2\n"
           "                    VALV /AP-V1  RLOC 1  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                BRAN /AP/B2  PSPE /A1  HREF /AP-T1  HBOR 50  TPOS (3000 16500 0)  TDIR (-1 0 0)"
           "  TBOR 50  LTAI true\n"
           "                    VALV /AP-V2  RLOC 1  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n";
}

class MultiportConstraintOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", mc_with_tee_pipe}}); }
};

TEST_F(MultiportConstraintOnAbc, ArriveAndLeaveAreChosenAlongAnAxisTowardsTheNeighbour) {
    const Outcome outcome = check_on_design(mc_direction_choice_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Across the settled side two axes are left; with both parts of s beyond
    // the tolerance the neighbour's own direction, else the longer part,
    // decides which comes first, and only then is there a second choice.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "x run, q down: arrive (0 -1 0) second (0 0 -1) copy yes\n"
              "x run, y within tolerance: arrive (0 0 -1) second (0 0 0) copy no\n"
              "x run, q along y: arrive (0 0 -1) second (0 -1 0) copy yes\n"
              "x run, q along x, z longer: arrive (0 0 -1) second (0 -1 0) copy yes\n"
              "y run, x longer: arrive (1 0 0) second (0 0 -1) copy yes\n"
              "z run, no y: arrive (-1 0 0) second (0 0 0) copy no\n"
              "z run, q along y: arrive (-1 0 0) second (0 1 0) copy yes\n"
              "leave: (0 1 0) second (0 0 1)\n"
              "list before, MultiPort Constraint, after\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(MultiportConstraintOnAbc, TheUnsettledSideFollowsTheBranchPort) {
    const Outcome outcome = check_on_design(mc_branch_port_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "port back along a, b along a: leave (7 7 7) settled 0\n"
              "port back along a, b across: leave (0 0 1) settled 1\n"
              "port across, b square to it on f: leave (0 0 1) settled 1\n"
              "port across, b square to it on g: leave (0 1 0) settled 1\n"
              "port across, b square to neither: leave (7 7 7) settled 0\n"
              "port along g, b along it: leave (0 0 -1) settled 1\n"
              "port off two axes facing b: leave (0 -0.6 -0.8) settled 1\n"
              "port off two axes, b elsewhere: leave (7 7 7) settled 0\n"
              "arrive mirror (0 0 1) settled 1\n"
              "fits 1001\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(MultiportConstraintOnAbc, ACornerSettlesTheAxisAlignedSideAndThePortTheOther) {
    const Outcome outcome = check_on_design(mc_corner_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // /AQ-T1's port must meet /AQ-T2's, straight up along y from the corner:
    // the leave takes the corner-after's y part, the one along the port.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "port state 4 direction (0 1 0)\n"
              "corner 1 arrive (-1 0 0) 1 leave (0 1 0) 1\n"
              "lone 0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(MultiportConstraintOnAbc, TheSecondChoiceTurnsTheTeeAndItsCopyLeavesTheListAlone) {
    const Outcome outcome = check_on_design(mc_alternative_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The copy sees the original's neighbours; deleting it must not unlink
    // them from the branch's list.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "primary (0 -1 0)\n"
              "alternative (0 0 -1) seen (0 0 -1) next of copy after\n"
              "restored (0 -1 0)\n"
              "list after copy before, MultiPort Constraint, after\n"
              "not a target 0 resolved 1 moved 0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(MultiportConstraintOnAbc, ABalancedTeeStandsHalfWayToItsConnectedBranch) {
    const Outcome outcome = check_on_design(mc_balanced_tee_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The two tails are 500 apart across the tails' direction: the tee is
    // put 250 from this branch's tail towards /AP/B2's, leaving towards it.
    // No bend length or chain offset applies: the valve's bore and the
    // tee's ports cannot be read from the sample's catalogue.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "target first 1\n"
              "(61,836) No bend or elbow can be made after TEE /AP-T1\n"
              "(61,837) No bend or elbow can be made before VALV /AP-V1\n"
              "list 11: Head Constraint, MultiPort Constraint, Tail Constraint\n"
              "target /AP-T1 before Head Constraint\n"
              "resolved 1 at (3000 16250 0) leave (0 -1 0) 1 arrive settled 0 chain 0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(MultiportConstraintOnAbc, ReachingTheTeeTurnsItAndTakesAwayWhatTheRouterPutBesideIt) {
    const Outcome outcome = check_on_design(mc_arrival_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The arrival is chosen and settled; the branch port takes the arrive
    // (p-point 3) since the branch direction given is minus the leave. The
    // gasket the router had put before the tee is deleted, element too.
    // Both sides then ask for their connection components again, which
    // the sample's bare tee and gaskets cannot have (836, 837).
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "(61,837) No bend or elbow can be made before TEE /AQ-T3\n"
              "(61,836) No bend or elbow can be made after TEE /AQ-T3\n"
              "arrive (0 -1 0) settled 1 second (0 0 -1) tee at (1000 24000 0) arrive (0 -1 0) leave (1 0 0) "
              "ports 31\n"
              "gasket gone 1 first is the tee 1\n"
              "(61,837) No bend or elbow can be made before GASK /AQ-G2\n"
              "(61,836) No bend or elbow can be made after TEE /AQ-T3\n"
              "past the valve kept 1 first /AQ-G2\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
