// A placed component as a route constraint on the sample, and the slide of
// a run of placed components: the sides follow the first and last
// components while the constraint still holds its own, the leave side
// slides with the run, values the component cannot give are asked for
// again, the fit against a plane next to it, and the move of the run with
// its clash check.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "autorouter_site.h"
#include "checks/clash/clash_start.h"
#include "database/access/family_registration.h"
#include "database/dictionary/attribute_definitions.h"
#include "module/module_plugs.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/component_constraint.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_adjustment.h"
#include "piping/router/objects/router_components.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// A plane whose extent the test gives, as a resolved plane would hold it.
class KnownPlane final : public RR_PlaneConstraint {
public:
    KnownPlane(RR_Branch& branch, const D3_Point& start, const D3_Point& end, const D3_Vector& across)
        : RR_PlaneConstraint(nullptr, nullptr, nullptr, 1, branch, false) {
        startCorner = start;
        endCorner = end;
        acrossDirection = across;
    }
};

std::string cc_xyz(const D3_Point& p) {
    return rounded(static_cast<float>(p.x())) + " " + rounded(static_cast<float>(p.y())) + " " +
           rounded(static_cast<float>(p.z()));
}

std::string cc_sides(RR_RouteConstraint& c) {
    D3_Point arrive;
    D3_Vector arrive_direction;
    D3_Point leave;
    D3_Vector leave_direction;
    const bool all = c.getArrivePosition(arrive) && c.getArriveDirection(arrive_direction) &&
                     c.getLeavePosition(leave) && c.getLeaveDirection(leave_direction);
    if (!all) return "unknown";
    return "arrive " + cc_xyz(arrive) + " along " + cc_xyz(D3_Point() + arrive_direction) + ", leave " +
           cc_xyz(leave) + " along " + cc_xyz(D3_Point() + leave_direction);
}

std::string cc_name(const RR_PipingComponent* component) {
    return component == nullptr ? "none" : component->element()->asPrintString();
}

std::string cc_positions(RR_Branch& branch) {
    std::string line;
    for (const char* name : {"/AJ-R1", "/AJ-V1", "/AJ-V2"})
        line += std::string(line.empty() ? "" : ", ") + name + " " +
                cc_xyz(branch.findMemberComponent(named(name), nullptr, false)->getPosition());
    return line;
}

std::string cc_real(double v) { return rounded(static_cast<float>(v)); }

