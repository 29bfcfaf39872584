// A bend's or elbow's own measures on the sample (the lengths the branch's
// bend tables are filled from) and an elbow of the user's taking over a
// bend the router laid. Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <string>

#include "autorouter_site.h"
#include "database/access/family_registration.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "project_commands_fixture.h"
#include "route_lines.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

std::string with_bend_pipe(const std::string& model) {
    return model +
           "    SITE /BENDS\n"
           "        ZONE /BZ\n"
           "            PIPE /BP  PSPE /A1\n"
           "                BRAN /BP/B1  PSPE /A1  HPOS (0 30000 0)  HDIR (-1 0 0)  HBOR 100  LHEA true\n"
           "                    ELBO /BP-E1  ANGL 90  SPRE /A1-ELBO-100-LR  LSTU /A1-TUBE-100\n"
           "                    ELBO /BP-E2  ANGL 90  SPRE /A1-ELBO-100-LR  LSTU /A1-TUBE-100\n"
           "                    ELBO /BP-R1  RLOC 2  ANGL 90  SPRE /A1-ELBO-100-LR  LSTU /A1-TUBE-100\n"
           "                    ELBO /BP-E3  ANGL 90  SPRE /A1-ELBO-100-LR  LSTU /A1-TUBE-100\n"
           "                BRAN /BP/B2  PSPE /A1  HPOS (0 31000 0)  HDIR (-1 0 0)  HBOR 300  LHEA true\n"
           "                    ELBO /BP-W1  POS (0 31000 0)  ANGL 90  SPRE /A1-ELBO-100-LR  LSTU /A1-TUBE-100\n";
}

RR_BendOrElbow* bend_named(RR_Branch& branch, std::string_view name) {
    for (DB_RouterObject* m = branch.firstMemberObject(); m != nullptr; m = m->nextObject())
        if (DB_Element(m->ref()) == named(name)) return dynamic_cast<RR_BendOrElbow*>(m);
    return nullptr;
}

int measure_checks() {
    put_line("--- checks");
    KRVPPG();
    RR_Branch branch(named("/BP/B1"));
    RR_BendOrElbow* first = bend_named(branch, "/BP-E1");
    RR_BendOrElbow* second = bend_named(branch, "/BP-E2");
    if (first == nullptr || second == nullptr) return 1;
    // Unpositioned: it is measured turned +X to +Y, and says so under bit 10.
    rr_debugFlags() = 1 << kDebugProgress;
    const double length = first->getBendLength();
    rr_debugFlags() = 0;
    D3_Vector arrive;
    D3_Vector leave;
    first->getArriveDirection(arrive);
    first->getLeaveDirection(leave);
    double bore = 0.0;
    const bool square = first->isRightAngled(bore);
    put_line("bend length " + rounded(static_cast<float>(length)) + " arrive " + xyz(arrive) + " leave " +
             xyz(leave) + " square " + std::to_string(square) + " bore " + rounded(static_cast<float>(bore)) +
             " excess " + rounded(static_cast<float>(first->getArriveLegExcess())));
    // The second set against the first: two bend lengths between centres.
    put_line("double bend length " + rounded(static_cast<float>(first->getDoubleBendLength(*second))));
    // Turned the other way round from one end, the bend keeps that end.
    first->repositionBendEnd(D3_Point(100, 30000, 0), D3_Vector(0, 0, 1), false);
    first->getLeaveDirection(leave);
    put_line("repositioned leave " + xyz(leave) + " at " + xyz(first->getPosition()));
    // No neighbour, or one without a distance rule: the bend's extensions.
    first->arriveExtension = 12.5;
    first->leaveExtension = 7.5;
    put_line("distances " + rounded(static_cast<float>(first->getDownstreamDistance(nullptr))) + " " +
             rounded(static_cast<float>(first->getUpstreamDistance(second))));
    put_line("--- end");
    return 0;
}

