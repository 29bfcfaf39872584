// The run after a tee's constraint stacked again on a small branch of the
// sample: when the components after it can never meet their major
// orientation rule, the elbow tried before the run in quarter turns is
// given up after five tries, nothing of it stays, and the breaches are
// reported.
#include <gtest/gtest.h>

#include <string>

#include "autorouter_site.h"
#include "database/dictionary/element_types.h"
#include "database/project/sysdblib/database_modes.h"
#include "module/krvmain/router_state.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/router/router/router_module_state.h"
#include "project_commands_fixture.h"
#include "route_lines.h"
#include "rule_words.h"
#include "tests/model/modelling/check_lines.h"
#include "working_rules.h"

namespace krv::testing {
namespace {

// The side of a tee the run leaves from: only its last component counts.
class TeeLeaveSide final : public RR_RouteConstraint {
public:
    // Keeps the raw pointer without owning it. The component belongs to the branch under test, so
    // the branch must outlive this object, and a null pointer would be dereferenced by the
    // position and direction calls.
    explicit TeeLeaveSide(RR_PipingComponent* last) : last_(last) {}
    // Arrive and leave queries give the same answer, the leave point and leave direction of the
    // component. The constraint therefore has no length of its own, and the run starts exactly
    // where the tee ends.
    bool getArrivePosition(D3_Point& position) override { return last_->getLeavePosition(position); }
    bool getArriveDirection(D3_Vector& direction) override { return last_->getLeaveDirection(direction); }
    bool getLeavePosition(D3_Point& position) override { return last_->getLeavePosition(position); }
    bool getLeaveDirection(D3_Vector& direction) override { return last_->getLeaveDirection(direction); }
    RR_PipingComponent* getLastComponentPtr() override { return last_; }
    RR_PipingComponent* getFirstComponentPtr() override { return last_; }
    // Zero bend and tube lengths mean this side asks for no extra room, so the spacing of the run
    // is decided by the tees alone. The diameter and bores of 50 match HBOR and TBOR of the test
    // branch.
    double getArriveMinBendLength() override { return 0; }
    double getLeaveMinBendLength() override { return 0; }
    double getArriveMinTubeLength() override { return 0; }
    double getLeaveMinTubeLength() override { return 0; }
    double getLeaveOutsideDiameter() override { return 50; }
    double getArriveBore() override { return 50; }
    double getLeaveBore() override { return 50; }
    std::string& getDescription(std::string& text) override { return text = "tee leave side"; }

private:
    RR_PipingComponent* last_;
};

// Walks the member list from the head and joins the type names with single spaces, so an elbow
// left behind would show up as an extra word. A branch without members gives an empty string.
std::string tb_members(const RR_Branch& branch) {
    std::string line;
    for (const DB_RouterObject* m = branch.firstMemberObject(); m != nullptr; m = m->nextObject())
        line += (line.empty() ? "" : " ") + m->type()->name();
    return line;
}

int tee_balancing_checks() {
    KRVPPG();
    SWOVWR();
    db_clear_error();
    make_working_list();
    RTSHIE(0);
    RTSWRD(kRouterModeKey, kElbowsWanted);
    // A major orientation rule for every tee that never holds.
    make_rule("/P2-RULES", "/TB-MAJO");
    // The selection takes in all tees and the test asks for a bore above 400. The tees here sit on
    // a branch of bore 50, so no position or orientation can satisfy it.
    put_rule_words("/TB-MAJO", "RRSEL", compiled_selection("ALL TEE"));
    put_rule_purpose("/TB-MAJO", "MAJO");
    type_command_line("/TB-T1");
    put_rule_words("/TB-MAJO", "RRTST", compiled_expression("(ABOR GT 400)"));
    put_rule_words("/TB-MAJO", "RRACT", {0});
    put_line("--- checks");
    RR_Branch branch(named("/TB/B1"));
    RR_PipingComponent* tee_side = branch.findMemberComponent(named("/TB-T0"), nullptr, false);
    // A non-zero status fails the test at its first assertion, before the printed text is
    // compared.
    if (tee_side == nullptr) return 1;
    // Counted before balancing, because the last line prints the difference: 0 shows that the
    // tried elbow has left the database, while the member names show the same for the branch list.
    const int members = member_count("/TB/B1");
    put_line("before " + tb_members(branch));
    set_working({{"/TB-MAJO", 201}});
    TeeLeaveSide from(tee_side);
    // The run starts after /TB-T0, which is why the expected breaches name /TB-T1 and /TB-T2 but
    // not /TB-T0.
    branch.balanceTeeAfter(&from);
    put_line("after " + tb_members(branch) + " elements " + std::to_string(member_count("/TB/B1") - members));
    put_line("--- end");
    return 0;
}

// Adds the pipe behind the site text. The fragment opens at PIPE level with no SITE or ZONE of its
// own, so it relies on its indentation fitting what with_autorouter_site ends with. The three tees
// stand on one straight line at 500, 1000 and 2000.
std::string with_tee_balancing_pipe(const std::string& text) {
    return with_autorouter_site(text) +
           "            PIPE /TB  PSPE /A1\n"
           "                BRAN /TB/B1  PSPE /A1  HPOS (0 44000 0)  HDIR (1 0 0)  HBOR 50  LHEA true"
           "  TPOS (4000 44000 0)  TDIR (-1 0 0)  TBOR 50  LTAI true\n"
           "                    TEE /TB-T0  POS (500 44000 0)  SPRE /A1-TEE-50  LSTU /A1-TUBE-50\n"
           "                    TEE /TB-T1  RLOC 1  POS (1000 44000 0)  SPRE /A1-TEE-50  LSTU /A1-TUBE-50\n"
           "                    TEE /TB-T2  POS (2000 44000 0)  SPRE /A1-TEE-50  LSTU /A1-TUBE-50\n";
}

class TeeBalancingOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_tee_balancing_pipe}}); }
};

TEST_F(TeeBalancingOnAbc, AnElbowThatCannotMendTheRunIsGivenUpAfterFiveTries) {
    const Outcome outcome = check_on_design(tee_balancing_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "before TEE TEE TEE\n"
              "(61,737) No position of TEE /TB-T1 meets its major orientation rule\n"
              "(61,737) No position of TEE /TB-T2 meets its major orientation rule\n"
              "Q (ABOR GT 400)\n"
              "after TEE TEE TEE elements 0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
