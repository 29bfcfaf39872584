// A reducer put against the fixed component beside it on the sample: only a
// free reducing neighbour is taken, and downstream only one placed
// relative to the head (HREL true).
#include <gtest/gtest.h>

#include <string>

#include "autorouter_site.h"
#include "database/access/family_registration.h"
#include "database/dictionary/attribute_definitions.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/router/objects/router_components.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

std::string rs_taken(RR_PipingComponent* reducer) {
    return reducer == nullptr ? "none" : reducer->element()->asPrintString();
}

int reducer_stacking_checks() {
    put_line("--- checks");
    KRVPPG();
    RR_Branch branch(named("/AQ/B1"));
    const auto member = [&](const char* name) { return branch.findMemberComponent(named(name), nullptr, false); };
    RR_PipingComponent* first = member("/AQ-V1");
    RR_PipingComponent* free_reducer = member("/AQ-R1");
    put_line("reducing " + std::to_string(free_reducer->isReducing()) + " free " +
             std::to_string(free_reducer->isFree()));
    // Nothing before the first member; a valve before the reducer; a
    // reducer the user placed; a free reducer downstream that is not placed
    // relative to the head (HREL unset).
    put_line("before the first " + rs_taken(first->stackReducer(0)));
    put_line("before the reducer " + rs_taken(free_reducer->stackReducer(0)));
    put_line("before the third valve " + rs_taken(member("/AQ-V3")->stackReducer(0)));
    put_line("after the first valve " + rs_taken(first->stackReducer(1)));
    put_line("before the second valve " + rs_taken(member("/AQ-V2")->stackReducer(0)));
    // Placed relative to the head, the free reducer is taken downstream too.
    free_reducer->putAtt(*ATT_HREL, true);
    put_line("after the first valve, head-relative " + rs_taken(first->stackReducer(1)));
    put_line("--- end");
    return 0;
}

std::string with_reducer_pipe(const std::string& text) {
    return with_autorouter_site(text) +
           "            PIPE /AQ  PSPE /A1\n"
           "                BRAN /AQ/B1  PSPE /A1  HPOS (0 14000 0)  HDIR (1 0 0)  HBOR 50  LHEA true\n"
           "                    VALV /AQ-V1  POS (500 14000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    REDU /AQ-R1  RLOC 1  POS (1000 14000 0)  SPRE /A1-REDU-80X50  LSTU /A1-TUBE-80\n"
           "                    VALV /AQ-V2  POS (1500 14000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    REDU /AQ-R2  POS (2000 14000 0)  SPRE /A1-REDU-80X50  LSTU /A1-TUBE-80\n"
           "                    VALV /AQ-V3  POS (2500 14000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n";
}

class ReducerStackingOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_reducer_pipe}}); }
};

TEST_F(ReducerStackingOnAbc, OnlyAFreeReducingNeighbourIsStacked) {
    const Outcome outcome = check_on_design(reducer_stacking_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The valves' flanged ends do not meet the reducer's welded ends: their
    // connection components are chosen against an elbow beside the valve,
    // which this site's bend setting cannot make (told, the reducer stays).
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "reducing 1 free 1\n"
              "before the first none\n"
              "before the reducer none\n"
              "before the third valve none\n"
              "after the first valve none\n"
              "(61,837) No bend or elbow can be made before VALV /AQ-V2\n"
              "before the second valve /AQ-R1\n"
              "(61,836) No bend or elbow can be made after VALV /AQ-V1\n"
              "after the first valve, head-relative /AQ-R1\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
