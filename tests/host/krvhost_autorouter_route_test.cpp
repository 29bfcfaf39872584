// ROUTE typed into the router sub-mode on the sample's /AR/B3, given a tail
// whose plain route runs through /AOB1: the branch gets elbows at its
// corners, every leg runs along one axis and none passes through the box,
// its length is the ends' distance along the axes plus twice the detour,
// a clash check against /AEQ1 finds nothing, and a second session reads the
// same members. Without the box the plain route stands. The head tube, the
// run from the head to the first elbow, is an obstacle like any tube.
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

// A fixture of /AR/B3: its head and tail, and the direction the tail is
// arrived at from. The weld member is taken out so that only
// the router's elbows are members.
struct Ends {
    const char* name;
    Point head;
    Point tail;
    const char* tail_direction;
    // What the trials tell of the box.
    std::vector<std::string> told;
};

void PrintTo(const Ends& ends, std::ostream* os) { *os << ends.name; }

std::string text_of(const Point& p) {
    return "(" + std::to_string(static_cast<int>(p[0])) + " " + std::to_string(static_cast<int>(p[1])) + " " +
           std::to_string(static_cast<int>(p[2])) + ")";
}

// /AR/B3 as the sample has it: from a weld at its head (0, 10500, 0),
// leaving east through /AOB1, to a tail at (2000, 11500, 0) arrived at
// from the west.
const std::string kSampleBranch =
    "BRAN /AR/B3  PSPE /A1  HPOS (0 10500 0)  HDIR (1 0 0)  HBOR 100  LHEA true  TPOS (2000 11500 0)"
    "  TDIR (-1 0 0)  TBOR 100  LTAI true  HWPT /AWP1\n"
    "                    WELD /AWP1  POS (0 10500 0)  SPRE /A1-WELD-100\n";
constexpr Point kSampleHead{0, 10500, 0};
constexpr Point kSampleTail{2000, 11500, 0};

std::vector<std::pair<std::string, std::string>> branch_with(const Ends& ends, const std::string& more = "") {
    return {{kSampleBranch,
             "BRAN /AR/B3  PSPE /A1  HPOS " + text_of(ends.head) + "  HDIR (1 0 0)  HBOR 100  LHEA true  TPOS " +
                 text_of(ends.tail) + "  TDIR " + ends.tail_direction + "  TBOR 100  LTAI true" + more + "\n"}};
}

const std::pair<std::string, std::string> kWithoutTheBox{
    "                BOX /AOB1  POS (1000 500 0)  XLEN 600  YLEN 600  ZLEN 1200\n", ""};

// The check of the branch against /AEQ1 alone.
const std::string kClashCheck = "CLASH ALL REMOVE OBSTRUCTION\nCLASH /AEQ1 OBSTRUCTION ADD\nCLASH /AR/B3 CHECK\n";

std::string clash_report_in(const std::string& out) {
    const std::size_t at = out.find("* CLASH /AR/B3 CHECK");
    return at == std::string::npos ? "<no check>" : out.substr(at, out.find("\n* ", at) - at);
}

// /AOB1 in the world: /AEQ1 at (0, 10000, 0), the box 600 by 600 by 1200
// about (1000, 500, 0) of it.
constexpr Point kBoxLow{700, 10200, -600};
constexpr Point kBoxHigh{1300, 10800, 600};
// Half the outside diameter of a 100 bore tube.
constexpr double kTubeRadius = 57.15;

const std::string kWalk =
    "/AR/B3\nFIRST MEMBER\nQ POS\nNEXT\nQ POS\nNEXT\nQ POS\nNEXT\nQ POS\nNEXT\nQ POS\nNEXT\nQ POS\nNEXT\nQ POS\n"
    "NEXT\nQ POS\n";

// The positions the walk reads, up to the step past the last member.
std::vector<Point> positions_in(const std::string& out) {
    static const std::regex pos("POS E (-?[0-9.]+)mm N (-?[0-9.]+)mm U (-?[0-9.]+)mm");
    const std::string walked = out.substr(0, out.find("No element found"));
    std::vector<Point> found;
    for (auto it = std::sregex_iterator(walked.begin(), walked.end(), pos); it != std::sregex_iterator();
         ++it) {
        found.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
    }
    return found;
}

// The centre line from the head through the corners to the tail.
double centre_line_length(const std::vector<Point>& corners) {
    double length = 0.0;
    for (std::size_t leg = 0; leg + 1 < corners.size(); ++leg) {
        for (std::size_t axis = 0; axis < 3; ++axis) length += std::abs(corners[leg + 1][axis] - corners[leg][axis]);
    }
    return length;
}

