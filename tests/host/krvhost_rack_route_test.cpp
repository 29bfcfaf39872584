// ROUTE typed into the router sub-mode on the sample's rack pipe /RACKR,
// whose three DN100 branches come down south of the rack /RACKG1 and end
// below it to the north, each constrained to the rack: ROUTE prints no
// error, every leg runs along an axis, and every branch enters by the
// rack's entry plane at U 5800, runs east along the travel plane at U 5000
// in a lane of its own, and leaves by the exit plane at U 4200. The
// lanes are spaced by the pipes' outside diameter and the pipe gap, on the
// gap unit's grid from the plane's edge: the first pipe on the empty plane
// lies on its lane base, the plane's edge. A second session reads the same.
// A valve the rack spans is placed on the travel leg.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

using Point = std::array<double, 3>;

struct Branch {
    const char* name;
    Point head;
    Point tail;
};

// As the sample has them, in world co-ordinates.
const std::array<Branch, 3> kBranches{{
    {"/RACKR/B1", {-2500, 28500, 6000}, {1500, 30800, 3000}},
    {"/RACKR/B2", {-2000, 28500, 6000}, {2000, 30800, 3000}},
    {"/RACKR/B3", {-1500, 28500, 6000}, {2500, 30800, 3000}},
}};

// The rack's planes: levels, and the travel plane's south edge.
constexpr double kEntryLevel = 5800;
constexpr double kTravelLevel = 5000;
constexpr double kExitLevel = 4200;
constexpr double kTravelSouthEdge = 29500;
// A DN100 tube's outside diameter; the settings the session types.
constexpr double kOutsideDiameter = 114.3;
constexpr double kPipeGap = 25;
constexpr double kGapUnit = 50;
const std::string kSettings = "RSET MESSAGES MESS\nRSET ROUNDING 50\nRSET SPACING 25\n";

std::string walk_of(const Branch& branch) {
    std::string lines = std::string(branch.name) + "\nFIRST MEMBER\nQ POS\n";
    for (int i = 0; i < 16; ++i) lines += "NEXT\nQ POS\n";
    return lines;
}

std::string walks() {
    std::string lines;
    for (const Branch& branch : kBranches) lines += walk_of(branch);
    return lines;
}

// The member positions the walk of the branch reads, up to the step past
// its last member.
std::vector<Point> rack_members_in(const std::string& out, const Branch& branch) {
    static const std::regex pos("POS E (-?[0-9.]+)mm N (-?[0-9.]+)mm U (-?[0-9.]+)mm|"
                                "POS W (-?[0-9.]+)mm N (-?[0-9.]+)mm U (-?[0-9.]+)mm");
    const std::string marker = std::string("* ") + branch.name + "\n";
    const std::size_t at = out.find(marker);
    if (at == std::string::npos) return {};
    std::string walked = out.substr(at + marker.size());
    walked = walked.substr(0, walked.find("No element found"));
    std::vector<Point> found;
    for (auto it = std::sregex_iterator(walked.begin(), walked.end(), pos); it != std::sregex_iterator(); ++it) {
        const bool west = (*it)[4].matched;
        const int first = west ? 4 : 1;
        const double x = std::stod((*it)[first]);
        found.push_back({west ? -x : x, std::stod((*it)[first + 1]), std::stod((*it)[first + 2])});
    }
    return found;
}

// Head, the members' positions and tail.
std::vector<Point> corners_of(const std::vector<Point>& members, const Branch& branch) {
    std::vector<Point> corners{branch.head};
    corners.insert(corners.end(), members.begin(), members.end());
    corners.push_back(branch.tail);
    return corners;
}

bool near(double a, double b) { return std::abs(a - b) < 0.5; }

// The first leg at the level that runs along the axis, from corner index
// from on; -1 when there is none.
int leg_along(const std::vector<Point>& corners, std::size_t axis, double level, std::size_t from = 0) {
    for (std::size_t leg = from; leg + 1 < corners.size(); ++leg) {
        const Point& a = corners[leg];
        const Point& b = corners[leg + 1];
        bool along = !near(a[axis], b[axis]) && near(a[2], level) && near(b[2], level);
        for (std::size_t other = 0; other < 2; ++other)
            if (other != axis) along = along && near(a[other], b[other]);
        if (along) return static_cast<int>(leg);
    }
    return -1;
}

// The legs between corners that are not parallel to an axis.
std::vector<std::size_t> off_axis_legs(const std::vector<Point>& corners) {
    std::vector<std::size_t> legs;
    for (std::size_t leg = 0; leg + 1 < corners.size(); ++leg) {
        int changed = 0;
        for (std::size_t axis = 0; axis < 3; ++axis)
            if (!near(corners[leg][axis], corners[leg + 1][axis])) ++changed;
        if (changed > 1) legs.push_back(leg);
    }
    return legs;
}

// The lines the command printed that tell of a connection or a route that
// could not be made: the connection operations' refusals (7, n), and the
// router's 734 (no connection components), 750 and 817 (space too
// constricted).
std::vector<std::string> route_errors(const std::string& out, const std::string& command) {
    static const std::regex error(R"(^\((7,[0-9]+|[0-9]+,(734|750|817))\).*)");
    const std::string typed = "* " + command + "\n";
    const std::size_t at = out.find(typed);
    if (at == std::string::npos) return {"<" + command + " not typed>"};
    const std::size_t from = at + typed.size();
    const std::string printed = out.substr(from, out.find("\n* ", from) - from);
    std::vector<std::string> found;
    const std::regex line_end("\n");
    for (auto it = std::sregex_token_iterator(printed.begin(), printed.end(), line_end, -1);
         it != std::sregex_token_iterator(); ++it)
        if (std::regex_match(it->str(), error)) found.push_back(it->str());
    return found;
}

