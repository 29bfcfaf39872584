// A tee's branch port on the sample: a tee with no connected branch, one
// whose connected branch ends where the port must go, and two branches
// that hang on each other's tees in a ring, which must end with a message
// rather than build each other's lists without end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "autorouter_site.h"
#include "database/access/family_registration.h"
#include "parameter_notes.h"
#include "database/dictionary/attribute_definitions.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/router/objects/router_components.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

std::string mp_list_text(const RR_Branch& branch) {
    std::string line;
    for (RR_RouteConstraint* c = branch.getHeadConstraintPtr(); c != nullptr; c = c->getNext()) {
        std::string text;
        line += (line.empty() ? "" : ", ") + c->getDescription(text);
    }
    return line.empty() ? "empty" : line;
}

RR_MultiPort* mp_tee(const RR_Branch& branch, const char* name) {
    return dynamic_cast<RR_MultiPort*>(branch.findMemberComponent(named(name), nullptr, false));
}

std::string mp_port_text(RR_MultiPort& tee) {
    D3_Point position;
    D3_Vector direction;
    unsigned char exact = 9;
    const int state = tee.resolveBranchPort(position, direction, exact);
    return std::to_string(state) + " at " + rounded(static_cast<float>(position.x())) + " " +
           rounded(static_cast<float>(position.y())) + " " + rounded(static_cast<float>(position.z())) +
           " exact " + std::to_string(exact);
}

std::string mp_ports(const RR_PipingComponent& tee) {
    return std::to_string(tee.getInt(*ATT_ARRI)) + std::to_string(tee.getInt(*ATT_LEAV));
}

int multiport_port_checks() {
    put_line("--- checks");
    KRVPPG();
    {
        RR_Branch branch(named("/AM/B3"));
        RR_MultiPort* lone = mp_tee(branch, "/AM-T3");
        const int initial = lone->getPortState();
        put_line("unconnected state " + std::to_string(initial) + " then " + mp_port_text(*lone));
        lone->putAtt(*ATT_ARRI, 3);
        lone->putAtt(*ATT_LEAV, 1);
        const bool straight = lone->setStraightThroughPorts();
        const std::string ports = mp_ports(*lone);
        put_line("straight " + std::to_string(straight) + " ports " + ports + " equal tee " +
                 std::to_string(lone->isEqualTee()) + " target " + std::to_string(lone->canBeMultiPortConstraint()));
        RR_MultiPort* connected = mp_tee(branch, "/AM-T4");
        const std::string first_time = mp_port_text(*connected);
        put_line("connected " + first_time + " again " + mp_port_text(*connected));
        const std::unique_ptr<RR_Branch> other(connected->getFirstConnectedBranch());
        put_line("first connected " + (other == nullptr ? std::string("none") : other->element()->asPrintString()));
    }
    {
        // Each branch's head is the tee on the other: resolving either tee
        // builds the other branch's list, whose tee comes back.
        RR_Branch ring(named("/AM/B1"));
        const int code = ring.createConstraintList(nullptr, nullptr);
        put_line("ring " + std::to_string(code) + ": " + mp_list_text(ring));
        RR_MultiPort* tee = mp_tee(ring, "/AM-T1");
        const std::string port = mp_port_text(*tee);
        put_line("ring tee " + port + " target " + std::to_string(tee->canBeMultiPortConstraint()));
    }
    {
        // A tee whose connected branch is its own branch.
        RR_Branch self(named("/AM/B5"));
        RR_MultiPort* tee = mp_tee(self, "/AM-T5");
        put_line("self " + mp_port_text(*tee));
    }
    put_line("--- end");
    return 0;
}

int multiport_target_checks() {
    put_line("--- checks");
    KRVPPG();
    RR_Branch branch(named("/AP/B1"));
    RR_MultiPort* first = mp_tee(branch, "/AP-T1");
    RR_MultiPort* second = mp_tee(branch, "/AP-T2");
    const bool second_target = second->canBeMultiPortConstraint();
    const bool first_target = first->canBeMultiPortConstraint();
    put_line("second " + std::to_string(second_target) + " state " + std::to_string(second->getPortState()) +
             " first " + std::to_string(first_target) + " state " + std::to_string(first->getPortState()) +
             " ports " + mp_ports(*first));
    // Asked again, each answers as before.
    const bool first_again = first->canBeMultiPortConstraint();
    put_line("again " + std::to_string(first_again) + " " + std::to_string(second->canBeMultiPortConstraint()));
    {
        // /AP/B2's tail turned square to /AP/B1's: no longer side by side.
        named("/AP/B2")->putAtt(*ATT_TDIR, D3_Vector(0, 1, 0));
        RR_Branch fresh(named("/AP/B1"));
        put_line("square " + std::to_string(mp_tee(fresh, "/AP-T1")->canBeMultiPortConstraint()));
    }
    put_line("--- end");
    return 0;
}

