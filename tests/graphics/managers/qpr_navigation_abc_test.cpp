// The routing operations' settings, rounding and walks along the sample's
// /P2/B1: where a straight leg begins seen from either side, the fitting
// behind a component and the point at which it begins.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "model/elements/wrappers/branch_walk.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "pipe_routing_checks.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

using Ops = MUVO_QPR_Operations;

TEST(RoutingRounding, ExactHalvesGoTowardsZero) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // 1.005 is held as 1.00499999999999989..., whose scaled fraction lies
    // below a half.
    const Case cases[] = {{0.625, 2, 0.62}, {-0.375, 2, -0.37}, {0.6251, 2, 0.63}, {2.5, 0, 2.5},   {1.005, 2, 1.0},
                          {2.675, 2, 2.67}, {137.0, 1, 137.0},  {-2.5, -1, -2.5},  {0.0049, 2, 0.0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Ops::roundToClosest(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    }
    const double minus_zero = Ops::roundToClosest(-0.05, 1);
    EXPECT_EQ(minus_zero, 0.0);
    EXPECT_TRUE(std::signbit(minus_zero));
}

TEST(RoutingSettings, OneInstanceStartsAtTheDefaultsAndRefusesANegativeFactor) {
    Ops& operations = Ops::instance();
    EXPECT_EQ(&operations, &Ops::instance());
    EXPECT_EQ(Ops::m_operations, &operations);
    // Other tests of this program may have changed them: the start values
    // are checked in a fresh child below; here only the setters.
    const double factor = operations.getBendRadiusFactor();
    operations.setBendRadiusFactor(-1.0);
    EXPECT_EQ(operations.getBendRadiusFactor(), factor);
    operations.setBendRadiusFactor(0.0);
    EXPECT_EQ(operations.getBendRadiusFactor(), 0.0);
    operations.setBendRadiusFactor(factor);
    const Ops::REQUIRED_ELEMENT_TYPE type = operations.getRequiredElementType();
    operations.setRequiredElementType(Ops::BEND_THEN_ELBOW);
    EXPECT_EQ(operations.getRequiredElementType(), Ops::BEND_THEN_ELBOW);
    operations.setRequiredElementType(type);
}

int start_values() {
    const Ops& operations = Ops::instance();
    check_output_line("--- checks");
    check_output_line("factor " + routing_text(operations.getBendRadiusFactor()) + " minimum " +
                      routing_text(operations.getMinimumTubeLength()) + " ignore " +
                      std::to_string(operations.getIgnoreMinimumTubeLength()) + " type " +
                      std::to_string(operations.getRequiredElementType()));
    return 0;
}

std::string leg_start(bool leave_side, std::string_view name, const D3_Vector& direction, bool whole) {
    const Ops& operations = Ops::instance();
    const std::unique_ptr<MUVO_PipeElement> element = routing_pipe(name);
    const std::unique_ptr<MUVO_Element> found(
        leave_side ? operations.getSignificantLegElement_FromLDIR(element.get(), direction, whole)
                   : operations.getSignificantLegElement_FromADIR(element.get(), direction, whole));
    return routing_kind(found.get());
}

std::string fitting_point(bool leave_side, std::string_view name, Ops::POSITION_TYPE type) {
    const Ops& operations = Ops::instance();
    const std::unique_ptr<MUVO_PipeElement> element = routing_pipe(name);
    D3_Point at(-1, -1, -1);
    const bool found = leave_side ? operations.getPreviousSignificantElementPosition_FromLDIR(element.get(), type, at)
                                  : operations.getPreviousSignificantElementPosition_FromADIR(element.get(), type, at);
    return std::to_string(found) + " " + routing_text(at);
}

int walk_checks() {
    prepare_routing_checks();
    const Ops& operations = Ops::instance();
    const D3_Vector x(1, 0, 0);
    check_output_line("--- checks");
    // Against the flow the whole straight run from the valve back to the
    // first elbow; a component that is no blob without the whole-leg flag
    // is its own start; a direction across the valve starts no search.
    check_output_line("from /P2-V1 leave side: whole " + leg_start(true, "/P2-V1", x, true) + ", alone " +
                      leg_start(true, "/P2-V1", x, false) + ", across " +
                      leg_start(true, "/P2-V1", D3_Vector(0, 1, 0), true));
    check_output_line("from /P2-G2 arrive side: " + leg_start(false, "/P2-G2", -x, true));
    const std::unique_ptr<MUVO_PipeElement> elbow = routing_pipe("/P2-E1");
    const std::unique_ptr<MUVO_Element> behind(operations.getPreviousSignificantElement_FromLDIR(elbow.get()));
    const std::unique_ptr<MUVO_PipeElement> last = routing_pipe("/P2-E2");
    const std::unique_ptr<MUVO_Element> ahead(operations.getPreviousSignificantElement_FromADIR(last.get()));
    const std::unique_ptr<MUVO_PipeElement> tee = routing_pipe("/P2-T1");
    const std::unique_ptr<MUVO_Element> before_tee(operations.getPreviousSignificantElement_FromLDIR(tee.get()));
    check_output_line("behind /P2-E1 " + routing_kind(behind.get()) + ", ahead of /P2-E2 " + routing_kind(ahead.get()) +
                      ", behind /P2-T1 " + routing_kind(before_tee.get()));
    // A head wrapper is its own start and its own fitting.
    const std::unique_ptr<MUVO_Element> head(behind->objectCopy());
    const std::unique_ptr<MUVO_Element> head_start(operations.getSignificantLegElement_FromLDIR(head.get(), x, true));
    const std::unique_ptr<MUVO_Element> tail_start(operations.getSignificantLegElement_FromLDIR(ahead.get(), x, true));
    D3_Point head_at;
    const bool head_found =
        operations.getPreviousSignificantElementPosition_FromLDIR(head.get(), Ops::LEAVE_POSITION, head_at);
    check_output_line("the head gives " + routing_kind(head_start.get()) + " at " + routing_text(head_at) + " " +
                      std::to_string(head_found) + "; the tail from the leave side " + routing_kind(tail_start.get()));
    // The first component's fitting behind is the head, past its tube.
    check_output_line("fitting behind /P2-E1 " + fitting_point(true, "/P2-E1", Ops::LEAVE_POSITION) +
                      ", behind /P2-T1 " + fitting_point(true, "/P2-T1", Ops::ARRIVE_POSITION) + ", ahead of /P2-E2 " +
                      fitting_point(false, "/P2-E2", Ops::COMPONENT_POSITION));
    D3_Point leg_at;
    const bool leg_found = operations.getSignificantLegElementPosition_FromLDIR(routing_pipe("/P2-V1").get(), x,
                                                                                Ops::LEAVE_POSITION, leg_at, true);
    check_output_line("leg of /P2-V1 starts " + std::to_string(leg_found) + " " + routing_text(leg_at));
    // Nothing to walk from.
    D3_Point untouched(7, 7, 7);
    check_output_line("null: " + routing_kind(operations.getSignificantLegElement_FromLDIR(nullptr, x, true)) + " " +
                      routing_kind(operations.getPreviousSignificantElement_FromADIR(nullptr)) + " " +
                      std::to_string(operations.getPreviousSignificantElementPosition_FromLDIR(
                          nullptr, Ops::LEAVE_POSITION, untouched)) +
                      " " + routing_text(untouched));
    MUVO_Element::setFactory(nullptr);
    return 0;
}

int walk_checks_counting_the_long_way() {
    set_branch_walk_bounds_counted_the_long_way(true);
    return walk_checks();
}

class RoutingWalksOnAbc : public ProjectCommands {};

TEST_F(RoutingWalksOnAbc, SettingsStartAtTheirDefaults) {
    const Outcome outcome = check_on_design(start_values);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out), "--- checks\nfactor 3.00 minimum 50.00 ignore 1 type 0\n");
}

