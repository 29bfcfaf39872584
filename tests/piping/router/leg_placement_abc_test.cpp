// A free component placed on a leg of the sample: the final check of the
// tube it leaves, its quarter turns, and the bounds that end its rule
// corrections. Rules are made in the child and governed through the
// module's working rule list. Each check prints a line; the test compares.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <sstream>
#include <string>

#include "autorouter_site.h"
#include "database/access/family_registration.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/project/sysdblib/database_modes.h"
#include "module/krvmain/router_state.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/router/objects/placement_status.h"
#include "piping/router/services/rule_services.h"
#include "project_commands_fixture.h"
#include "route_lines.h"
#include "rule_words.h"
#include "tests/model/modelling/check_lines.h"
#include "working_rules.h"

namespace krv::testing {
namespace {

namespace pl = krv::placement;

// Three valves on a leg along +X: the outer two the user's, the middle one
// the router's to move.
std::string with_leg_pipe(const std::string& model) {
    return model +
           "    SITE /LEGS\n"
           "        ZONE /LZ\n"
           "            PIPE /LP  PSPE /A1\n"
           "                BRAN /LP/B1  PSPE /A1  HPOS (0 40000 0)  HDIR (1 0 0)  HBOR 50  LHEA true"
           "  TPOS (4000 40000 0)  TDIR (-1 0 0)  TBOR 50  LTAI true\n"
           "                    VALV /LP-V0  POS (500 40000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    VALV /LP-V1  RLOC 1  POS (1000 40000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    VALV /LP-V2  POS (2000 40000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                BRAN /LP/B2  PSPE /A1  HPOS (0 41000 0)  HDIR (1 0 0)  HBOR 50  LHEA true"
           "  TPOS (4000 41000 0)  TDIR (-1 0 0)  TBOR 50  LTAI true\n"
           "                    VALV /LP-W0  POS (500 41000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    VALV /LP-W1  POS (1000 41000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    VALV /LP-W2  POS (1500 41000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    VALV /LP-W3  POS (2000 41000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    VALV /LP-F  RLOC 1  POSI false  ORIL false  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                BRAN /LP/B3  PSPE /A1  HPOS (0 42000 0)  HDIR (1 0 0)  HBOR 50  LHEA true"
           "  TPOS (4000 42000 0)  TDIR (-1 0 0)  TBOR 50  LTAI true\n"
           "                    VALV /LP-A0  POS (500 42000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    ATTA /LP-AT1  POS (800 42000 0)  LSTU /A1-TUBE-50\n"
           "                    ATTA /LP-AT2  POS (900 42000 0)  LSTU /A1-TUBE-50\n"
           "                    VALV /LP-A1  RLOC 1  POS (1500 42000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n";
}

RR_PipingComponent* leg_member(RR_Branch& branch, std::string_view name) {
    return branch.findMemberComponent(named(name), nullptr, false);
}

std::string leg_number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

// The user's valve after the free one moved so that the free one's leave
// end is the gap short of its arrive end.
void leg_leave_gap(RR_PipingComponent& free, RR_PipingComponent& next, double gap) {
    D3_Point leave;
    D3_Point arrive;
    free.getLeavePosition(leave);
    next.getArrivePosition(arrive);
    next.putAtt(*ATT_POS, next.getPosition() + D3_Vector(leave.x() + gap - arrive.x(), 0, 0));
}

// The connection components between the valves are not what these checks
// are about: the lines telling none can be made are left out.
std::string without_connection_notes(const std::string& text) {
    std::istringstream lines(text);
    std::string kept;
    bool note = false;
    for (std::string line; std::getline(lines, line);) {
        // A note carries the command line it was raised under.
        if (note && (line.rfind("Q ", 0) == 0 || line.rfind(" In line", 0) == 0)) continue;
        note = line.rfind("(61,836)", 0) == 0 || line.rfind("(61,837)", 0) == 0;
        if (!note) kept += line + "\n";
    }
    return kept;
}

int leg_gap_checks() {
    put_line("--- checks");
    KRVPPG();
    RR_Branch branch(named("/LP/B1"));
    RR_PipingComponent* fixed = leg_member(branch, "/LP-V0");
    RR_PipingComponent* free = leg_member(branch, "/LP-V1");
    RR_PipingComponent* next = leg_member(branch, "/LP-V2");
    if (fixed == nullptr || free == nullptr || next == nullptr) return 1;
    // The router's distance tolerance, 1 mm, and for bores 40 to 60 a
    // shortest tube of 100.
    router_settings().stored_reference[0] = std::bit_cast<int32_t>(1.0F);
    router_settings().ranges = {{40.0F, 60.0F, 100.0F}};
    RR_PipingComponent* placed = nullptr;
    put_line("fixed valve placed " + std::to_string(fixed->place(nullptr, 0, false, placed)));
    const double tolerance = rr_getTolerance();
    const double tube = free->getLeaveMinTubeLength();
    put_line("straight " + std::to_string(free->isStraight()) + " tolerance " + leg_number(tolerance) + " tube " +
             leg_number(tube));
    // The gap the free valve leaves downstream: none (up to the tolerance),
    // a tube the branch can take, or a piece too short for a tube; a
    // hundredth either side of a limit, as the database's reals keep it.
    const std::pair<const char*, double> gaps[] = {
        {"tolerance", tolerance},          {"just above tolerance", tolerance + 0.01},
        {"short tube", 0.9991 * tube - 0.01}, {"shortest tube", 0.9991 * tube + 0.01},
        {"overlap", -0.001},
    };
    for (const auto& [label, gap] : gaps) {
        leg_leave_gap(*free, *next, gap);
        const D3_Point before = free->getPosition();
        const int status = free->moveAlongLeg(fixed, next, 0, placed, 1000.0);
        put_line(std::string(label) + " " + std::to_string(status) + " moved " +
                 std::to_string(!(free->getPosition() == before)));
    }
    // Without a length limit the tube left is not judged.
    const int unlimited = free->moveAlongLeg(fixed, next, 0, placed, -1.0);
    put_line("no limit " + std::to_string(unlimited));
    put_line("--- end");
    return 0;
}

int quarter_turn_checks() {
    put_line("--- checks");
    KRVPPG();
    RR_Branch branch(named("/LP/B1"));
    RR_PipingComponent* free = leg_member(branch, "/LP-V1");
    RR_PipingComponent* fixed = leg_member(branch, "/LP-V0");
    if (free == nullptr || fixed == nullptr) return 1;
    put_line("fixed turns " + std::to_string(fixed->turnAboutEnd(90, 1)));
    // Off every axis, the turn is about the axis nearest the arrive
    // direction; the arrive end stays where it was, as near as the
    // database's reals hold it.
    free->setArriveDirection(D3_Vector(-0.8, -0.6, 0));
    D3_Point arrive_before;
    free->getArrivePosition(arrive_before);
    const bool turned = free->turnAboutEnd(90, 1);
    D3_Vector arrive;
    D3_Point arrive_after;
    free->getArriveDirection(arrive);
    free->getArrivePosition(arrive_after);
    put_line("turned " + std::to_string(turned) + " arrive " + xyz(arrive) + " end kept " +
             std::to_string((arrive_after - arrive_before).length() < 0.01));
    put_line("--- end");
    return 0;
}

// A rule of the purpose for every valve, whose test never passes and which
// has no action.
void leg_never_holding_rule(std::string_view name, std::string_view purpose) {
    make_rule("/P2-RULES", name);
    put_rule_words(name, "RRSEL", compiled_selection("ALL VALV"));
    put_rule_purpose(name, purpose);
    type_command_line("/LP-V1");
    put_rule_words(name, "RRTST", compiled_expression("(ABOR GT 400)"));
    put_rule_words(name, "RRACT", {0});
}

// A rule of the purpose for every valve with the test and, unless empty,
// the action.
void leg_rule(std::string_view name, std::string_view purpose, std::string_view test, std::string_view action) {
    make_rule("/P2-RULES", name);
    put_rule_words(name, "RRSEL", compiled_selection("ALL VALV"));
    put_rule_purpose(name, purpose);
    type_command_line("/LP-V1");
    put_rule_words(name, "RRTST", compiled_expression(test));
    put_rule_words(name, "RRACT", action.empty() ? RuleWords{0} : compiled_expression(action));
}

int leg_bound_checks() {
    KRVPPG();
    SWOVWR();
    db_clear_error();
    make_working_list();
    RTSHIE(0);
    leg_never_holding_rule("/LP-MINO", "MINO");
    leg_never_holding_rule("/LP-DNSM", "DNSM");
    leg_rule("/LP-ELEV", "ELEV", "(POS[1] GT 1050)", "(E 1100 N 40000 U 0)");
    leg_rule("/LP-WEST", "DNSM", "(POS[1] LT 1050)", "");
    put_line("--- checks");
    RR_Branch branch(named("/LP/B1"));
    RR_PipingComponent* free = leg_member(branch, "/LP-V1");
    RR_PipingComponent* next = leg_member(branch, "/LP-V2");
    if (free == nullptr || next == nullptr) return 1;
    D3_Vector leave_before;
    free->getLeaveDirection(leave_before);
    set_working({{"/LP-MINO", 201}});
    // Four quarter turns, then the rule is given up: the valve has come
    // round to where it started.
    const int oriented = free->orient(1);
    D3_Vector leave;
    free->getLeaveDirection(leave);
    put_line("minor orientation " + std::to_string(oriented) + " leave " + xyz(leave) + " round " +
             std::to_string((leave - leave_before).length() < 1e-6));
    set_working({{"/LP-DNSM", 201}});
    // Without an action and without a free length, ten steps of the arrive
    // bore's shortest tube.
    double step = 0;
    int steps = 0;
    const bool stepped = free->tryDownstreamRule(D3_Vector(-1, 0, 0), 0.0, step, steps);
    put_line("downstream steps " + std::to_string(stepped) + " " + std::to_string(steps) + " of tube " +
             std::to_string(std::abs(step - free->getArriveMinTubeLength()) < 1e-9));
    // Placed upstream of the next valve, the failing rule is tried and the
    // position put back.
    const D3_Point before = free->getPosition();
    RR_PipingComponent* placed = nullptr;
    const int status = free->moveAlongLeg(next, next, 1, placed, -1.0);
    put_line("downstream correction " + std::to_string(status) + " back " +
             std::to_string(free->getPosition() == before));
    // The elevation rule wants the valve east of 1050 and moves it to
    // 1100: the move is kept when every rule then holds, and taken back
    // when it breaks the downstream rule, a worse status than it mended.
    router_settings().stored_reference[0] = std::bit_cast<int32_t>(1.0F);
    router_settings().ranges = {{40.0F, 60.0F, 100.0F}};
    RR_PipingComponent* fixed = leg_member(branch, "/LP-V0");
    for (const bool downstream_rule : {false, true}) {
        if (downstream_rule) {
            set_working({{"/LP-ELEV", 201}, {"/LP-WEST", 201}});
        } else {
            set_working({{"/LP-ELEV", 201}});
        }
        free->setPosition(before);
        const int corrected = free->moveAlongLeg(fixed, next, 0, placed, 800.0);
        put_line(std::string(downstream_rule ? "worse" : "better") + " move " + std::to_string(corrected) + " at " +
                 xyz(free->getPosition()));
    }
    put_line("--- end");
    return 0;
}

// A failed elevation rule keeps only the rise of the rule's move, a failed
// location rule the whole of it; either holds once the valve is 200 up. A
// move after which the rule still fails is taken back.
int leg_rule_adjustment_checks() {
    KRVPPG();
    SWOVWR();
    db_clear_error();
    make_working_list();
    RTSHIE(0);
    leg_rule("/LP-RISE", "ELEV", "(POS[3] GT 200)", "(E 1100 N 40000 U 300)");
    leg_rule("/LP-SHIFT", "LOCA", "(POS[3] GT 200)", "(E 1100 N 40000 U 300)");
    leg_rule("/LP-SHORT", "ELEV", "(POS[3] GT 500)", "(E 1100 N 40000 U 300)");
    put_line("--- checks");
    RR_Branch branch(named("/LP/B1"));
    RR_PipingComponent* free = leg_member(branch, "/LP-V1");
    if (free == nullptr) return 1;
    const D3_Point before = free->getPosition();
    struct Adjustment {
        const char* rule;
        int code;
    };
    for (const Adjustment& a : {Adjustment{"/LP-SHORT", pl::kElevationRule}, Adjustment{"/LP-SHIFT", pl::kLocationRule},
                                Adjustment{"/LP-RISE", pl::kElevationRule}}) {
        set_working({{a.rule, 201}});
        free->setPosition(before);
        const bool adjusted = free->adjustForRule(a.code, false, nullptr);
        const D3_Point at = free->getPosition();
        put_line(std::string(a.rule) + " " + std::to_string(adjusted) + " at " + rounded(static_cast<float>(at.x())) +
                 " " + rounded(static_cast<float>(at.y())) + " raised " + std::to_string(at.z() > 299.999) +
                 " limit " + std::to_string(free->isRouteLimit));
    }
    put_line("--- end");
    return 0;
}

// The user's valve put against the one before it, leaving no room.
void leg_close_up(RR_PipingComponent& before, RR_PipingComponent& after) {
    D3_Point leave;
    D3_Point arrive;
    before.getLeavePosition(leave);
    after.getArrivePosition(arrive);
    after.putAtt(*ATT_POS, after.getPosition() + D3_Vector(leave.x() - arrive.x(), 0, 0));
}

std::string leg_name(const RR_PipingComponent* component) {
    return component == nullptr ? "none" : component->element()->asPrintString();
}

int leg_trial_checks() {
    put_line("--- checks");
    KRVPPG();
    router_settings().stored_reference[0] = std::bit_cast<int32_t>(1.0F);
    router_settings().ranges = {{40.0F, 60.0F, 100.0F}};
    RR_Branch branch(named("/LP/B2"));
    RR_PipingComponent* w0 = leg_member(branch, "/LP-W0");
    RR_PipingComponent* w1 = leg_member(branch, "/LP-W1");
    RR_PipingComponent* w2 = leg_member(branch, "/LP-W2");
    RR_PipingComponent* w3 = leg_member(branch, "/LP-W3");
    RR_PipingComponent* free = leg_member(branch, "/LP-F");
    if (w0 == nullptr || w1 == nullptr || w2 == nullptr || w3 == nullptr || free == nullptr) return 1;
    leg_close_up(*w0, *w1);
    leg_close_up(*w1, *w2);
    const int members = member_count("/LP/B2");
    // One trial only: no room after W0; the valve goes back to being
    // unplaced and nothing the trial put in stays.
    RR_PipingComponent* placed = nullptr;
    const int single = free->place(w0, 0, true, placed);
    put_line("single trial " + std::to_string(single) + " positioned " + std::to_string(free->isPositioned()) +
             " members " + std::to_string(member_count("/LP/B2") - members));
    // Listed after W2, the valve is tried after W0, W1 and W2, the last
    // candidate before its own neighbour: no room at any, and the best is
    // the first of the equal ones.
    leg_close_up(*w2, *w3);
    branch.insertMemberAfter(w2, free);
    branch.reorderElementAfter(w2, free);
    const int best = free->place(w0, 0, false, placed);
    RR_PipingComponent* before = branch.neighbourComponent(free, 1);
    while (before != nullptr && before->isInsertedByRouter()) before = branch.neighbourComponent(before, 1);
    put_line("best " + std::to_string(best) + " after " + leg_name(before));
    put_line("--- end");
    return 0;
}

int leg_attachment_checks() {
    put_line("--- checks");
    KRVPPG();
    RR_Branch branch(named("/LP/B3"));
    RR_PipingComponent* free = leg_member(branch, "/LP-A1");
    if (free == nullptr) return 1;
    // Past the attachment points to the valve before them, then back onto
    // the nearer one's end, listed where it was.
    const bool failed = free->connectToNeighbour(1);
    D3_Point arrive;
    free->getArrivePosition(arrive);
    const DB_Element before = named("/LP-A1")->prev();
    put_line("connected " + std::to_string(!failed) + " arrive " + xyz(arrive) + " after " +
             (before.isNull() ? std::string("none") : before->asPrintString()));
    put_line("--- end");
    return 0;
}

class LegPlacementOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_leg_pipe}}); }
};

