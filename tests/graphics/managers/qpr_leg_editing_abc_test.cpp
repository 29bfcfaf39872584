// Leg editing on the sample's /P100/B1: the leg from /P100/EL1 extended to a
// blob, the blob turned up behind an elbow (or a bend), pulled back, and the
// model left alone by the tests that only ask; then the refusals of an
// unplaced blob and of inputs that are no pipe component.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_kept_reads.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "model/elements/wrappers/branch_walk.h"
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

// Each member of the branch: type, position, lock, specification, blob flag,
// arrive and leave directions, and a bend's radius.
std::string members_text(std::string_view branch) {
    std::string text;
    for (DB_Element m = routing_named(branch)->mrbFirstMember(); m.isOK(); m = m->mrbNext()) {
        const MUVO_PipeElement member(m);
        DB_Element spec;
        const bool has_spec = m->getAtt(*ATT_SPRE, 0, spec) && spec.isOK();
        text += "  " + member.getType() + " at " + routing_text(member.getPosition()) + " rloc " +
                std::to_string(member.getRLOCK()) + " spre " +
                (has_spec ? MUVO_Element(spec).getDBName() : std::string("none")) + " blob " +
                std::to_string(member.isBLOB()) + " arrive " + routing_text(member.getADIR()) + " leave " +
                routing_text(member.getLDIR());
        if (member.getType() == "BEND") text += " radius " + routing_text(member.getRadius());
        text += "\n";
    }
    return text;
}

// The road on /P100/B1: extend, turn, pull back.
int leg_road(MUVO_QPR_Operations::REQUIRED_ELEMENT_TYPE type) {
    prepare_routing_checks();
    Ops& operations = Ops::instance();
    const D3_Vector z(0, 0, 1);
    check_output_line("--- checks");
    const std::unique_ptr<MUVO_PipeElement> elbow = routing_pipe("/P100/EL1");
    const std::unique_ptr<MUVO_PipeElement> blob(operations.extendLeg_FromLDIR(elbow.get(), {5800, 2000, 3000}));
    check_output_line("extended to " + made_name(blob.get()) + ", members " + std::to_string(member_count("/P100/B1")) +
                      "\n" + members_text("/P100/B1"));
    if (blob == nullptr) return 0;
    operations.setRequiredElementType(type);
    const std::unique_ptr<MUVO_PipeElement> turned(
        operations.changeDirInLeg_FromLDIR(blob.get(), {5800, 2000, 3500}, z));
    check_output_line("turned " + std::to_string(turned != nullptr) + ", minimum tube " +
                      routing_text(operations.getMinimumTubeLength()) + "\n" + members_text("/P100/B1"));
    if (type != Ops::ELBOW_ONLY) return 0;
    const std::unique_ptr<MUVO_PipeElement> reduced(operations.reduceLeg_FromLDIR(blob.get(), {5800, 2000, 3200}));
    check_output_line("reduced " + std::to_string(reduced != nullptr) + "\n" + members_text("/P100/B1"));
    MUVO_Element::setFactory(nullptr);
    return 0;
}

int elbow_road() { return leg_road(Ops::ELBOW_ONLY); }
int bend_road() { return leg_road(Ops::BEND_ONLY); }