// The hand figure: the ends' distance along the axes, and twice the reach
// of the corners beyond the box the two ends span.
double expected_length(const std::vector<Point>& corners) {
    const Point& head = corners.front();
    const Point& tail = corners.back();
    double length = 0.0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const double low = std::min(head[axis], tail[axis]);
        const double high = std::max(head[axis], tail[axis]);
        double lowest = low;
        double highest = high;
        for (const Point& p : corners) {
            lowest = std::min(lowest, p[axis]);
            highest = std::max(highest, p[axis]);
        }
        length += (high - low) + 2.0 * ((low - lowest) + (highest - high));
    }
    return length;
}

int moving_axes(const Point& a, const Point& b) {
    int moving = 0;
    for (std::size_t axis = 0; axis < 3; ++axis) moving += std::abs(a[axis] - b[axis]) > 1.0 ? 1 : 0;
    return moving;
}

// Whether the tube along the leg, as the box of its centre line widened by
// the tube's radius, overlaps the box's inside.
bool leg_enters_box(const Point& a, const Point& b) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const double low = std::min(a[axis], b[axis]) - kTubeRadius;
        const double high = std::max(a[axis], b[axis]) + kTubeRadius;
        if (high <= kBoxLow[axis] || low >= kBoxHigh[axis]) return false;
    }
    return true;
}

class AutoRouterOnTheSample : public ::testing::TestWithParam<Ends> {};