std::string corners_text(const std::vector<Point>& corners) {
    std::string text;
    for (const Point& p : corners)
        text += "(" + std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]) + ") ";
    return text;
}

TEST(RackRouteOnTheSample, TheBranchesRunSideBySideInLanesOfTheTravelPlane) {
    const SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun first =
        run_on_design(project, "ROUTER\n" + kSettings + "ROUTE /RACKR\nEXIT\nSAVEWORK\n" + walks() + "FINISH\n");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(route_errors(first.out, "ROUTE /RACKR"), std::vector<std::string>{}) << first.out;

    std::vector<double> lanes;
    for (const Branch& branch : kBranches) {
        const std::vector<Point> corners = corners_of(rack_members_in(first.out, branch), branch);
        SCOPED_TRACE(std::string(branch.name) + ": " + corners_text(corners));
        EXPECT_EQ(off_axis_legs(corners), std::vector<std::size_t>{});
        // The pipes lie centred on the plane surfaces: along north on the
        // entry plane, east on the travel plane, north on the exit plane.
        const int entry = leg_along(corners, 1, kEntryLevel);
        const int travel = leg_along(corners, 0, kTravelLevel);
        ASSERT_GE(travel, 0) << first.out;
        EXPECT_GE(entry, 0);
        EXPECT_LT(entry, travel);
        EXPECT_GT(leg_along(corners, 1, kExitLevel, static_cast<std::size_t>(travel) + 1), travel);
        lanes.push_back(corners[static_cast<std::size_t>(travel)][1]);
    }
    std::sort(lanes.begin(), lanes.end());
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        const double from_edge = lanes[lane] - kTravelSouthEdge;
        EXPECT_NEAR(std::remainder(from_edge, kGapUnit), 0.0, 0.5) << "lane " << lane << " at " << lanes[lane];
        if (lane > 0) {
            EXPECT_GE(lanes[lane] - lanes[lane - 1], kOutsideDiameter + kPipeGap - 0.5) << "lane " << lane;
        }
    }

    const HostRun second = run_on_design(project, walks() + "FINISH\n");
    ASSERT_EQ(second.status, 0) << second.err;
    for (const Branch& branch : kBranches)
        EXPECT_EQ(rack_members_in(second.out, branch), rack_members_in(first.out, branch)) << branch.name;
}

// A valve the user put on /RACKR/B1 without a place, the rack constraint
// typed to span it: the valve moves from the rack to its travel plane and
// is placed on the leg along the travel plane, between its slot bends.
TEST(RackRouteOnTheSample, AComponentOnTheRackIsPlacedOnTheTravelLeg) {
    std::vector<std::pair<std::string, std::string>> edits;
    edits.emplace_back("HSTU /A1-TUBE-100  IPLA (30 1 27 103 111 11 2 47 82 65 67 75 71 49 7 4 106 13 2 47 82 65 67 75 82 "
                       "47 66 49 9 4)\n",
                       "HSTU /A1-TUBE-100\n                    VALV /RRV1  RLOC 1  SPRE /A1-VALV-100  LSTU /A1-TUBE-100\n");
    const SampleProject project(SampleProject::password(), edits);
    ASSERT_TRUE(project.built()) << project.build_errors();
    const Branch& branch = kBranches[0];
    const HostRun run = run_on_design(project, "/RACKR/B1\nROUTER\nRCONSTRAINT PLANE /RACKG1 AFTER /RACKR/B1 LAST /RRV1\n" +
                                                   kSettings + "ROUTE /RACKR/B1\nEXIT\n" + walk_of(branch) +
                                                   "FINISH\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(route_errors(run.out, "ROUTE /RACKR/B1"), std::vector<std::string>{}) << run.out;
    const std::vector<Point> corners = corners_of(rack_members_in(run.out, branch), branch);
    EXPECT_EQ(off_axis_legs(corners), std::vector<std::size_t>{}) << corners_text(corners);
    const int travel = leg_along(corners, 0, kTravelLevel);
    ASSERT_GE(travel, 0) << run.out;
    // The leg's last point before it turns down is its slot end bend.
    auto end = static_cast<std::size_t>(travel);
    while (end + 1 < corners.size() && near(corners[end + 1][2], kTravelLevel)) ++end;
    const Point& start_bend = corners[static_cast<std::size_t>(travel)];
    const Point& end_bend = corners[end];

    static const std::regex valve("\n/RRV1\n\\* Q POS\nPOS E (-?[0-9.]+)mm N (-?[0-9.]+)mm U (-?[0-9.]+)mm");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(run.out, found, valve)) << run.out;
    const Point at{std::stod(found[1]), std::stod(found[2]), std::stod(found[3])};
    EXPECT_NEAR(at[2], kTravelLevel, 0.5) << run.out;
    EXPECT_NEAR(at[1], start_bend[1], 0.5) << run.out;
    EXPECT_GT(at[0], start_bend[0]) << run.out;
    EXPECT_LT(at[0], end_bend[0]) << run.out;
}

}  // namespace
}  // namespace krv::testing