int leg_checks() {
    prepare_routing_checks();
    Ops& operations = Ops::instance();
    const D3_Vector x(1, 0, 0);
    const D3_Vector z(0, 0, 1);
    check_output_line("--- checks");
    const std::unique_ptr<MUVO_PipeElement> elbow = routing_pipe("/P100/EL1");

    // An unplaced blob of the user's end runs straight along the branch's
    // tail: walks skip it, and along the leg it starts a search even
    // without the whole-leg flag, which gives the member before it.
    MUVO_PipeElement tail_side(*elbow);
    std::unique_ptr<MUVO_PipeElement> blob(tail_side.createBendOrElbowAfter(NOUN_ELBO, 2));
    const int with_blob = member_count("/P100/B1");
    check_output_line("blob " + std::to_string(blob->isBLOB()) + " lock " + std::to_string(blob->getRLOCK()) +
                      " directions " + routing_text(blob->getADIR()) + " " + routing_text(blob->getLDIR()));
    const std::unique_ptr<MUVO_Element> behind_tail(operations.getPreviousSignificantElement_FromADIR(elbow.get()));
    const std::unique_ptr<MUVO_Element> from_blob(operations.getSignificantLegElement_FromLDIR(blob.get(), x, false));
    check_output_line("ahead of /P100/EL1 " + routing_kind(behind_tail.get()) + ", blob's leg from its leave side " +
                      routing_kind(from_blob.get()));
    // The turn and the extension reuse it: the same element comes back, a
    // blob still, with one elbow made at the corner.
    const std::unique_ptr<MUVO_PipeElement> moved(
        operations.changeDirInLeg_FromLDIR(blob.get(), {5800, 2000, 3500}, z));
    const std::unique_ptr<MUVO_PipeElement> pulled(operations.extendLeg_FromLDIR(blob.get(), {5800, 2000, 3800}));
    check_output_line("turned " + made_name(moved.get()) + ", extended " + made_name(pulled.get()) + " to " +
                      routing_text(blob->getPosition()) + ", blob " + std::to_string(blob->isBLOB()) +
                      ", members added " + std::to_string(member_count("/P100/B1") - with_blob));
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

int elbow_road_counting_the_long_way() {
    set_branch_walk_bounds_counted_the_long_way(true);
    return elbow_road();
}

int leg_checks_counting_the_long_way() {
    set_branch_walk_bounds_counted_the_long_way(true);
    return leg_checks();
}

// Each point and direction read through its branch's world transform
// afresh, none kept for the extension's or reduction's reads.
int elbow_road_reading_branch_frames_afresh() {
    DB_KeptReads::setOn(false);
    return elbow_road();
}

int leg_checks_reading_branch_frames_afresh() {
    DB_KeptReads::setOn(false);
    return leg_checks();
}

class RoutingLegsOnAbc : public ProjectCommands {};

// What the elbow road writes.
void expect_the_elbow_road(const std::string& out) {
    // The new elbow is chosen before it is placed, while its angle is still
    // 0: the short radius answers angles from 0, the long one only 90.
    const std::string existing =
        "  ELBO at (5000.00 2000.00 3000.00) rloc -1 spre /A1-ELBO-100-LR blob 0 arrive (0.00 0.00 -1.00) leave "
        "(1.00 0.00 0.00)\n";
    const std::string corner =
        "  ELBO at (5800.00 2000.00 3000.00) rloc 2 spre /A1-ELBO-100-SR blob 0 arrive (-1.00 0.00 0.00) leave "
        "(0.00 0.00 1.00)\n";
    EXPECT_EQ(checks_of(out),
              "--- checks\n"
              "extended to ELBO 2 of BRAN /P100/B1, members 2\n" +
                  existing +
                  "  ELBO at (5800.00 2000.00 3000.00) rloc 2 spre none blob 1 arrive (-1.00 0.00 0.00) leave "
                  "(1.00 0.00 0.00)\n\n"
                  "turned 1, minimum tube 0.00\n" +
                  existing + corner +
                  "  ELBO at (5800.00 2000.00 3500.00) rloc 2 spre none blob 1 arrive (0.00 0.00 -1.00) leave "
                  "(0.00 0.00 1.00)\n\n"
                  "reduced 1\n" +
                  existing + corner +
                  "  ELBO at (5800.00 2000.00 3200.00) rloc 2 spre none blob 1 arrive (0.00 0.00 -1.00) leave "
                  "(0.00 0.00 1.00)\n\n");
}

TEST_F(RoutingLegsOnAbc, ExtendTurnAndReduceMakeABlobAndAnElbow) {
    const Outcome elbows = check_on_design(elbow_road);
    ASSERT_EQ(elbows.status, 0) << elbows.out << elbows.err;
    expect_the_elbow_road(elbows.out);
}

// The same with the branch counted where each walk first counted it.
TEST_F(RoutingLegsOnAbc, TheElbowRoadCountingTheBranchTheLongWayMakesTheSame) {
    const Outcome elbows = check_on_design(elbow_road_counting_the_long_way);
    ASSERT_EQ(elbows.status, 0) << elbows.out << elbows.err;
    expect_the_elbow_road(elbows.out);
}

TEST_F(RoutingLegsOnAbc, TheElbowRoadReadingTheBranchFrameAtEachPointMakesTheSame) {
    const Outcome elbows = check_on_design(elbow_road_reading_branch_frames_afresh);
    ASSERT_EQ(elbows.status, 0) << elbows.out << elbows.err;
    expect_the_elbow_road(elbows.out);
}

// The sample's /A1 has no bend: a bend of bore 100 whose catalogue gives no
// radius is added to it.
class RoutingBendsOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_catalogue([](const std::string& catalogue) {
            std::string text = catalogue;
            const std::size_t category = text.find("            CATE /C-ELBO\n");
            const std::size_t selector = text.find("            SELE /A1-ELBO ");
            if (category == std::string::npos || selector == std::string::npos) return std::string();
            text.insert(selector, "            SELE /A1-BEND  TANS \"BEND\"  QUES \"PBOR\"\n"
                                  "                SPCO /A1-BEND-100  CATR /C-BEND-100  ANSW 100  MAXA 100\n");
            text.insert(category, "            CATE /C-BEND\n"
                                  "                SCOM /C-BEND-100  GTYP \"BEND\"  PARA (100 114.3 152.4)  PTRE /C-ELBO-PTS  "
                                  "GMRE /C-ELBO-GMS\n");
            return text;
        });
    }
};