int takeover_checks() {
    put_line("--- checks");
    KRVPPG();
    RR_Branch branch(named("/BP/B1"));
    RR_BendOrElbow* laid = bend_named(branch, "/BP-R1");
    auto* elbow = dynamic_cast<RR_Elbow*>(bend_named(branch, "/BP-E3"));
    if (laid == nullptr || elbow == nullptr) return 1;
    rr_repositionBend(*laid, D3_Point(2000, 30000, 0), D3_Vector(-1, 0, 0), D3_Vector(0, 0, 1), -1.0);
    // An unpositioned user elbow is trial-squared first; a positioned one is
    // told already placed.
    rr_repositionBend(*elbow, D3_Point(), D3_Vector(1, 0, 0), D3_Vector(0, 1, 0), -1.0);
    RR_PipingComponent* placed = nullptr;
    put_line("positioned elbow " + std::to_string(elbow->place(laid, 0, false, placed)));
    elbow->unposition();
    put_line("free bend " + std::to_string(laid->isFreeRouterBend()) + " user elbow " +
             std::to_string(elbow->isFreeRouterBend()));
    const int status = elbow->place(laid, 0, false, placed);
    D3_Vector arrive;
    D3_Vector leave;
    elbow->getArriveDirection(arrive);
    elbow->getLeaveDirection(leave);
    const int members = member_count("/BP/B1");
    put_line("took over " + std::to_string(status) + " at " + xyz(elbow->getPosition()) + " arrive " + xyz(arrive) +
             " leave " + xyz(leave) + " members " + std::to_string(members) + " placed " +
             std::to_string(placed == elbow) + " after E2 " +
             std::to_string(elbow->previousObject() == bend_named(branch, "/BP-E2")));
    put_line("--- end");
    return 0;
}

// A point the bend's free end should set off towards, off every axis.
class Target final : public RR_RouteConstraint {
public:
    bool getArrivePosition(D3_Point& position) override { return (position = D3_Point(700, 31400, 300)), true; }
    bool getArriveDirection(D3_Vector& direction) override { return (direction = D3_Vector(-1, 0, 0)), true; }
    bool getLeavePosition(D3_Point& position) override { return getArrivePosition(position); }
    bool getLeaveDirection(D3_Vector& direction) override { return (direction = D3_Vector(1, 0, 0)), true; }
    RR_PipingComponent* getLastComponentPtr() override { return nullptr; }
    RR_PipingComponent* getFirstComponentPtr() override { return nullptr; }
    double getArriveMinBendLength() override { return 0; }
    double getLeaveMinBendLength() override { return 0; }
    double getArriveMinTubeLength() override { return 0; }
    double getLeaveMinTubeLength() override { return 0; }
    double getLeaveOutsideDiameter() override { return 0; }
    double getArriveBore() override { return 300; }
    double getLeaveBore() override { return 300; }
    std::string& getDescription(std::string& text) override { return text = "target"; }
};

int turn_checks() {
    put_line("--- checks");
    KRVPPG();
    RR_Branch branch(named("/BP/B2"));
    RR_BendOrElbow* bend = bend_named(branch, "/BP-W1");
    if (bend == nullptr) return 1;
    Target target;
    // The specification has no elbow of bore 300 for any angle.
    const bool turned = bend->workPointDirection(1, &target, nullptr);
    put_line("turned " + std::to_string(turned));
    put_line("--- end");
    return 0;
}

class BendsAndElbowsOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_bend_pipe}}); }
};

TEST_F(BendsAndElbowsOnAbc, AnElbowMeasuresItsLegsTurnedFromXToY) {
    const Outcome outcome = check_on_design(measure_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The long-radius elbow of bore 100 takes 152.4 along each leg.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "bend length 152.4 arrive 1 0 0 leave 0 1 0 square 1 bore 100 excess 0\n"
              "double bend length 304.8\n"
              "repositioned leave 0 0 1 at 100 30000 0\n"
              "distances 12.5 7.5\n"
              "--- end\n")
        << outcome.err;
    EXPECT_NE(outcome.err.find("getBendLength (): x: 152.4 y: -152.4 z: 0\n"), std::string::npos) << outcome.err;
}

TEST_F(BendsAndElbowsOnAbc, ARightAngledElbowTakesTheCornerOfAFreeRouterBend) {
    const Outcome outcome = check_on_design(takeover_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The router's bend goes from the branch and the database; the elbow
    // stands where it stood, turned as it was, next to where it was listed.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "positioned elbow 21\n"
              "free bend 1 user elbow 0\n"
              "took over -1 at 2000 30000 0 arrive -1 0 0 leave 0 0 1 members 3 placed 1 after E2 1\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(BendsAndElbowsOnAbc, ABendTheSpecificationHasForNoAngleIsNotTurned) {
    const Outcome outcome = check_on_design(turn_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The elbow is first joined to the head it stands at. Each of the six
    // axes is tried once and refused; the bend is told.
    std::string refused;
    for (int axis = 0; axis < 6; ++axis)
        refused += "(42,66)   Nothing in the specification is selected by PBOR 0 of 300\n"
                   "(42,64)   No component of SPRE fits the answers given\n";
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n" + refused +
                  "(61,747) No bend can be selected to turn ELBO /BP-W1 off its non-orthogonal head\n"
                  "turned 0\n"
                  "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