// Behind the box: the head leaves east and the tail lies north of a corner
// 200 east of the head, so the corner's leave tube crosses the box. Head
// through the box: the head's leg runs east through it to the corner the
// tail's leg needs, so only the head tube meets it.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, AutoRouterOnTheSample,
    ::testing::Values(Ends{"BehindTheBox",
                           {1000, 10000, 0},
                           {1200, 11400, 0},
                           "(0 -1 0)",
                           {"BOX /AOB1 clashes with the leave side of ELBO"}},
                      Ends{"HeadThroughTheBox",
                           {0, 10500, 0},
                           {2000, 11500, 0},
                           "(-1 0 0)",
                           {"BOX /AOB1 clashes with the arrive side of ELBO"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(AutoRouterOnTheSample, RouteTakesTheBranchRoundTheBoxWithAxialLegs) {
    const Ends& ends = GetParam();
    // The head tube is given, as the sample's other branches give theirs:
    // the run from the head to the first elbow has its tube's section.
    const SampleProject project(SampleProject::password(), branch_with(ends, "  HSTU /A1-TUBE-100"));
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun first = run_on_design(
        project, "ROUTER\nRSET MESSAGES MESS\nROUTE /AR/B3\nEXIT\nSAVEWORK\n" + kWalk + kClashCheck + "FINISH\n");
    ASSERT_EQ(first.status, 0) << first.err;
    const std::vector<Point> members = positions_in(first.out);
    ASSERT_GE(members.size(), 2U) << first.out;
    EXPECT_NE(first.out.find("ELBO 1 of BRAN /AR/B3"), std::string::npos) << first.out;
    // The arrive side of an elbow is the member before with its leave tube,
    // or the branch with its head tube.
    for (const std::string& told : ends.told) EXPECT_NE(first.out.find(told), std::string::npos) << told << "\n" << first.out;
    EXPECT_NE(clash_report_in(first.out).find("**** NO CLASHES ***"), std::string::npos) << first.out;

    std::vector<Point> corners{ends.head};
    corners.insert(corners.end(), members.begin(), members.end());
    corners.push_back(ends.tail);
    for (std::size_t leg = 0; leg + 1 < corners.size(); ++leg) {
        EXPECT_LE(moving_axes(corners[leg], corners[leg + 1]), 1) << "leg " << leg << "\n" << first.out;
        EXPECT_FALSE(leg_enters_box(corners[leg], corners[leg + 1])) << "leg " << leg << "\n" << first.out;
    }
    EXPECT_NEAR(centre_line_length(corners), expected_length(corners), 0.5) << first.out;

    const HostRun second = run_on_design(project, kWalk + "FINISH\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(positions_in(second.out), members) << second.out;
}

// Without the box the first corner pattern is clear: two elbows, one at
// each end's leg, and the centre line is the ends' distance along the axes.
TEST(AutoRouterWithoutTheBox, TheBranchTakesItsPlainRoute) {
    const Ends ends{"Plain", {0, 10000, 0}, {2000, 11000, 0}, "(-1 0 0)", {}};
    std::vector<std::pair<std::string, std::string>> edits = branch_with(ends);
    edits.push_back(kWithoutTheBox);
    const SampleProject project(SampleProject::password(), edits);
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun run =
        run_on_design(project, "ROUTER\nRSET MESSAGES MESS\nROUTE /AR/B3\nEXIT\n" + kWalk + kClashCheck + "FINISH\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Point> members = positions_in(run.out);
    ASSERT_EQ(members.size(), 2U) << run.out;
    EXPECT_EQ(run.out.find("clashes with"), std::string::npos) << run.out;
    std::vector<Point> corners{ends.head};
    corners.insert(corners.end(), members.begin(), members.end());
    corners.push_back(ends.tail);
    for (std::size_t leg = 0; leg + 1 < corners.size(); ++leg) {
        EXPECT_EQ(moving_axes(corners[leg], corners[leg + 1]), 1) << "leg " << leg << "\n" << run.out;
    }
    EXPECT_NEAR(centre_line_length(corners), 3000.0, 0.5) << run.out;
    EXPECT_NE(clash_report_in(run.out).find("**** NO CLASHES ***"), std::string::npos) << run.out;
}

// A branch without members whose head tube runs through the box: the
// branch's check reports the tube against the box.
TEST(ClashOfTheHeadTube, ABranchWhoseHeadTubePassesThroughTheBoxClashes) {
    const Ends ends{"Straight", {0, 10500, 0}, {2000, 10500, 0}, "(-1 0 0)", {}};
    const SampleProject project(SampleProject::password(), branch_with(ends, "  HSTU /A1-TUBE-100"));
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun run = run_on_design(project, kClashCheck + "QUERY CLASH NUMBER 1 TYPE CLASHER CLASHEE\nFINISH\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(clash_report_in(run.out).find("HH       head tube with BOX /AOB1 of EQUI /AEQ1"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Type: HH CLASH\nClasher: /AR/B3 (tube)\nClashee: /AOB1\n"), std::string::npos) << run.out;
}

// The sample's own /AR/B3, routed as shipped: the weld its head work point
// names stays at the head, and the elbows take the route round /AOB1. The
// box is narrower than the ends lie apart, so the route round it stays
// within the span of the ends and the detour beyond it is none.
std::vector<Point> corners_of_sample_route(const std::vector<Point>& members) {
    std::vector<Point> corners{kSampleHead};
    corners.insert(corners.end(), members.begin(), members.end());
    corners.push_back(kSampleTail);
    return corners;
}

const std::string kRoute = "ROUTER\nRSET MESSAGES MESS\nROUTE /AR/B3\nEXIT\n";

TEST(AutoRouterOnTheFreshSample, RouteGoesRoundTheBoxAndASecondSessionReadsIt) {
    const SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun first = run_on_design(project, kRoute + "SAVEWORK\n" + kWalk + kClashCheck + "FINISH\n");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out.find("is not an attribute"), std::string::npos) << first.out;
    const std::vector<Point> members = positions_in(first.out);
    // The weld and at least two elbows.
    ASSERT_GE(members.size(), 3U) << first.out;
    EXPECT_EQ(members.front(), kSampleHead) << first.out;
    EXPECT_NE(clash_report_in(first.out).find("**** NO CLASHES ***"), std::string::npos) << first.out;

    const std::vector<Point> corners = corners_of_sample_route(members);
    double detour = 0.0;
    for (std::size_t leg = 0; leg + 1 < corners.size(); ++leg) {
        EXPECT_LE(moving_axes(corners[leg], corners[leg + 1]), 1) << "leg " << leg << "\n" << first.out;
        EXPECT_FALSE(leg_enters_box(corners[leg], corners[leg + 1])) << "leg " << leg << "\n" << first.out;
    }
    // The detour by hand: how far the corners reach beyond the span of the
    // ends (north of 11500, south of 10500, west of 0, east of 2000, up or
    // down from 0), each reach run out and back.
    for (const Point& p : corners) {
        detour = std::max({detour, p[1] - 11500.0, 10500.0 - p[1], -p[0], p[0] - 2000.0, std::abs(p[2])});
    }
    // The head's leg east meets the box, so the first corner pattern is
    // refused; the route then turns north before the box.
    EXPECT_NE(first.out.find("BOX /AOB1 clashes with the arrive side of ELBO"), std::string::npos) << first.out;
    EXPECT_NEAR(centre_line_length(corners), expected_length(corners), 0.5) << first.out;
    EXPECT_NEAR(centre_line_length(corners), 3000.0 + 2.0 * detour, 0.5) << first.out;

    const HostRun second = run_on_design(project, kWalk + "FINISH\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(positions_in(second.out), members) << second.out;
}

// Without the box the first corner pattern of level 1 is clear: the progress
// lines of router debug bit 10 (trace flag 21) show one candidate and no
// level-2 or level-3 route.
TEST(AutoRouterOnTheFreshSample, WithoutTheBoxTwoElbowsOnTheFirstTrial) {
    const SampleProject project(SampleProject::password(), {kWithoutTheBox});
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun run = run_on_design(project, "$T21/+10\n" + kRoute + kWalk + kClashCheck + "FINISH\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Point> members = positions_in(run.out);
    ASSERT_EQ(members.size(), 3U) << run.out;
    EXPECT_EQ(run.out.find("clashes with"), std::string::npos) << run.out;
    const std::vector<Point> corners = corners_of_sample_route(members);
    for (std::size_t leg = 1; leg + 1 < corners.size(); ++leg) {
        EXPECT_EQ(moving_axes(corners[leg], corners[leg + 1]), 1) << "leg " << leg << "\n" << run.out;
    }
    EXPECT_NEAR(centre_line_length(corners), 3000.0, 0.5) << run.out;
    EXPECT_NE(clash_report_in(run.out).find("**** NO CLASHES ***"), std::string::npos) << run.out;
    // Each candidate's points are shown once they are cleared of repeated
    // and collinear ones; the level-2 cases and level-3 boxes say their
    // names.
    const std::string progress = run.out + run.err;
    const std::string candidate = "point_array after removing identical and/or linear points:";
    std::size_t candidates = 0;
    for (std::size_t at = progress.find(candidate); at != std::string::npos; at = progress.find(candidate, at + 1)) {
        ++candidates;
    }
    EXPECT_EQ(candidates, 1U) << progress;
    EXPECT_EQ(progress.find("level2case"), std::string::npos) << progress;
    EXPECT_EQ(progress.find("getLevel3Route"), std::string::npos) << progress;
}

// A point constraint typed after the weld: the route passes through it.
TEST(AutoRouterOnTheFreshSample, RoutePassesThroughAPointConstraint) {
    const SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun run = run_on_design(
        project, "/AR/B3\nROUTER\nRCONSTRAINT POINT E 1000 N 11200 U 0 DIRECTION W DIRECTION E AFTER /AWP1\n"
                 "RSET MESSAGES MESS\nROUTE /AR/B3\nEXIT\n" + kWalk + "FINISH\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Point> corners = corners_of_sample_route(positions_in(run.out));
    ASSERT_GE(corners.size(), 5U) << run.out;
    constexpr Point kThrough{1000, 11200, 0};
    bool through = false;
    for (std::size_t leg = 0; leg + 1 < corners.size(); ++leg) {
        const Point& a = corners[leg];
        const Point& b = corners[leg + 1];
        EXPECT_LE(moving_axes(a, b), 1) << "leg " << leg << "\n" << run.out;
        bool inside = true;
        for (std::size_t axis = 0; axis < 3; ++axis) {
            inside = inside && kThrough[axis] >= std::min(a[axis], b[axis]) - 1.0 &&
                     kThrough[axis] <= std::max(a[axis], b[axis]) + 1.0;
        }
        through = through || inside;
    }
    EXPECT_TRUE(through) << run.out;
}

// A branch that names no head tube gets one chosen by ROUTE from its
// specification, and that tube, through the box, is what the trials go
// round.
TEST(AutoRouterHeadTube, RouteChoosesTheHeadTubeOfABranchWithoutOne) {
    const Ends ends{"HeadThroughTheBox", {0, 10500, 0}, {2000, 11500, 0}, "(-1 0 0)", {}};
    const SampleProject project(SampleProject::password(), branch_with(ends));
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun run = run_on_design(project, "/AR/B3\nQ HSTU\n" + kRoute + "/AR/B3\nQ HSTU\n" + kWalk +
                                                   kClashCheck + "FINISH\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("(42,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("HSTU /A1-TUBE-100"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("BOX /AOB1 clashes with the arrive side of ELBO"), std::string::npos) << run.out;
    EXPECT_NE(clash_report_in(run.out).find("**** NO CLASHES ***"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace krv::testing
