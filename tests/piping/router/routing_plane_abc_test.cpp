// Routing planes and pipe racks on the sample: a plane's frame, corners and
// settings, in a plain and a turned owner; and a rack's choice of its
// entry, travel and exit planes by elevation, on the sample's /RACKG1 and
// on racks of a site of their own. Each check prints a line; the test
// compares them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autorouter_site.h"
#include "database/access/family_registration.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/sysdblib/database_modes.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/rack_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/router/objects/component_factories.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/router/router_module_state.h"
#include "project_commands_fixture.h"
#include "route_lines.h"
#include "rule_words.h"

namespace krv::testing {
namespace {

// Planes below an unturned equipment at the origin and below one turned a
// quarter about U and moved 10000 east; racks of planes at the elevations
// their names give, for branches that come down from U 6000 to U 3000 or
// go up the other way.
std::string rp_with_plane_site(const std::string& model) {
    // Two valves of /P2, whose rules measure flanges, of bores 100 and 80.
    std::string edited = model;
    const std::size_t rules = edited.find("            RLST /P2-RULES\n");
    if (rules != std::string::npos)
        edited.insert(rules,
                      "                BRAN /P2/B9  PSPE /A1  HPOS (0 9000 0)  HDIR (1 0 0)  HBOR 100"
                      "  TPOS (3000 9000 0)  TDIR (-1 0 0)  TBOR 80\n"
                      "                    VALV /P2-V100  POS (1000 9000 0)  SPRE /A1-VALV-100  LSTU /A1-TUBE-100\n"
                      "                    VALV /P2-V80  POS (2000 9000 0)  SPRE /A1-VALV-80  LSTU /A1-TUBE-80\n");
    return edited +
           "    SITE /PLANESITE\n"
           "        ZONE /PLZ\n"
           "            EQUI /PLE\n"
           "                RPLA /PL-T  POS (1000 2000 3000)  XLEN 4000  YLEN 600\n"
           "                RPLA /PL-P  POS (1000 2000 3000)  XLEN 4000  YLEN 600  PURP \"PREX\"\n"
           "                RPLA /PL-ABOV  PLPP \"ABOV\"  PLWW \"FF\"  PLPM \"WEIG\"\n"
           "                RPLA /PL-BELO  PLPP \"BELO\"  PLWW \"WF\"  PLPM \"NEAR\"\n"
           "                RPLA /PL-ODD  PLPP \"ODD\"  PLWW \"ODD\"  PLPM \"ODD\"\n"
           "            EQUI /PLE-TURNED  POS (10000 0 0)  ORI (0 0 90)\n"
           "                RPLA /PL-R  POS (1000 0 0)  XLEN 2000  YLEN 400\n"
           "            EQUI /RKE\n"
           "                RPLG /RK-HIGH\n"
           "                    RPLA /RK-HIGH-5800  POS (0 0 5800)  PURP \"PREX\"\n"
           "                    RPLA /RK-HIGH-5000  POS (0 0 5000)\n"
           "                    RPLA /RK-HIGH-5400  POS (0 0 5400)  PURP \"PREX\"\n"
           "                    RPLA /RK-HIGH-4200  POS (0 0 4200)  PURP \"PREX\"\n"
           "                RPLG /RK-ABOVE\n"
           "                    RPLA /RK-ABOVE-5000  POS (0 0 5000)\n"
           "                    RPLA /RK-ABOVE-5800  POS (0 0 5800)  PURP \"PREX\"\n"
           "                    RPLA /RK-ABOVE-5400  POS (0 0 5400)  PURP \"PREX\"\n"
           "                RPLG /RK-LEVEL\n"
           "                    RPLA /RK-LEVEL-5800  POS (0 0 5800)  PURP \"PREX\"\n"
           "                    RPLA /RK-LEVEL-5000  POS (0 0 5000)\n"
           "                    RPLA /RK-LEVEL-AT-5000  POS (0 0 5000)  PURP \"PREX\"\n"
           "                RPLG /RK-TWO\n"
           "                    RPLA /RK-TWO-2000  POS (0 0 2000)\n"
           "                    RPLA /RK-TWO-5000  POS (0 0 5000)\n"
           "                    RPLA /RK-TWO-5800  POS (0 0 5800)  PURP \"PREX\"\n"
           "                    RPLA /RK-TWO-4200  POS (0 0 4200)  PURP \"PREX\"\n"
           "                RPLG /RK-TRAVEL\n"
           "                    RPLA /RK-TRAVEL-2000  POS (0 0 2000)\n"
           "                    RPLA /RK-TRAVEL-5000  POS (0 0 5000)\n"
           "                RPLG /RK-GONE\n"
           "            PIPE /RKP\n"
           "                BRAN /RKP/UP  HPOS (0 0 3000)  HDIR (0 0 1)  HBOR 100  TPOS (1000 0 6000)  TDIR (0 0 -1)"
           "  TBOR 100\n"
           "                BRAN /RKP/DOWN  HPOS (0 0 6000)  HDIR (0 0 -1)  HBOR 100  TPOS (1000 0 3000)"
           "  TDIR (0 0 1)  TBOR 100\n";
}

std::string rp_plane_frame(const char* name) {
    const RR_RoutingPlane plane(named(name));
    return std::string(name) + " travel " + xyz(plane.getTravelDirectionWrtWorld()) + " perpendicular " +
           xyz(plane.getPerpDirWrtWorld()) + " start " + xyz(plane.getStartPositionWrtWorld()) + " end " +
           xyz(plane.getEndPositionWrtWorld()) + " travel plane " + std::to_string(plane.isTravelPlane());
}

std::string rp_code_name(int code) {
    using namespace routing_plane_codes;
    if (code == kPipesAbove) return "ABOV";
    if (code == kPipesBelow) return "BELO";
    if (code == kFlangeOtherOnly) return "FF";
    if (code == kFlangeDifference) return "WF";
    if (code == kFlangeNone) return "WW";
    if (code == kWeightedPacking) return "WEIG";
    if (code == kDefaultPacking) return "NEAR";
    return std::to_string(code);
}

int rp_plane_checks() {
    put_line("--- checks");
    KRVPPG();
    put_line(rp_plane_frame("/PL-T"));
    put_line(rp_plane_frame("/PL-P"));
    put_line(rp_plane_frame("/PL-R"));
    // A pipe has no ORI: every direction and corner is empty, said only
    // while debugging.
    put_line(rp_plane_frame("/RKP"));
    for (const char* name : {"/PL-T", "/PL-ABOV", "/PL-BELO", "/PL-ODD"}) {
        const RR_RoutingPlane plane(named(name));
        put_line(std::string(name) + " placement " + rp_code_name(plane.getPipePlacement()) + " flanges " +
                 rp_code_name(plane.getFlangeAllowanceMode()) + " packing " + rp_code_name(plane.getPackingMethod()));
    }
    put_line("--- end");
    return 0;
}

// /RR1 of the sample measures the trial flange after /P2-V1 as 45 wide: the
// allowance a valve of another pipe claims beside the own component, by
// the flange mode; an element outside a branch claims nothing.
int rp_spacing_checks() {
    KRVPPG();
    SWOVWR();
    db_clear_error();
    put_rule_purpose("/RR1", "FLWD");
    put_rule_words("/RR1", "RRSEL", compiled_selection("ALL FLAN"));
    put_rule_words("/RR1", "RRACT", compiled_expression("(45)"));
    const RuleWords by_bore = compiled_expression("(ABOR * 1.5)");
    type_command_line("/P2-V1");
    RTSHIE(1);
    put_line("--- checks");
    struct Case {
        const char* plane;
        const char* own;
        const char* other;
    };
    for (const Case& c : {Case{"/PL-ABOV", "", "/P2-V1"}, Case{"/PL-BELO", "", "/P2-V1"},
                          Case{"/PL-BELO", "/P2-V1", "/P2-V1"}, Case{"/PL-T", "", "/P2-V1"},
                          Case{"/PL-ABOV", "", "/PL-T"}}) {
        const RR_RoutingPlane plane(named(c.plane));
        const DB_Element own = *c.own == '\0' ? DB_Element() : named(c.own);
        put_line(std::string(c.plane) + " own " + (*c.own == '\0' ? "none" : c.own) + " other " + c.other + ": " +
                 rounded(static_cast<float>(plane.getSpacingAllowance(own, named(c.other)))));
    }
    // Flanges 150 and 120 wide: the difference counts only where the other
    // pipe's flange is the wider.
    put_rule_words("/RR1", "RRACT", by_bore);
    const RR_RoutingPlane difference(named("/PL-BELO"));
    put_line("by bore: own 150 other 120 " +
             rounded(static_cast<float>(difference.getSpacingAllowance(named("/P2-V100"), named("/P2-V80")))) +
             ", own 120 other 150 " +
             rounded(static_cast<float>(difference.getSpacingAllowance(named("/P2-V80"), named("/P2-V100")))));
    put_line("--- end");
    return 0;
}

std::string rp_plane_name(RR_RouteConstraint& constraint) {
    auto& plane = static_cast<RR_PlaneConstraint&>(constraint);
    std::string kind = plane.isEntryPlane() ? "entry" : plane.isExitPlane() ? "exit" : plane.isTravelPlane() ? "travel"
                                                                                                           : "plane";
    return kind + " " + plane.getRoutingPlane()->element()->asPrintString();
}

// The rack's planes for the branch, in the order the expansion lists them.
std::string rp_expanded(const char* rack, const char* branch_name) {
    RR_Branch branch(named(branch_name));
    RR_RackConstraint constraint(RRconstructRoutingPlaneGroupForRouter(named(rack)), nullptr, nullptr, 3, branch,
                                 false);
    std::string text;
    std::string line = std::string(branch_name) + " on " + constraint.getDescription(text) + ":";
    const std::vector<std::unique_ptr<RR_RouteConstraint>> planes = constraint.createPlaneConstraints();
    if (planes.empty()) line += " none";
    for (const auto& plane : planes) line += " " + rp_plane_name(*plane);
    return line + (constraint.getGroup() == nullptr ? "; released" : "; kept");
}

int rp_rack_checks() {
    put_line("--- checks");
    KRVPPG();
    // The sample's rack for its own pipe, then both ways through it.
    put_line(rp_expanded("/RACKG1", "/RACKR/B1"));
    put_line(rp_expanded("/RACKG1", "/RKP/UP"));
    // The lowest of two planes above; a plane level with the travel plane
    // counts as below; with planes above alone, entry and exit are one.
    put_line(rp_expanded("/RK-HIGH", "/RKP/DOWN"));
    put_line(rp_expanded("/RK-LEVEL", "/RKP/DOWN"));
    put_line(rp_expanded("/RK-LEVEL", "/RKP/UP"));
    put_line(rp_expanded("/RK-ABOVE", "/RKP/DOWN"));
    // The rule offers the first travel plane; the one between the ends is taken.
    put_line(rp_expanded("/RK-TWO", "/RKP/UP"));
    // No entry or exit plane at all: the rule refuses.
    put_line(rp_expanded("/RK-TRAVEL", "/RKP/DOWN"));
    {
        // A group deleted since the constraint was read: the rule answers
        // no planes to take as they are, and the expansion says what is missing.
        const DB_Element gone = named("/RK-GONE");
        RR_Branch branch(named("/RKP/DOWN"));
        RR_RackConstraint constraint(RRconstructRoutingPlaneGroupForRouter(gone), nullptr, nullptr, 1, branch, false);
        put_line("group " + gone->ref().asPrintString());
        type_command_line("/RK-GONE");
        type_command_line("DELETE RPLG");
        const auto planes = constraint.createPlaneConstraints();
        put_line("deleted group: " + std::to_string(planes.size()) + " planes, group " +
                 (constraint.getGroup() == nullptr ? "released" : "kept"));
    }
    put_line("--- end");
    return 0;
}

class RoutingPlanesOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", rp_with_plane_site}}); }
};

TEST_F(RoutingPlanesOnAbc, APlaneGivesItsFrameCornersAndSettingsInWorldCoordinates) {
    const Outcome outcome = check_on_design(rp_plane_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/PL-T travel 1 0 0 perpendicular 0 0 1 start 3000 2300 3000 end -1000 1700 3000 travel plane 1\n"
              "/PL-P travel 0 1 0 perpendicular 0 0 1 start 3000 2300 3000 end -1000 1700 3000 travel plane 0\n"
              // Local (2000 200 0) and (0 -200 0), turned a quarter and moved east.
              "/PL-R travel 0 1 0 perpendicular 0 0 1 start 9800 2000 0 end 10200 0 0 travel plane 1\n"
              "/RKP travel 0 0 0 perpendicular 0 0 0 start 0 0 0 end 0 0 0 travel plane 1\n"
              "/PL-T placement 0 flanges WW packing NEAR\n"
              "/PL-ABOV placement ABOV flanges FF packing WEIG\n"
              "/PL-BELO placement BELO flanges WF packing NEAR\n"
              "/PL-ODD placement " + std::to_string(name_code("ODD")) + " flanges WW packing NEAR\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(RoutingPlanesOnAbc, AnotherPipesComponentClaimsItsFlangeByTheFlangeMode) {
    const Outcome outcome = check_on_design(rp_spacing_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/PL-ABOV own none other /P2-V1: 45\n"
              // The difference: the other's width beyond the own one's.
              "/PL-BELO own none other /P2-V1: 45\n"
              "/PL-BELO own /P2-V1 other /P2-V1: 0\n"
              "/PL-T own none other /P2-V1: 0\n"
              "/PL-ABOV own none other /PL-T: 0\n"
              "by bore: own 150 other 120 0, own 120 other 150 30\n"
              "--- end\n")
        << outcome.err;
}

// The checks with the deleted group's reference, which moves with the
// sample's element count, shown as <group>.
std::string rp_with_group_shown(std::string checks) {
    const std::size_t at = checks.find("group =");
    if (at == std::string::npos) return checks;
    const std::size_t end = checks.find('\n', at);
    const std::string reference = checks.substr(at + 6, end - at - 6);
    checks.erase(at, end + 1 - at);
    for (std::size_t found; (found = checks.find(reference)) != std::string::npos;)
        checks.replace(found, reference.size(), "<group>");
    return checks;
}

TEST_F(RoutingPlanesOnAbc, ARackChoosesItsEntryTravelAndExitPlanesByElevation) {
    const Outcome outcome = check_on_design(rp_rack_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(rp_with_group_shown(checks_of(outcome.out)),
              "--- checks\n"
              "/RACKR/B1 on rack 3 /RACKG1: entry /RACKG1-ENTR travel /RACKG1-TRAV exit /RACKG1-EXIT; released\n"
              "/RKP/UP on rack 3 /RACKG1: entry /RACKG1-EXIT travel /RACKG1-TRAV exit /RACKG1-ENTR; released\n"
              "/RKP/DOWN on rack 3 /RK-HIGH: entry /RK-HIGH-5400 travel /RK-HIGH-5000 exit /RK-HIGH-4200;"
              " released\n"
              "/RKP/DOWN on rack 3 /RK-LEVEL: entry /RK-LEVEL-5800 travel /RK-LEVEL-5000 exit /RK-LEVEL-AT-5000;"
              " released\n"
              "/RKP/UP on rack 3 /RK-LEVEL: entry /RK-LEVEL-AT-5000 travel /RK-LEVEL-5000 exit /RK-LEVEL-5800;"
              " released\n"
              "/RKP/DOWN on rack 3 /RK-ABOVE: entry /RK-ABOVE-5400 travel /RK-ABOVE-5000 exit /RK-ABOVE-5400;"
              " released\n"
              "/RKP/UP on rack 3 /RK-TWO: entry /RK-TWO-4200 travel /RK-TWO-5000 exit /RK-TWO-5800; released\n"
              "/RKP/DOWN on rack 3 /RK-TRAVEL: none; released\n"
              "/RK-GONE\n"
              "/RKE\n"
              "(61,777) <group> is a routing plane that has been deleted, or a pipe rack without a travel, entry or"
              " exit plane\n"
              "DELETE RPLG\n"
              "deleted group: 0 planes, group released\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
