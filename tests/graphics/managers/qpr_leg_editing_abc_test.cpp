// Leg editing on the sample's /P100/B1 and /P2/B1. The component placing the
// wrappers call is refused in this build, so every move answers null; what
// these checks hold is that a refused edit leaves no new member behind,
// that a blob the user already has stays, and the minimum tube length each
// fitting attempt stores.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "database/dictionary/element_types.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "module/krvmain/router_state.h"
#include "pipe_routing_checks.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

using Ops = MUVO_QPR_Operations;

int member_count(std::string_view branch) {
    int count = 0;
    for (DB_Element m = routing_named(branch)->mrbFirstMember(); m.isOK(); m = m->mrbNext()) ++count;
    return count;
}

std::string made_name(const MUVO_PipeElement* element) { return element == nullptr ? "null" : element->getDBName(); }

int leg_checks() {
    prepare_routing_checks();
    Ops& operations = Ops::instance();
    const D3_Vector x(1, 0, 0);
    const D3_Vector z(0, 0, 1);
    check_output_line("--- checks");
    const std::unique_ptr<MUVO_PipeElement> elbow = routing_pipe("/P100/EL1");
    const int before = member_count("/P100/B1");
    const std::unique_ptr<MUVO_PipeElement> extended(operations.extendLeg_FromLDIR(elbow.get(), {5800, 2000, 3000}));
    const std::unique_ptr<MUVO_PipeElement> ahead(operations.extendLeg_FromADIR(elbow.get(), {5000, 2000, 2500}));
    const std::unique_ptr<MUVO_PipeElement> reduced(operations.reduceLeg_FromLDIR(elbow.get(), {5400, 2000, 3000}));
    const std::unique_ptr<MUVO_PipeElement> turned(
        operations.changeDirInLeg_FromLDIR(elbow.get(), {5800, 2000, 3500}, z));
    check_output_line("refused on /P100/EL1: extend " + made_name(extended.get()) + " " + made_name(ahead.get()) +
                      ", reduce " + made_name(reduced.get()) + ", turn " + made_name(turned.get()) +
                      "; members added " + std::to_string(member_count("/P100/B1") - before));

    // An unplaced blob of the user's end: refused moves keep it.
    MUVO_PipeElement tail_side(*elbow);
    std::unique_ptr<MUVO_PipeElement> blob(tail_side.createBendOrElbowAfter(NOUN_ELBO, 2));
    const int with_blob = member_count("/P100/B1");
    const std::unique_ptr<MUVO_PipeElement> moved(
        operations.changeDirInLeg_FromLDIR(blob.get(), {5800, 2000, 3500}, z));
    const std::unique_ptr<MUVO_PipeElement> pulled(operations.extendLeg_FromLDIR(blob.get(), {5900, 2000, 3000}));
    check_output_line("blob " + std::to_string(blob->isBLOB()) + " lock " + std::to_string(blob->getRLOCK()) +
                      " directions " + routing_text(blob->getADIR()) + " " + routing_text(blob->getLDIR()) +
                      ", turned " + made_name(moved.get()) + ", extended " + made_name(pulled.get()) + ", kept " +
                      std::to_string(member_count("/P100/B1") == with_blob && blob->exists()));
    // Unplaced, the blob runs straight along the branch's tail: walks skip
    // it, and along the leg it starts a search even without the whole-leg
    // flag, which gives the member before it.
    const std::unique_ptr<MUVO_Element> behind_tail(operations.getPreviousSignificantElement_FromADIR(elbow.get()));
    const std::unique_ptr<MUVO_Element> from_blob(operations.getSignificantLegElement_FromLDIR(blob.get(), x, false));
    check_output_line("ahead of /P100/EL1 " + routing_kind(behind_tail.get()) + ", blob's leg from its leave side " +
                      routing_kind(from_blob.get()));
    blob->deleteElement_NoUpdate();

    // Each attempt stores the minimum tube length: 0 while it is ignored,
    // the table's value for the bore otherwise; the model is left as it was.
    RouterSettingsRecord& settings = router_settings();
    settings.ranges = {{10.0F, 80.0F, 40.0F}, {80.1F, 150.0F, 75.0F}};
    settings.range_default = 25.0F;
    const int start = member_count("/P100/B1");
    const bool first = operations.canCreate_BendElbow_FromLDIR(elbow.get(), {5000, 2000, 2600}, -z, z);
    const double ignored = operations.getMinimumTubeLength();
    operations.setIgnoreMinimumTubeLength(false);
    for (const auto type : {Ops::BEND_ONLY, Ops::ELBOW_THEN_BEND, Ops::BEND_THEN_ELBOW}) {
        operations.setRequiredElementType(type);
        operations.canCreate_BendElbow_FromADIR(elbow.get(), {5400, 2000, 3000}, -x, x);
    }
    const double stored = operations.getMinimumTubeLength();
    const std::unique_ptr<MUVO_PipeElement> small = routing_pipe("/P2-E1");
    const bool second = operations.canCreate_BendElbow_FromLDIR(small.get(), {0, 2000, 500}, -z, z);
    check_output_line("can create " + std::to_string(first) + std::to_string(second) + ", minimum ignored " +
                      routing_text(ignored) + ", for bore 100 " + routing_text(stored) + ", for bore 50 " +
                      routing_text(operations.getMinimumTubeLength()) + ", members added " +
                      std::to_string(member_count("/P100/B1") - start));

    // Nothing to edit.
    const std::unique_ptr<MUVO_PipeElement> pipe = routing_pipe("/P100");
    check_output_line("null and pipe: " + made_name(operations.extendLeg_FromLDIR(nullptr, {})) +
                      made_name(operations.reduceLeg_FromADIR(pipe.get(), {})) +
                      made_name(operations.changeDirInLeg_FromADIR(pipe.get(), {}, x)) +
                      made_name(operations.create_BendElbowBlob_BeforeBlob(nullptr, {}, x, z)) + " " +
                      std::to_string(operations.canCreate_BendElbow_FromADIR(nullptr, {}, x, z)) +
                      std::to_string(operations.correctPreviousSignificantElement_FromLDIR(elbow.get())));
    MUVO_Element::setFactory(nullptr);
    return 0;
}

class RoutingLegsOnAbc : public ProjectCommands {};

TEST_F(RoutingLegsOnAbc, RefusedEditsLeaveTheModelAsItWas) {
    const Outcome outcome = check_on_design(leg_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The specification /A1 has no bend: each bend's choice says so.
    const std::string no_bend =
        "(42,501)  Nothing in the specification is selected by TYPE BEND\n"
        "(42,64)   No component of SPRE fits the answers given\n";
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "refused on /P100/EL1: extend null null, reduce null, turn null; members added 0\n"
              "blob 1 lock 2 directions (1.00 0.00 0.00) (-1.00 0.00 0.00), turned null, extended null, kept 1\n"
              "ahead of /P100/EL1 Tpos TPOS of Branch /P100/B1, blob's leg from its leave side Pipe /P100/EL1\n" +
                  no_bend + no_bend + no_bend +
                  "(42,501)  Nothing in the specification is selected by TYPE BEND\n"
                  "can create 00, minimum ignored 0.00, for bore 100 75.00, for bore 50 40.00, members added 0\n"
                  "null and pipe: nullnullnullnull 01\n");
}

}  // namespace
}  // namespace krv::testing
