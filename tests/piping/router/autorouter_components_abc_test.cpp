// The router's components on the sample: the class each element type gets,
// the member list a branch loads (implied tubes left out), what the ends of
// a branch hang on and how their locks are decided, and the router's report
// output. Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "autorouter_site.h"
#include "database/access/family_registration.h"
#include "database/dictionary/attribute_definitions.h"
#include "piping/router/router/router_module_state.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "piping/router/objects/component_factories.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

std::string class_of(const DB_RouterObject* object) {
    if (object == nullptr) return "null";
    const std::string name = typeid(*object).name();
    // The mangled name ends with the class name.
    return name.substr(name.find("RR_"));
}

std::string members_of(const DB_RouterObject& owner) {
    std::string line;
    for (const DB_RouterObject* m = owner.firstMemberObject(); m != nullptr; m = m->nextObject())
        line += (line.empty() ? "" : " ") + class_of(m);
    return line;
}

int component_checks() {
    put_line("--- checks");
    // The module's pseudo attributes (the world transform among them).
    KRVPPG();
    {
        RR_Branch branch(named("/B1"));
        put_line("/B1 ok " + std::to_string(branch.ok()) + ": " + members_of(branch));
        // The list's moves: a move to where the member is already, and a
        // reference or member of another list.
        DB_RouterObject* first = branch.firstMemberObject();
        DB_RouterObject* second = first->nextObject();
        RR_Branch other(named("/AC/B1"));
        put_line("in place " + std::to_string(branch.insertMemberAfter(first, second)) + " foreign ref " +
                 std::to_string(branch.insertMemberAfter(other.firstMemberObject(), second)) + " foreign remove " +
                 std::to_string(branch.removeMember(other.firstMemberObject())));
        branch.appendMember(first);
        branch.insertMemberBefore(second, first);
        put_line("moved back: " + class_of(branch.firstMemberObject()) + " " + class_of(branch.lastMemberObject()));
        branch.removeMember(second);
        put_line("removed: " + members_of(branch).substr(0, 15) + " alone " +
                 std::to_string(second->ownerObject() == nullptr && second->nextObject() == nullptr));
        delete second;
    }
    rr_debugFlags() = 1 << kDebugProgress;
    {
        // A vessel's members are primitives the router has no class for.
        RR_Branch vessel(named("/VESSEL"));
        put_line("/VESSEL ok " + std::to_string(vessel.ok()) + ": " + members_of(vessel));
    }
    rr_debugFlags() = 0;
    for (const std::string_view name : {"/FL1", "/G1", "/AX-W1", "/AX-L1", "/V1", "/AR/B1", "/AN1"}) {
        const std::unique_ptr<RR_MUVOComponent> any(RRconstructForRouter(named(name)));
        const std::unique_ptr<RR_PipingComponent> made(
            RRconstructPipingComponentForRouter(named(name)));
        put_line(std::string(name) + ": " + class_of(any.get()) + " / " + class_of(made.get()));
    }
    {
        const std::unique_ptr<RR_MUVOComponent> nozzle(RRconstructForRouter(named("/AN1")));
        put_line("nozzle positioned " + std::to_string(nozzle->isPositioned()) + " oriented " +
                 std::to_string(nozzle->isOriented()));
        const std::unique_ptr<RR_MUVOComponent> tee(RRconstructForRouter(named("/AX-T1")));
        put_line("tee positioned " + std::to_string(tee->isPositioned()) + " oriented " +
                 std::to_string(tee->isOriented()));
        // A box of the turned pump: its owner's world transform.
        const std::unique_ptr<RR_RoutingPlane> box(RRconstructRoutingPlaneForRouter(named("/BOXA")));
        const D3_Point world = box->getPositionWrtWorld();
        put_line("box in the world " + rounded(static_cast<float>(world.x())) + " " +
                 rounded(static_cast<float>(world.y())) + " " + rounded(static_cast<float>(world.z())));
    }
    put_line("--- end");
    return 0;
}

int end_checks() {
    put_line("--- checks");
    RTSWRD(kRouterReportKey, kRouterReportsOn);
    {
        RR_Branch nozzle_end(named("/AX/BN"));
        const auto* nozzle = dynamic_cast<const RR_Nozzle*>(nozzle_end.getHeadPtr());
        put_line("/AX/BN head " + class_of(nozzle_end.getHeadPtr()) + " counted " +
                 std::to_string(nozzle != nullptr ? nozzle->branchEndCount : -1) + " ok " +
                 std::to_string(nozzle_end.ok()));
    }
    RTSWRD(kRouterReportKey, name_code("AUTO"));
    for (const std::string_view name : {"/AX/BL", "/AR/B3", "/AR/B1", "/AR/B2"}) {
        RR_Branch branch(named(name));
        const int head = branch.headState();
        const int tail = branch.tailState();
        put_line(std::string(name) + " head " + std::to_string(head) + " tail " + std::to_string(tail) + " BRLO " +
                 std::to_string(branch.getBranchLocks()));
    }
    {
        // A locked head keeps its position; its direction is kept by BRLO.
        RR_Branch locked(named("/AX/BL"));
        locked.setHeadPosition({1, 2, 3});
        locked.setHeadDirection({0, 0, 1});
        const D3_Point at = locked.getHeadPosition();
        put_line("locked head at " + rounded(static_cast<float>(at.z())) + " direction " +
                 rounded(static_cast<float>(locked.getHeadDirection().z())));
        RR_Branch free_tail(named("/AR/B1"));
        free_tail.setTailPosition({5, 6, 7});
        put_line("free tail at " + rounded(static_cast<float>(free_tail.getTailPosition().z())) + " given " +
                 std::to_string(free_tail.getBool(*ATT_LTAI)));
    }
    put_line("--- end");
    return 0;
}