int component_constraint_checks() {
    DCXINI();
    KRVPPG();
    // The module's database-event plugs, as its start installs them: they
    // list every element the router moves for the clash map to refile.
    DEMPGI();
    type_command_line("MAP BUILD");
    put_line("--- checks");
    RR_Branch branch(named("/AJ/B1"));
    const auto member = [&](const char* name) { return branch.findMemberComponent(named(name), nullptr, false); };
    RR_PipingComponent* reducer = member("/AJ-R1");
    RR_PipingComponent* valve = member("/AJ-V1");
    {
        auto run = std::make_unique<RR_RouteAdjustment>(reducer);
        run->addComponent(valve);
        run->setDirection({0, 1, 0});
        RR_RouteAdjustment* slide = run.get();
        RR_ComponentConstraint held(reducer, std::move(run));
        put_line("held " + std::to_string(held.getRouteAdjustmentPtr() == slide) + ": " + cc_sides(held));
        slide->setDistance(250);
        const std::string offset = cc_xyz(D3_Point() + slide->getSlideOffset());
        put_line("slid 250 along " + offset + ": " + cc_sides(held));
        // The sides follow the components joined to it; the constraint
        // still holds the reducer.
        held.setFirstComponentPtr(valve);
        held.setLastComponentPtr(valve);
        D3_Point position;
        held.getPosition(position);
        put_line("joined: " + cc_sides(held) + "; holds " + cc_name(held.getComponentPtr()) + " at " +
                 cc_xyz(position) + ", first " + cc_name(held.getFirstComponentPtr()) + " last " +
                 cc_name(held.getLastComponentPtr()));
    }
    {
        // Bores come from the components at the sides and are kept; a
        // component that cannot tell its bore is asked again each time.
        RR_ComponentConstraint held(reducer);
        std::string description;
        const std::string bores = cc_real(held.getArriveBore()) + " " + cc_real(held.getLeaveBore());
        put_line(held.getDescription(description) + " of the reducer: bores " + bores);
        RR_PipingComponent* bare = member("/AJ-V2");
        RR_ComponentConstraint unknown(bare);
        rr_debugFlags() = 1 << kDebugProgress;
        std::string first = cc_real(unknown.getArriveBore());
        first += " " + cc_real(unknown.getArriveBore());
        rr_debugFlags() = 0;
        bare->putAtt(*ATT_SPRE, named("/A1-VALV-50"));
        reducer->putAtt(*ATT_SPRE, named("/A1-VALV-50"));
        const std::string chosen = cc_real(unknown.getArriveBore());
        const std::string kept = cc_real(held.getArriveBore()) + " " + cc_real(held.getLeaveBore());
        put_line("unknown bore " + first + ", once chosen " + chosen + "; reducer kept " + kept);
        reducer->putAtt(*ATT_SPRE, named("/A1-REDU-80X50"));
        bare->putAtt(*ATT_SPRE, DB_Element());
    }
    {
        // The leave side against the plane after it, the arrive side
        // against the plane before it: an edge counts as inside.
        RR_ComponentConstraint held(reducer);
        D3_Point leave;
        held.getLeavePosition(leave);
        D3_Point arrive;
        held.getArrivePosition(arrive);
        std::string line =
            "alone " + std::to_string(held.getNextPlaneFit()) + std::to_string(held.getPreviousPlaneFit());
        held.appendToBranch(&branch);
        struct Plane {
            const char* name;
            D3_Point start;
            D3_Point end;
            D3_Vector across;
        };
        for (const Plane& p : {Plane{"edge", leave, leave + D3_Vector(0, 3000, 0), {0, 1, 0}},
                               Plane{"over", leave + D3_Vector(0, -1, 0), leave + D3_Vector(0, 1, 0), {0, -1, 0}},
                               Plane{"beside", leave + D3_Vector(0, 1, 0), leave + D3_Vector(0, 10, 0), {0, 1, 0}},
                               Plane{"along", leave + D3_Vector(-10, 0, 0), leave + D3_Vector(10, 0, 0), {1, 0, 0}}}) {
            KnownPlane after(branch, p.start, p.end, p.across);
            after.insertAfter(&held);
            KnownPlane before(branch, p.start - (leave - arrive), p.end - (leave - arrive), p.across);
            before.insertBefore(&held);
            line += std::string(", ") + p.name + " " + std::to_string(held.getNextPlaneFit()) +
                    std::to_string(held.getPreviousPlaneFit());
        }
        put_line("plane fits " + line);
    }
    {
        // The run slides together; a component the user placed is not
        // moved. Slid into the box /AJ-BOX, the tube between the reducer
        // and the valve clashes: that is told for the reducer, the first of
        // the run to clash, and the run stays where it was moved.
        put_line("placed " + cc_positions(branch));
        RR_RouteAdjustment run(reducer);
        run.addComponent(valve);
        run.addComponent(member("/AJ-V2"));
        run.setDistance(100);
        const bool no_direction = run.apply();
        run.setDirection({0, 1, 0});
        run.setDistance(0.0001);
        const bool too_short = run.apply();
        put_line("no slide " + std::to_string(no_direction) + std::to_string(too_short) + ": " + cc_positions(branch));
        run.setDistance(100);
        const bool clear = run.apply();
        put_line("slid 100 " + std::to_string(clear) + ": " + cc_positions(branch));
        // The clash map follows the moves: slid into the box, the run is
        // checked against the box where it now stands.
        run.setDistance(1900);
        const bool boxed = run.apply();
        put_line("slid into the box " + std::to_string(boxed) + ": " + cc_positions(branch));
        // After a sub-route from it, a component constraint's run is moved
        // by the distance the sub-route chose.
        auto back = std::make_unique<RR_RouteAdjustment>(reducer);
        back->addComponent(valve);
        back->setDirection({0, -1, 0});
        back->setDistance(2000);
        RR_ComponentConstraint from(reducer, std::move(back));
        branch.completeFromConstraint(&from);
        put_line("moved back: " + cc_positions(branch));
    }
    {
        // Only a reducing component the router owns slides, with the
        // router-owned members before it up to a bend, along its arrive
        // direction.
        RR_Branch bent(named("/AJ/B2"));
        const auto in_bent = [&](const char* name) { return bent.findMemberComponent(named(name), nullptr, false); };
        std::string line;
        const auto in_first = [&](const char* name) { return member(name); };
        for (const char* name : {"/AJ-R2", "/AJ-R3", "/AJ-V3", "/AJ-R1"}) {
            const bool first_branch = std::string(name) == "/AJ-R1";
            RR_PipingComponent* component = first_branch ? in_first(name) : in_bent(name);
            const std::unique_ptr<RR_RouteAdjustment> slide =
                rr_makeRouteAdjustment(first_branch ? branch : bent, *component);
            line += std::string(line.empty() ? "" : "; ") + name + " ";
            if (slide == nullptr) {
                line += "none";
                continue;
            }
            for (const RR_PipingComponent* c : slide->getComponents()) line += cc_name(c) + " ";
            line += "along " + cc_xyz(D3_Point() + slide->getDirection());
        }
        put_line("slides " + line);
    }
    put_line("--- end");
    return 0;
}

