// ROUTE typed into the router sub-mode on the sample's /AR/B3, given a tail
// whose plain route runs through /AOB1: the branch gets elbows at its
// corners, every leg runs along one axis and none passes through the box,
// its length is the ends' distance along the axes plus twice the detour,
// a clash check against /AEQ1 finds nothing, and a second session reads the
// same members. Without the box the plain route stands. The head tube, the
// run from the head to the first elbow, is an obstacle like any tube.
#include <gtest/gtest.h>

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

std::vector<std::pair<std::string, std::string>> branch_with(const Ends& ends, const std::string& more = "") {
    return {{"BRAN /AR/B3  PSPE /A1  HPOS (1000 10000 0)  HDIR (1 0 0)  HBOR 100  LHEA true  HWPT /AWP1\n"
             "                    WELD /AWP1  POS (1500 10000 0)  SPRE /A1-WELD-100\n",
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
    "/AR/B3\nFIRST MEMBER\nQ POS\nNEXT\nQ POS\nNEXT\nQ POS\nNEXT\nQ POS\nNEXT\nQ POS\nNEXT\nQ POS\n";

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

}  // namespace
}  // namespace krv::testing
