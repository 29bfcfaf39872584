// ROUTE typed into the router sub-mode on the sample's /AR/B3, given a tail
// whose one-corner route runs through /AOB1: the branch gets elbows at its
// corners, every leg runs along one axis and none passes through the box,
// and a second session reads the same members.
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
};

std::string text_of(const Point& p) {
    return "(" + std::to_string(static_cast<int>(p[0])) + " " + std::to_string(static_cast<int>(p[1])) + " " +
           std::to_string(static_cast<int>(p[2])) + ")";
}

std::vector<std::pair<std::string, std::string>> branch_with(const Ends& ends) {
    return {{"BRAN /AR/B3  PSPE /A1  HPOS (1000 10000 0)  HDIR (1 0 0)  HBOR 100  LHEA true  HWPT /AWP1\n"
             "                    WELD /AWP1  POS (1500 10000 0)  SPRE /A1-WELD-100\n",
             "BRAN /AR/B3  PSPE /A1  HPOS " + text_of(ends.head) + "  HDIR (1 0 0)  HBOR 100  LHEA true  TPOS " +
                 text_of(ends.tail) + "  TDIR " + ends.tail_direction + "  TBOR 100  LTAI true\n"}};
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
// 200 east of the head, so the corner's leave tube crosses the box.
INSTANTIATE_TEST_SUITE_P(Fixtures, AutoRouterOnTheSample,
                         ::testing::Values(Ends{"BehindTheBox", {1000, 10000, 0}, {1200, 11400, 0}, "(0 -1 0)"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(AutoRouterOnTheSample, RouteTakesTheBranchRoundTheBoxWithAxialLegs) {
    const Ends& ends = GetParam();
    const SampleProject project(SampleProject::password(), branch_with(ends));
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun first = run_on_design(
        project, "ROUTER\nRSET MESSAGES MESS\nROUTE /AR/B3\nEXIT\nSAVEWORK\n" + kWalk + "FINISH\n");
    ASSERT_EQ(first.status, 0) << first.err;
    const std::vector<Point> members = positions_in(first.out);
    ASSERT_GE(members.size(), 2U) << first.out;
    EXPECT_NE(first.out.find("ELBO 1 of BRAN /AR/B3"), std::string::npos) << first.out;
    // The trials met the box on both sides of their elbows: the arrive side
    // is the member before with its leave tube.
    EXPECT_NE(first.out.find("BOX /AOB1 clashes with the leave side of ELBO"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("BOX /AOB1 clashes with the arrive side of ELBO"), std::string::npos) << first.out;

    std::vector<Point> corners{ends.head};
    corners.insert(corners.end(), members.begin(), members.end());
    corners.push_back(ends.tail);
    for (std::size_t leg = 0; leg + 1 < corners.size(); ++leg) {
        EXPECT_LE(moving_axes(corners[leg], corners[leg + 1]), 1) << "leg " << leg << "\n" << first.out;
        EXPECT_FALSE(leg_enters_box(corners[leg], corners[leg + 1])) << "leg " << leg << "\n" << first.out;
    }

    const HostRun second = run_on_design(project, kWalk + "FINISH\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(positions_in(second.out), members) << second.out;
}

}  // namespace
}  // namespace krv::testing