std::string with_component_constraint_pipe(const std::string& text) {
    return with_autorouter_site(text) +
           "            PIPE /AJ  PSPE /A1\n"
           "                BRAN /AJ/B1  PSPE /A1  HPOS (18500 -2000 500)  HDIR (1 0 0)  HBOR 80  LHEA true\n"
           "                    REDU /AJ-R1  RLOC 1  POS (19000 -2000 500)  SPRE /A1-REDU-80X50  LSTU /A1-TUBE-80\n"
           "                    VALV /AJ-V1  RLOC 1  POS (20000 -2000 500)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    VALV /AJ-V2  RLOC 0  POS (21000 -2000 500)\n"
           "                BRAN /AJ/B2  PSPE /A1  HPOS (0 -5000 0)  HDIR (1 0 0)  HBOR 50  LHEA true\n"
           "                    VALV /AJ-V3  RLOC 1  POS (200 -5000 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    ELBO /AJ-E1  RLOC 1  POS (1000 -5000 0)  ORI (0 180 0)  ANGL 90  SPRE /A1-ELBO-50-SR"
           "  LSTU /A1-TUBE-50\n"
           "                    VALV /AJ-V4  RLOC 2  POS (1000 -4500 0)  ORI (0 0 90)  SPRE /A1-VALV-50"
           "  LSTU /A1-TUBE-50\n"
           "                    REDU /AJ-R2  RLOC 1  POS (1000 -4000 0)  ORI (0 0 90)  SPRE /A1-REDU-80X50"
           "  LSTU /A1-TUBE-80  ARRI 2  LEAV 1\n"
           "                    REDU /AJ-R3  RLOC 0  POS (1000 -3000 0)  ORI (0 0 90)  SPRE /A1-REDU-80X50"
           "  LSTU /A1-TUBE-80\n"
           "            EQUI /AJ-EQ  POS (20000 0 0)\n"
           "                BOX /AJ-BOX  POS (0 0 500)  XLEN 1000  YLEN 1000  ZLEN 1000  OBST 2\n";
}

class ComponentConstraintOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_component_constraint_pipe}}); }
};

TEST_F(ComponentConstraintOnAbc, SidesSlideAndFitWhileTheRunMovesAndIsChecked) {
    const Outcome outcome = check_on_design(component_constraint_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "held 1: arrive 19000 -2000 500 along -1 0 0, leave 19088.9 -2000 500 along 1 0 0\n"
              "slid 250 along 0 250 0: arrive 19000 -2000 500 along -1 0 0, leave 19088.9 -1750 500 along 1 0 0\n"
              "joined: arrive 19911 -2000 500 along -1 0 0, leave 20089 -1750 500 along 1 0 0; holds /AJ-R1 at "
              "19000 -2000 500, first /AJ-V1 last /AJ-V1\n"
              "Component Constraint of the reducer: bores 80 50\n"
              "unknown bore 0 0, once chosen 50; reducer kept 80 50\n"
              "plane fits alone 1010, edge 00, over 00, beside 22, along 11\n"
              "placed /AJ-R1 19000 -2000 500, /AJ-V1 20000 -2000 500, /AJ-V2 21000 -2000 500\n"
              "no slide 11: /AJ-R1 19000 -2000 500, /AJ-V1 20000 -2000 500, /AJ-V2 21000 -2000 500\n"
              "slid 100 1: /AJ-R1 19000 -1900 500, /AJ-V1 20000 -1900 500, /AJ-V2 21000 -2000 500\n"
              "(61,739) No clash-free position is found for REDU /AJ-R1\n"
              "MAP BUILD\n"
              "slid into the box 0: /AJ-R1 19000 0 500, /AJ-V1 20000 0 500, /AJ-V2 21000 -2000 500\n"
              "moved back: /AJ-R1 19000 -2000 500, /AJ-V1 20000 -2000 500, /AJ-V2 21000 -2000 500\n"
              "slides /AJ-R2 /AJ-R2 /AJ-V4 /AJ-E1 along -1 0 0; /AJ-R3 none; /AJ-V3 none; /AJ-R1 none\n"
              "--- end\n")
        << outcome.err;
    // A bore the valve cannot give is told on the debug channel each time
    // it is asked for.
    const std::string zero = "RR_ComponentConstraint::getArriveBore (): variable got 0";
    const std::size_t first = outcome.err.find(zero);
    ASSERT_NE(first, std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find(zero, first + zero.size()), std::string::npos) << outcome.err;
}

}  // namespace
}  // namespace krv::testing