TEST_F(RoutingBendsOnAbc, ATurnMakesABendOfTheFactorsRadius) {
    const Outcome bends = check_on_design(bend_road);
    ASSERT_EQ(bends.status, 0) << bends.out << bends.err;
    // 3 x the outside diameter 114.3 of the blob's leave tube.
    EXPECT_EQ(checks_of(bends.out),
              "--- checks\n"
              "extended to ELBO 2 of BRAN /P100/B1, members 2\n"
              "  ELBO at (5000.00 2000.00 3000.00) rloc -1 spre /A1-ELBO-100-LR blob 0 arrive (0.00 0.00 -1.00) leave "
              "(1.00 0.00 0.00)\n"
              "  ELBO at (5800.00 2000.00 3000.00) rloc 2 spre none blob 1 arrive (-1.00 0.00 0.00) leave "
              "(1.00 0.00 0.00)\n\n"
              "turned 1, minimum tube 0.00\n"
              "  ELBO at (5000.00 2000.00 3000.00) rloc -1 spre /A1-ELBO-100-LR blob 0 arrive (0.00 0.00 -1.00) leave "
              "(1.00 0.00 0.00)\n"
              "  BEND at (5800.00 2000.00 3000.00) rloc 2 spre /A1-BEND-100 blob 0 arrive (-1.00 0.00 0.00) leave "
              "(0.00 0.00 1.00) radius 342.90\n"
              "  ELBO at (5800.00 2000.00 3500.00) rloc 2 spre none blob 1 arrive (0.00 0.00 -1.00) leave "
              "(0.00 0.00 1.00)\n\n");
}

// What the leg checks write.
void expect_the_leg_checks(const std::string& out) {
    // The specification /A1 has no bend: each bend's choice says so.
    const std::string no_bend =
        "(42,501)  Nothing in the specification is selected by TYPE BEND\n"
        "(42,64)   No component of SPRE fits the answers given\n";
    EXPECT_EQ(checks_of(out),
              "--- checks\n"
              "blob 1 lock 2 directions (1.00 0.00 0.00) (-1.00 0.00 0.00)\n"
              "ahead of /P100/EL1 Tpos TPOS of Branch /P100/B1, blob's leg from its leave side Pipe /P100/EL1\n"
              "turned ELBO 3 of BRAN /P100/B1, extended ELBO 3 of BRAN /P100/B1 to (5800.00 2000.00 3800.00), "
              "blob 1, members added 1\n" +
                  no_bend + no_bend + no_bend +
                  "(42,501)  Nothing in the specification is selected by TYPE BEND\n"
                  "can create 00, minimum ignored 0.00, for bore 100 75.00, for bore 50 40.00, members added 0\n"
                  "null and pipe: nullnullnullnull 01\n");
}

TEST_F(RoutingLegsOnAbc, AUsersBlobIsReusedAndAskingChangesNothing) {
    const Outcome outcome = check_on_design(leg_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    expect_the_leg_checks(outcome.out);
}

// The same with the branch counted where each walk first counted it.
TEST_F(RoutingLegsOnAbc, LegChecksCountingTheBranchTheLongWayMakeTheSame) {
    const Outcome outcome = check_on_design(leg_checks_counting_the_long_way);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    expect_the_leg_checks(outcome.out);
}

TEST_F(RoutingLegsOnAbc, LegChecksReadingTheBranchFrameAtEachPointMakeTheSame) {
    const Outcome outcome = check_on_design(leg_checks_reading_branch_frames_afresh);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    expect_the_leg_checks(outcome.out);
}

}  // namespace
}  // namespace krv::testing