std::string mp_members_text(const RR_Branch& branch) {
    std::string line;
    for (const DB_RouterObject* m = branch.firstMemberObject(); m != nullptr; m = m->nextObject())
        line += (line.empty() ? "" : " ") + m->element()->asPrintString();
    return line;
}

int multiport_bend_checks() {
    put_line("--- checks");
    KRVPPG();
    RR_Branch branch(named("/AT/B1"));
    RR_MultiPort* tee = mp_tee(branch, "/AT-T1");
    RR_PipingComponent* router_elbow = branch.findMemberComponent(named("/AT-E1"), nullptr, false);
    RR_PipingComponent* user_elbow = branch.findMemberComponent(named("/AT-E2"), nullptr, false);
    D3_Vector arrive;
    D3_Vector leave;
    router_elbow->getArriveDirection(arrive);
    router_elbow->getLeaveDirection(leave);
    const bool user = tee->replaceBendByTee(user_elbow, D3_Vector(0, 1, 0), D3_Point(2000, 21000, 0));
    const bool none = tee->replaceBendByTee(nullptr, D3_Vector(0, 1, 0), D3_Point(2000, 21000, 0));
    put_line("user elbow " + std::to_string(user) + " none " + std::to_string(none) + " members " +
             mp_members_text(branch));
    const DB_Element elbow_element = router_elbow->element();
    const bool replaced = tee->replaceBendByTee(router_elbow, D3_Vector(0, 1, 0), D3_Point(1000, 21000, 0));
    const D3_Point at = tee->getPosition();
    D3_Vector tee_arrive;
    tee->getArriveDirection(tee_arrive);
    put_line("router elbow " + std::to_string(replaced) + " members " + mp_members_text(branch) + " tee at " +
             rounded(static_cast<float>(at.x())) + " " + rounded(static_cast<float>(at.y())) + " positioned " +
             std::to_string(tee->isPositioned()) + " arrive same " + std::to_string(tee_arrive == arrive) +
             " ports " + mp_ports(*tee) + " elbow element gone " + std::to_string(!elbow_element->isValid()));
    put_line("--- end");
    return 0;
}