TEST_F(RoutingWalksOnAbc, SecondPipe) {
    const Outcome outcome = check_on_design(walk_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "from /P2-V1 leave side: whole Pipe /P2-E1, alone Pipe /P2-V1, across Pipe /P2-V1\n"
              "from /P2-G2 arrive side: Pipe /P2-E2\n"
              "behind /P2-E1 Hpos HPOS of Branch /P2/B1, ahead of /P2-E2 Tpos TPOS of Branch /P2/B1, behind /P2-T1 "
              "Pipe /P2-E1\n"
              "the head gives Hpos HPOS of Branch /P2/B1 at (0.00 2000.00 0.00) 1; the tail from the leave side null\n"
              "fitting behind /P2-E1 1 (0.00 2000.00 0.00), behind /P2-T1 1 (0.00 2000.00 949.20), ahead of /P2-E2 1 "
              "(2000.00 2000.00 0.00)\n"
              "leg of /P2-V1 starts 1 (50.80 2000.00 1000.00)\n"
              "null: null null 0 (7.00 7.00 7.00)\n");
}

// The walks count the branch's members only once they go further than any
// branch's bound can stop them; counted where they first counted it (before
// the walk, or at each step) they find the same.
TEST_F(RoutingWalksOnAbc, WalksCountingTheBranchWhereTheyFirstDidFindTheSame) {
    const Outcome once = check_on_design(walk_checks);
    const Outcome each = check_on_design(walk_checks_counting_the_long_way);
    ASSERT_EQ(each.status, 0) << each.out << each.err;
    EXPECT_EQ(checks_of(each.out), checks_of(once.out));
}

}  // namespace
}  // namespace krv::testing
