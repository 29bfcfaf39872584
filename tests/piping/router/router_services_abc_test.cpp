// The object-layer router's database, rule and specification services on
// the sample: /P2/B1's ends and p-points, the clash and obstruction
// queries over /ZONEC's boxes, bends and trial flanges that leave the
// branch as it was, and the settings. Each check prints a line; the test
// compares them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "autorouter_site.h"
#include "checks/clash/clash_start.h"
#include "database/access/family_registration.h"
#include "database/dictionary/attribute_definitions.h"
#include "parameter_notes.h"
#include "module/krvmain/router_state.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/router/component_creation.h"
#include "piping/router/router/router_module_state.h"
#include "piping/router/objects/component_factories.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/rule_services.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// The co-ordinates are narrowed to float before formatting, so the compared text carries float
// figures such as 949.2 rather than the digits of a double.
std::string point_text(const D3_Point& p) {
    const std::array<float, 3> t{static_cast<float>(p.x()), static_cast<float>(p.y()), static_cast<float>(p.z())};
    return triple(t);
}

std::string vector_text(const D3_Vector& v) {
    const std::array<float, 3> t{static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
    return triple(t);
}

// An empty box prints as a word because it has no corners worth comparing. Any other box prints
// its lower corner first, as in (1 1 1)-(2 2 2).
std::string limits_text(const D3_Limits& box) {
    return box.isEmpty() ? "empty" : point_text(box.minCorner()) + "-" + point_text(box.maxCorner());
}

// Counts by walking the member chain in the database on every call, so elements made or deleted
// since the last call show up. Callers compare two counts instead of relying on the sample's own
// number.
int members_now(std::string_view branch) {
    int count = 0;
    for (DB_Element m = named(branch)->firstMember(); m.isOK(); m = m->next()) ++count;
    return count;
}

// Matches by reference against the four names the obstruction query may meet. An invalid element
// falls through to "other", as isOK is tested before ref() is reached.
std::string element_name(const DB_Element& element) {
    for (std::string_view n : {"/BC1", "/BC2", "/EQC1", "/EQC2"}) {
        if (element.isOK() && element->ref() == named(n)->ref()) return std::string(n);
    }
    return "other";
}

// Prints everything the test compares as one string, so the order of the blocks is part of the
// expected result. The blocks also share state: the settings and the router's mode word outlive
// the block that sets them, while the wrappers end with theirs.
int service_checks() {
    DCXINI();
    KRVPPG();
    type_command_line("MAP BUILD");
    put_line("--- checks");
    {
        const std::unique_ptr<RR_MUVOComponent> elbow(RRconstructForRouter(named("/P2-E1")));
        D3_Point at;
        D3_Vector along;
        // Both reads finish before the line is built. The operands of + have no fixed order of
        // evaluation, so a read placed inside the expression could run after its point had been
        // formatted.
        const bool position = rr_getArrivePosition(*elbow, at);
        const bool direction = rr_getLeaveDirection(*elbow, along);
        put_line("E1 arrive at " + point_text(at) + " " + std::to_string(position) + " leave " + vector_text(along) +
                 " " + std::to_string(direction));
        // These calls answer a status, not a success flag: 0 means read, and the missing p-point
        // 99 gives 9. That is the opposite sense to the 1 printed by the two reads above. Null
        // outs are accepted, singly or all together. The refusal message comes out ahead of this
        // line, because the line is printed only once all three calls have returned.
        D3_Vector own;
        put_line("E1 own arrive " + std::to_string(rr_getPArrive(*elbow, &own, nullptr, nullptr, nullptr)) +
                 " all outs absent " + std::to_string(rr_getPPoint(*elbow, 1, nullptr, nullptr, nullptr, nullptr)) +
                 " p-point 99 " + std::to_string(rr_getPPoint(*elbow, 99, nullptr, nullptr, nullptr, nullptr)));
        // Without POSI the gated reads answer false, the plain ones still read.
        elbow->putAtt(*ATT_POSI, false);
        // The 7s are a marker: they are still there in the expected text, which shows that a
        // refused read leaves its out argument alone.
        D3_Point kept(7, 7, 7);
        const bool gated = rr_getArrivePosition(*elbow, kept);
        put_line("unpositioned " + std::to_string(gated) + " " + point_text(kept) + " plain " +
                 std::to_string(rr_getArrive(*elbow, along, at)) + " " + point_text(at));
        // Put back before this wrapper goes, since a later block makes another wrapper on the same
        // /P2-E1 and positions it.
        elbow->putAtt(*ATT_POSI, true);
    }
    {
        // No router class is made for a box: a nozzle's wrapper asks for it.
        const std::unique_ptr<RR_MUVOComponent> box = std::make_unique<RR_Nozzle>(named("/BC1"));
        DB_ClientElement bc1(named("/BC1"));
        // The starting -1 is neither of the answers expected here, so a call that left the flags
        // unwritten would show.
        int flags = -1;
        // One box starts filled and the other empty. Both print as they started although a clash
        // is found, so this call gives no boxes back for it.
        D3_Limits first(D3_Point(1, 1, 1), D3_Point(2, 2, 2));
        D3_Limits second;
        // The returned code and the clash are separate answers: the code is 0 while the flags are
        // 1.
        const int code = rr_clashCheck(bc1, {}, {}, flags, &first, &second);
        put_line("BC1 clash " + std::to_string(code) + " flags " + std::to_string(flags) + " boxes " +
                 limits_text(first) + " " + limits_text(second));
        // The first list holds elements to leave out. Without /EQC2 the flags fall from 1 to 0, so
        // the clash is with that equipment alone; it also shows that the flags are overwritten,
        // not added to. The two box pointers may be null.
        rr_clashCheck(bc1, {named("/EQC2")}, {}, flags, nullptr, nullptr);
        put_line("BC1 without EQC2 flags " + std::to_string(flags));
        // The component's own questions, the clash told under bit 10;
        // excluding its own equipment hides nothing.
        rr_debugFlags() = 1 << kDebugProgress;
        // The valve is the counter-case: it touches nothing, so its checkClash answers 0 where the
        // box answers 1.
        const std::unique_ptr<RR_MUVOComponent> clear(RRconstructForRouter(named("/P2-V1")));
        put_line("component flags " + std::to_string(box->clashFlags({}, {}, nullptr, nullptr)) + " excluded " +
                 std::to_string(box->clashFlags({named("/EQC1")}, {}, nullptr, nullptr)) + " told " +
                 std::to_string(box->checkClash()) + " valve " + std::to_string(clear->checkClash()));
        // The flag word is shared, so it is cleared before the later blocks add their own output.
        rr_debugFlags() = 0;
    }
    // The hits are joined in the order the query returns them, so that order is compared too. The
    // two boxes overlap in X from 20400 to 20500, which agrees with the clash found above.
    std::string found = "obstructions";
    for (const RR_Obstruction& o : rr_getObstructions(D3_Limits(D3_Point(20000, -100, 0), D3_Point(21000, 100, 600))))
        found += " " + element_name(o.element) + " " + limits_text(o.box);
    put_line(found);
    put_line("nothing there " +
             std::to_string(rr_getObstructions(D3_Limits(D3_Point(-9000, -9000, -9000), D3_Point(-8000, -8000, -8000)))
                                .size()));

    {
        // Taken before any trial; every member figure in this block is a difference from it.
        const int before = members_now("/P2/B1");
        const std::unique_ptr<RR_MUVOComponent> valve(RRconstructForRouter(named("/P2-V1")));
        const std::unique_ptr<RR_MUVOComponent> elbow(RRconstructForRouter(named("/P2-E1")));
        // An elbow after the valve is the router's, and goes again; a bend
        // the specification cannot give is not left behind.
        RTSWRD(kRouterModeKey, kBendsWanted);
        put_line("no bend " + std::to_string(rr_createBendOrElbow(0, *valve) == nullptr) + " members " +
                 std::to_string(members_now("/P2/B1") - before));
        // The mode is stored state that the creation call depends on, so it must be set first. The
        // same call with the same arguments gave null while bends were wanted, and gives an elbow
        // now.
        RTSWRD(kRouterModeKey, kElbowsWanted);
        std::unique_ptr<RR_BendOrElbow> bend(rr_createBendOrElbow(0, *valve));
        // With no bend made, -9 stands in for the placement state, and the && stops before the
        // null pointer is used. Otherwise the new element must be the valve's next one and the
        // only addition, hence members 1.
        put_line("bend " + std::string(bend ? "made" : "none") + " RLOC " +
                 std::to_string(bend ? bend->placementState() : -9) + " after valve " +
                 std::to_string(bend && named("/P2-V1")->next()->ref() == bend->ref()) + " members " +
                 std::to_string(members_now("/P2/B1") - before));
        // This removes the element from the branch; the wrapper itself is freed at the end of the
        // block.
        if (bend) bend->deleteElement();
        // The factory returns the base type and this cast is unchecked, so it holds only while
        // /P2-E1 is a piping component.
        auto* fitting = static_cast<RR_PipingComponent*>(elbow.get());
        // The figures match the elbow's own ends: 50.8 along (0 0 -1) from (0 2000 1000) is the
        // arrive point (0 2000 949.2) printed first, and (1 0 0) is its leave direction.
        put_line("elbow placed " +
                 std::to_string(rr_positionFitting(*fitting, D3_Point(0, 2000, 1000), D3_Vector(0, 0, -1),
                                                   D3_Vector(1, 0, 0), -1.0F)) +
                 " fit of FL1's leave end " +
                 std::to_string(rr_getConnectionFit(DB_ClientElement(named("/P2-FL1")), 0)));
        // Trial components leave the branch as it was.
        rr_getFlangeWidth(named("/P2-V1"));
        // The values of this call and the one before it are dropped; what counts is the member
        // count printed after them.
        rr_getBendRuleValue(named("/P2/B1"));
        put_line("lengths: valve " + rounded(static_cast<float>(static_cast<RR_PipingComponent*>(valve.get())->getLength())) +
                 " reducer unstacked " + rounded(static_cast<float>(RR_Reducer(named("/R1")).getLength())));
        put_line("after trials members " + std::to_string(members_now("/P2/B1") - before));
    }
    {
        // Making the branch already reads its constraints and prints the refusal pair (2,201) and
        // (61,727). The separate read below repeats only (2,201).
        RR_Branch with(named("/P2/B1"));
        // Status 1 comes with one constraint in the list, so a filled list does not mean that
        // everything was read. A branch with no constraints gives an empty list and status 0.
        int status = -1;
        const std::vector<RR_RouteConstraint*> stored = rr_getUserConstraints(with, status);
        RR_Branch without(named("/P2/B2"));
        int none_status = -1;
        const std::vector<RR_RouteConstraint*> none = rr_getUserConstraints(without, none_status);
        put_line("constraints of B1 " + std::to_string(stored.size()) + " status " + std::to_string(status) +
                 "; of B2 " + std::to_string(none.size()) + " status " + std::to_string(none_status));
    }
    // One row, 40 to 60 with value 100, and a default of 50. Bore 60 lies on the row's upper edge
    // and still takes its value; bore 10 takes the default. Both come back a thousandth larger:
    // 100.1 and 50.05.
    router_settings().ranges = {{40.0F, 60.0F, 100.0F}};
    router_settings().range_default = 50.0F;
    put_line("min tube in a row " + rounded(static_cast<float>(rr_getMinTubeLength(60.0))) + " below every row " +
             rounded(static_cast<float>(rr_getMinTubeLength(10.0))));
    // Zero is also below the row, yet it answers 0 and not the default's 50.05.
    put_line("min tube 0: " + rounded(static_cast<float>(rr_getMinTubeLength(0.0))) + " same nominal 50 50: " +
             std::to_string(rr_sameNominalBore(50.0, 50.0)) + " 50 80: " + std::to_string(rr_sameNominalBore(50.0, 80.0)));
    put_line("--- end");
    return 0;
}

// Adds no edits of its own to the sample, unlike the fixtures that bring a site with them.
class RouterServicesOnAbc : public ProjectCommands {};

TEST_F(RouterServicesOnAbc, EndsClashesBendsTrialsAndSettings) {
    const Outcome outcome = check_on_design(service_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The clash text goes to the error stream, so it is looked for here and is absent from the
    // compared output.
    EXPECT_NE(outcome.err.find("Clash! on element: "), std::string::npos) << outcome.err;
    // A failed p-point read is reported with the routine's status. /P2/B1's
    // stored point is read; its plane of /RPLANE1 is not, as the plane's
    // volume cannot be read, so the list is refused and the branch, each
    // time it is made, is not routed.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "E1 arrive at (0 2000 949.2) 1 leave (1 0 0) 1\n"
              "(2,1) Refused: a value below its bound for POS, or an element that cannot be claimed here\n"
              "MAP BUILD\n"
              "E1 own arrive 0 all outs absent 0 p-point 99 9\n"
              "unpositioned 0 (7 7 7) plain 0 (0 2000 949.2)\n"
              "BC1 clash 0 flags 1 boxes (1 1 1)-(2 2 2) empty\n"
              "BC1 without EQC2 flags 0\n"
              "component flags 1 excluded 1 told 1 valve 0\n"
              "obstructions /BC1 (20001 -99 1)-(20500 99 599) /BC2 (20400 -99 1)-(20999 99 599)\n"
              "nothing there 0\n"
              "(42,501)  Nothing in the specification is selected by TYPE BEND\n"
              "(42,64)   No component of SPRE fits the answers given\n"
              "(61,836) No bend or elbow can be made after VALV /P2-V1\n"
              "MAP BUILD\n"
              "no bend 1 members 0\n"
              "bend made RLOC 2 after valve 1 members 1\n"
              "elbow placed 1 fit of FL1's leave end 1\n"
              "(2,201) Attribute LVOL of RPLA /RPLANE1 cannot be read\n"
              "(61,727) The constraints of BRAN /P2/B1 are inconsistent: the branch is not routed\n"
              "MAP BUILD\n"
              "lengths: valve 178 reducer unstacked 0\n"
              "after trials members 0\n"
              "(2,201) Attribute LVOL of RPLA /RPLANE1 cannot be read\n"
              "(61,727) The constraints of BRAN /P2/B1 are inconsistent: the branch is not routed\n"
              "(2,201) Attribute LVOL of RPLA /RPLANE1 cannot be read\n"
              "MAP BUILD\n"
              "constraints of B1 1 status 1; of B2 0 status 0\n"
              "min tube in a row 100.1 below every row 50.05\n"
              "min tube 0: 0 same nominal 50 50: 1 50 80: 0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