TEST_F(LegPlacementOnAbc, TheTubeLeftDownstreamIsNoneOrOneTheBranchCanTake) {
    const Outcome outcome = check_on_design(leg_gap_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_connection_notes(without_parameter_notes(checks_of(outcome.out))),
              "--- checks\n"
              "fixed valve placed 21\n"
              "straight 1 tolerance 1 tube 100.1\n"
              "tolerance 0 moved 0\n"
              "just above tolerance 3 moved 0\n"
              "short tube 3 moved 0\n"
              "shortest tube 0 moved 0\n"
              "overlap 3 moved 0\n"
              "no limit 0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(LegPlacementOnAbc, FailedTrialsLeaveNoTraceAndTiesKeepTheEarlierCandidate) {
    const Outcome outcome = check_on_design(leg_trial_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_connection_notes(without_parameter_notes(checks_of(outcome.out))),
              "--- checks\n"
              "single trial 12 positioned 0 members 0\n"
              "best 3 after /LP-W0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(LegPlacementOnAbc, AComponentConnectsPastTheAttachmentPointsBeforeIt) {
    const Outcome outcome = check_on_design(leg_attachment_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "connected 1 arrive 900 42000 0 after /LP-AT2\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(LegPlacementOnAbc, AQuarterTurnIsAboutTheNearestAxis) {
    const Outcome outcome = check_on_design(quarter_turn_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "fixed turns 0\n"
              "turned 1 arrive -0.8 0 0.6 end kept 1\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(LegPlacementOnAbc, RuleCorrectionsEndAndGiveUpWhereTheyStarted) {
    const Outcome outcome = check_on_design(leg_bound_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_connection_notes(without_parameter_notes(checks_of(outcome.out))),
              "--- checks\n"
              "minor orientation 4 leave 1 0 0 round 1\n"
              "downstream steps 1 10 of tube 1\n"
              "downstream correction 7 back 1\n"
              "better move 0 at 1100 40000 0\n"
              "worse move 1 at 1000 40000 0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(LegPlacementOnAbc, AFailedElevationRuleKeepsOnlyTheRise) {
    const Outcome outcome = check_on_design(leg_rule_adjustment_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_connection_notes(without_parameter_notes(checks_of(outcome.out))),
              "--- checks\n"
              "(61,752) No position of VALV /LP-V1 has the elevation its rule asks for\n"
              "Q (E 1100 N 40000 U 300)\n"
              "/LP-SHORT 0 at 1000 40000 raised 0 limit 0\n"
              "/LP-SHIFT 1 at 1100 40000 raised 1 limit 1\n"
              "/LP-RISE 1 at 1000 40000 raised 1 limit 1\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