std::string with_multiport_pipe(const std::string& text) {
    return with_autorouter_site(text) +
           "            PIPE /AM  PSPE /A1\n"
           "                BRAN /AM/B1  PSPE /A1  HREF /AM-T2  HBOR 50\n"
           "                    TEE /AM-T1  RLOC 1  SPRE /A1-TEE-50  LSTU /A1-TUBE-50  CREF /AM/B2\n"
           "                BRAN /AM/B2  PSPE /A1  HREF /AM-T1  HBOR 50\n"
           "                    TEE /AM-T2  RLOC 1  SPRE /A1-TEE-50  LSTU /A1-TUBE-50  CREF /AM/B1\n"
           "                BRAN /AM/B3  PSPE /A1  HPOS (0 12000 0)  HDIR (1 0 0)  HBOR 50  LHEA true"
           "  TPOS (3000 12000 0)  TDIR (-1 0 0)  TBOR 50  LTAI true\n"
           "                    TEE /AM-T3  SPRE /A1-TEE-50  LSTU /A1-TUBE-50\n"
           "                    TEE /AM-T4  RLOC 1  SPRE /A1-TEE-50  LSTU /A1-TUBE-50  CREF /AM/B4\n"
           "                    TEE /AM-T6  POS (2000 12000 0)  SPRE /A1-TEE-50  LSTU /A1-TUBE-50  CREF /AM/B4\n"
           // Leaves one tee of /AM/B3 and comes back to the other, which stands.
           "                BRAN /AM/B4  PSPE /A1  HREF /AM-T4  TREF /AM-T6  HBOR 50  TBOR 50\n"
           "                BRAN /AM/B5  PSPE /A1  HREF /AM-T5  HBOR 50\n"
           "                    TEE /AM-T5  RLOC 1  SPRE /A1-TEE-50  LSTU /A1-TUBE-50  CREF /AM/B5\n"
           // Three pipes side by side: /AP/B2 and /AP/B3 leave the two tees
           // of /AP/B1 and end beside its tail, each with a valve like the
           // one after the tees.
           "            PIPE /AP  PSPE /A1\n"
           "                BRAN /AP/B1  PSPE /A1  HPOS (0 16000 0)  HDIR (1 0 0)  HBOR 50  LHEA true"
           "  TPOS (3000 16000 0)  TDIR (-1 0 0)  TBOR 50  LTAI true\n"
           "                    TEE /AP-T1  RLOC 1  SPRE /A1-TEE-50  LSTU /A1-TUBE-50  CREF /AP/B2\n"
           "                    TEE /AP-T2  RLOC 2  SPRE /A1-TEE-50  LSTU /A1-TUBE-50  CREF /AP/B3\n"
           "                    VALV /AP-V1  RLOC 1  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                BRAN /AP/B2  PSPE /A1  HREF /AP-T1  HBOR 50  TPOS (3000 16500 0)  TDIR (-1 0 0)"
           "  TBOR 50  LTAI true\n"
           "                    VALV /AP-V2  RLOC 1  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                BRAN /AP/B3  PSPE /A1  HREF /AP-T2  HBOR 50  TPOS (3000 17000 0)  TDIR (-1 0 0)"
           "  TBOR 50  LTAI true\n"
           "                    VALV /AP-V3  RLOC 1  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "            PIPE /AT  PSPE /A1\n"
           "                BRAN /AT/B1  PSPE /A1  HPOS (0 20000 0)  HDIR (1 0 0)  HBOR 50  LHEA true\n"
           "                    ELBO /AT-E1  RLOC 2  POS (1000 20000 0)  ANGL 90  SPRE /A1-ELBO-50-SR  LSTU /A1-TUBE-50\n"
           "                    ELBO /AT-E2  POS (2000 20000 0)  ANGL 90  SPRE /A1-ELBO-50-SR  LSTU /A1-TUBE-50\n"
           "                    TEE /AT-T1  RLOC 1  SPRE /A1-TEE-50  LSTU /A1-TUBE-50\n";

}

class MultiportPortsOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_multiport_pipe}}); }
};

TEST_F(MultiportPortsOnAbc, TheBranchPortComesFromTheConnectedBranchAndARingEnds) {
    const Outcome outcome = check_on_design(multiport_port_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // /AM/B4 runs between two tees of /AM/B3, so /AM-T4's port is where
    // /AM-T6, which stands, has its own. The ring is cut at the second
    // branch's tee, each time a list of /AM/B2 is built for /AM-T1.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "unconnected state -1 then 1 at 0 0 0 exact 0\n"
              "straight 1 ports 12 equal tee 1 target 0\n"
              "connected 4 at 2000 12063.5 0 exact 0 again 4 at 2000 12063.5 0 exact 0\n"
              "first connected /AM/B4\n"
              "(61,842) BRAN /AM/B1 comes back to itself through the tees of its connected branches: "
              "the branch port cannot be found\n"
              "ring 11: Head Constraint, Tail Constraint\n"
              "(61,842) BRAN /AM/B1 comes back to itself through the tees of its connected branches: "
              "the branch port cannot be found\n"
              "ring tee 2 at 0 0 0 exact 0 target 0\n"
              "(61,842) BRAN /AM/B5 comes back to itself through the tees of its connected branches: "
              "the branch port cannot be found\n"
              "self 2 at 0 0 0 exact 0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(MultiportPortsOnAbc, OfTwoTeesWhoseBranchesRunBesideOnlyOneIsATarget) {
    const Outcome outcome = check_on_design(multiport_target_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // /AP-T2, made by the router, is passed over when /AP-T1's members are
    // matched, so both branches qualify; /AP-T1 before it is the target.
    // The target's branch port takes the arrive.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "second 0 state -1 first 1 state 6 ports 32\n"
              "again 1 0\n"
              "square 0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(MultiportPortsOnAbc, AnEqualTeeTakesTheJointOfAFreeRouterBend) {
    const Outcome outcome = check_on_design(multiport_bend_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The required position lies level with the elbow across its arrive
    // direction, so the run goes on along the elbow's leave direction and
    // the branch port (p-point 3 arriving) faces back along its arrive.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "user elbow 0 none 0 members /AT-E1 /AT-E2 /AT-T1\n"
              "router elbow 1 members /AT-E2 /AT-T1 tee at 1000 20000 positioned 1 arrive same 1 ports 31 "
              "elbow element gone 1\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
