// The trial elbows at the branch ends and the rise kept after an elevation
// rule, on a small branch of the sample: a free reducer after the head
// belongs to the head stack only while it is placed relative to the head,
// a free tail stacks nothing, and an elevation change too short for its
// bends and minimum tube is lengthened to them. The first member connects
// to the head its branch is connected at.
#include <gtest/gtest.h>

#include <string>

#include "autorouter_site.h"
#include "database/access/family_registration.h"
#include "database/dictionary/attribute_definitions.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/router/component_creation.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/router/router_module_state.h"
#include "piping/router/services/rule_services.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

std::string hs_members(const RR_Branch& branch) {
    std::string line;
    for (const DB_RouterObject* m = branch.firstMemberObject(); m != nullptr; m = m->nextObject())
        line += (line.empty() ? "" : " ") + m->element()->asPrintString();
    return line;
}

std::string hs_head_elbow(RR_Branch& branch) {
    RR_BendOrElbow* elbow = branch.createHeadElbow();
    if (elbow == nullptr) return "no elbow";
    const std::string line = hs_members(branch);
    delete_member(elbow);
    return line;
}

int end_elbow_checks() {
    put_line("--- checks");
    KRVPPG();
    RTSWRD(kRouterModeKey, kElbowsWanted);
    RR_Branch branch(named("/AS/B1"));
    RR_PipingComponent* reducer = branch.findMemberComponent(named("/AS-R1"), nullptr, false);
    RR_PipingComponent* valve = branch.findMemberComponent(named("/AS-V1"), nullptr, false);
    // Head-relative, the reducer keeps the head's bore out of the elbow;
    // otherwise the elbow comes first.
    put_line("head-relative: " + hs_head_elbow(branch));
    reducer->putAtt(*ATT_HREL, false);
    put_line("not head-relative: " + hs_head_elbow(branch));
    // The tail is free: nothing is made or moved there.
    put_line("tail state " + std::to_string(branch.tailState()));
    branch.stackAtTail();
    put_line("after the tail stack: " + hs_members(branch));
    // The first member meets the head it is connected to.
    const bool refused = rr_connectToNeighbour(*reducer, 1);
    D3_Point arrive;
    reducer->getArrivePosition(arrive);
    put_line("connected to the head " + std::to_string(!refused) + " at " +
             rounded(static_cast<float>(arrive.x())) + " " + rounded(static_cast<float>(arrive.y())) + " " +
             rounded(static_cast<float>(arrive.z())));

    // The valve stands 100 above where the rule found it; the minimum tube
    // and the bends already counted decide how far it must rise.
    struct Rise {
        const char* name;
        double start_z;
        double moved;
        double min_tube;
    };
    for (const Rise& rise : {Rise{"too short", -100.0, 0.0, 300.0}, Rise{"long enough", -400.0, 0.0, 300.0},
                             Rise{"bends counted", -100.0, 50.0, 300.0}, Rise{"down", 100.0, 0.0, 300.0}}) {
        valve->putAtt(*ATT_POS, D3_Point(500.0, 16000.0, 0.0));
        valve->adjustElevation(D3_Point(500.0, 16000.0, rise.start_z), rise.moved, rise.min_tube, false);
        put_line(std::string(rise.name) + " z " + rounded(static_cast<float>(valve->getPosition().z())));
    }
    put_line("--- end");
    return 0;
}

std::string with_end_elbow_pipe(const std::string& text) {
    return with_autorouter_site(text) +
           "            PIPE /AS  PSPE /A1\n"
           "                BRAN /AS/B1  PSPE /A1  HPOS (0 16000 0)  HDIR (1 0 0)  HBOR 80  LHEA true\n"
           "                    REDU /AS-R1  RLOC 1  HREL true  POSI false  ORIL false  SPRE /A1-REDU-80X50"
           "  LSTU /A1-TUBE-50\n"
           "                    VALV /AS-V1  RLOC 1  HREL true  POS (500 16000 0)  SPRE /A1-VALV-50"
           "  LSTU /A1-TUBE-50\n";
}

class HeadTailStackingOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_end_elbow_pipe}}); }
};

TEST_F(HeadTailStackingOnAbc, TrialElbowsAndTheKeptRise) {
    const Outcome outcome = check_on_design(end_elbow_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "head-relative: /AS-R1 ELBO 1 of BRAN /AS/B1 /AS-V1\n"
              "not head-relative: ELBO 1 of BRAN /AS/B1 /AS-R1 /AS-V1\n"
              "tail state 2\n"
              "after the tail stack: /AS-R1 /AS-V1\n"
              "connected to the head 1 at 0 16000 0\n"
              "too short z 200\n"
              "long enough z 0\n"
              "bends counted z 250\n"
              "down z -200\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