int report_checks() {
    put_line("--- checks");
    rr_debugFlags() = 1 << kDebugProgress;
    put_line("bit 42 " + std::to_string(rr_isDebugBitSet(42)) + " bit 11 " + std::to_string(rr_isDebugBitSet(11)));
    rr_reportMessage(kFirstDebugMessage, "shown while debugging");
    rr_debugFlags() = 0;
    rr_reportMessage(kFirstDebugMessage, "never shown");
    rr_reportInfo(729, "", named("/AR/B1"), DB_Element());
    put_line("info while the switch is off");
    rr_reportMessage(729, "", DB_Element(), DB_Element());
    put_line("--- end");
    return 0;
}

class AutorouterComponentsOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc001.txt", [](const std::string& text) { return with_autorouter_site(text); }}});
    }
};

TEST_F(AutorouterComponentsOnAbc, EveryTypeGetsItsClassAndBranchesLoadTheirMembers) {
    const Outcome outcome = check_on_design(component_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string unknown = "RRconstructForRouter: got unknown component type hash value: " +
                                std::to_string(name_code("CYLI")) + "\n";
    EXPECT_NE(outcome.err.find(unknown), std::string::npos)
        << outcome.err;
    // /B1's implied tubes get no wrapper; the vessel's first primitive has no
    // class, so its list stays empty and the object is not valid, and it has
    // no constraints to read either: both are reported. Elements
    // the router has just made get plain connection components; a branch and
    // a nozzle are not piping components. The turned zone and pump place the
    // box.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/B1 ok 1: RR_Elbow RR_Elbow RR_MultiPort RR_Flange RR_Gasket RR_PrincipalPipingComponent RR_Reducer\n"
              "in place 1 foreign ref 0 foreign remove 0\n"
              "moved back: RR_Elbow RR_Reducer\n"
              "removed: RR_Elbow RR_Mul alone 1\n"
              "(61,727) The constraints of EQUI /VESSEL are inconsistent: the branch is not routed\n"
              "(61,727) The constraints of EQUI /VESSEL are inconsistent: the branch is not routed\n"
              "/VESSEL ok 0: \n"
              "/FL1: RR_Flange / RR_ConnectionComponent\n"
              "/G1: RR_Gasket / RR_ConnectionComponent\n"
              "/AX-W1: RR_Weld / RR_ConnectionComponent\n"
              "/AX-L1: RR_LapJointStubEnd / RR_ConnectionComponent\n"
              "/V1: RR_PrincipalPipingComponent / RR_PrincipalPipingComponent\n"
              "/AR/B1: RR_Branch / null\n"
              "/AN1: RR_Nozzle / null\n"
              "nozzle positioned 1 oriented 1\n"
              "tee positioned 1 oriented 0\n"
              "box in the world 10000 6000 750\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(AutorouterComponentsOnAbc, BranchEndsKeepWhatTheyHangOnAndDecideTheirLocksOnce) {
    const Outcome outcome = check_on_design(end_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The nozzle's CREF names /AR/B1: said on the report channel only, and
    // the nozzle is still the head, counted once. Locks are decided the
    // first time BRLO is 0: both ends given makes 7; a branch on a nozzle
    // decides nothing; /AR/B1's tail on a branch whose head is not given
    // is free. A locked head keeps its position and direction.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "The connection of NOZZ /AN2 names another branch\n"
              "/AX/BN head RR_Nozzle counted 1 ok 1\n"
              "/AX/BL head 1 tail 1 BRLO 7\n"
              "/AR/B3 head 1 tail 1 BRLO 7\n"
              "/AR/B1 head 0 tail 2 BRLO 0\n"
              "/AR/B2 head 0 tail 2 BRLO 4\n"
              "locked head at 0 direction 0\n"
              "free tail at 7 given 1\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(AutorouterComponentsOnAbc, DebugTextsNeedTheDebugFlags) {
    const Outcome outcome = check_on_design(report_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Bit 42 is bit 10; the debug text goes to the error stream only while
    // the flags are set; the report channel is silent while its switch is
    // off; a message without elements has no inserts.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "bit 42 1 bit 11 0\n"
              "info while the switch is off\n"
              "(61,729)  MISSING SUBSTITUTION is not a branch and is not routed\n"
              "--- end\n");
    EXPECT_EQ(outcome.err, "shown while debugging\n");
}

}  // namespace
}  // namespace krv::testing
