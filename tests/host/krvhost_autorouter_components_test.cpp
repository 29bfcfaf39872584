// ROUTE /AR in the router sub-mode on a sample whose /AR/B1 holds, after its
// head on /AN1, a free reducer, valve and tee (the tee's branch port the
// head of /AR/B2) and ends free: the members come out head first with the
// connection components the head's flanged nozzle needs, each positioned,
// every pair meeting or joined by a straight leg, the valve 300 after the
// reducer by its upstream-distance rule, /AR/B2 starting at the tee's branch
// port, and a second session reads the same.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing::autorouter_components {
namespace {

using Point = std::array<double, 3>;

const std::pair<std::string, std::string> kBranchesWithComponents{
    "                BRAN /AR/B2  PSPE /A1  HBOR 100  HREF /AR/B1\n"
    "                BRAN /AR/B1  PSPE /A1  HPOS (0 10000 1200)  HDIR (0 0 1)  HBOR 100  HCON \"FBD\"  LHEA true"
    "  HREF /AN1  TREF /AR/B2  HSTU /A1-TUBE-100\n",
    "                BRAN /AR/B2  PSPE /A1  HBOR 50  HREF /AR-T1\n"
    "                BRAN /AR/B1  PSPE /A1  HPOS (0 10000 1200)  HDIR (0 0 1)  HBOR 100  HCON \"FBD\"  LHEA true"
    "  HREF /AN1  TPOS (4000 0 1000)  TBOR 50  HSTU /A1-TUBE-100\n"
    "                    REDU /AR-R1  RLOC 1  HREL true  POSI false  ORIL false  SPRE /A1-REDU-100X50"
    "  LSTU /A1-TUBE-50\n"
    "                    VALV /AR-V1  RLOC 1  HREL true  POSI false  ORIL false  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
    "                    TEE /AR-T1  RLOC 1  HREL true  POSI false  ORIL false  SPRE /A1-TEE-50  LSTU /A1-TUBE-50"
    "  CREF /AR/B2\n"};

struct Member {
    std::string type;
    Point arrive{};
    Point leave{};
};

// Up to twelve members, each with its type and its two ends in the world.
std::string member_walk() {
    std::string walk = "/AR/B1\nFIRST MEMBER\n";
    for (int i = 0; i < 12; ++i) walk += "Q TYPE\nQ APOS WRT /*\nQ LPOS WRT /*\nNEXT\n";
    return walk;
}

// /AR's rule set takes the valves' upstream-distance rule of its own rule
// list. The rule, as the router's RULE command stores it:
//   RULE SELECT ALL VALV
//   RULE TEST (COMP (PL OF PREV REDU PDIR) OF (PA PPOS) - COMP (PL OF PREV REDU PDIR) OF (PL OF PREV REDU PPOS)
//              GE 299.5)
//   RULE ACTION (POLAR PL OF PREV REDU DIST (300 + COMP (PL OF PREV REDU PDIR) OF (ATTRIB POS)
//                - COMP (PL OF PREV REDU PDIR) OF (PA PPOS)) FROM PL OF PREV REDU)
// that is: the valve's arrive point at least 300 along the leg from the
// leave point of the reducer before it, and else its origin put where that
// arrive point lies 300 from it. A valve placed downstream is corrected by
// this rule, the one that looks back along the branch.
const std::pair<std::string, std::string> kValveDistanceRuleSet{
    "            PIPE /AR  PSPE /A1\n",
    "            PIPE /AR  PSPE /A1  RCRIT (22 20 100016 1 100009 16 100001 14 2 47 65 82 45 86 45 85 80 83 77 10 4 201)\n"};
const std::pair<std::string, std::string> kValveDistanceRule{
    "                    WELD /AWP1  POS (0 10500 0)  SPRE /A1-WELD-100\n",
    "                    WELD /AWP1  POS (0 10500 0)  SPRE /A1-WELD-100\n"
    "            RLST /AR-RULES\n"
    "                RRUL /AR-V-UPSM  RKIND \"UPSM\"  RRSEL (7 100016 1 100009 3 100007 973264)"
    "  RRTST (55 1 112 10 2 2 5 2 10 947853 6 20 892420 1701 112 4 1 20 916801 1701 1101 112 10 2 2 5 2 10 947853 6 20"
    " 892420 1701 112 10 2 2 5 2 10 947853 6 20 916801 1701 1101 803 101 6 19168 0 9 0 6 605)"
    "  RRACT (79 1 107 76 5 1 84 2 34 82 8 2 2 5 2 10 947853 6 51 1 101 6 19200 0 9 0 6 112 10 2 2 5 2 10 947853 6 20"
    " 892420 1701 106 8 545713 1 3 0 1601 1701 1101 802 112 10 2 2 5 2 10 947853 6 20 892420 1701 112 4 1 20 916801"
    " 1701 1101 803 73 82 8 2 2 5 2 10 947853 6)\n"};

const std::string kTeeBranchPort = "/AR-T1\nQ PPOS 3 WRT /*\n/AR/B2\nQ HPOS WRT /*\n";

// East, north and up from the three (letter, figure) pairs from first on.
Point signed_point(const std::smatch& m, int first) {
    Point p{};
    for (int axis = 0; axis < 3; ++axis) {
        const std::string letter = m[first + 2 * axis];
        const double figure = std::stod(m[first + 2 * axis + 1]);
        p[static_cast<std::size_t>(axis)] = letter == "W" || letter == "S" || letter == "D" ? -figure : figure;
    }
    return p;
}

std::vector<Member> members_in(const std::string& out) {
    static const std::regex type("^TYPE ([A-Z]+)$");
    static const std::regex end("^(APOS|LPOS) ([EW]) (-?[0-9.]+)mm ([NS]) (-?[0-9.]+)mm ([UD]) (-?[0-9.]+)mm$");
    std::vector<Member> members;
    std::size_t from = 0;
    const std::string walked = out.substr(0, out.find("No element found"));
    while (from < walked.size()) {
        std::size_t to = walked.find('\n', from);
        if (to == std::string::npos) to = walked.size();
        const std::string line = walked.substr(from, to - from);
        from = to + 1;
        std::smatch m;
        if (std::regex_match(line, m, type)) {
            members.push_back({m[1], {}, {}});
        } else if (!members.empty() && std::regex_match(line, m, end)) {
            const Point p = signed_point(m, 2);
            (m[1] == "APOS" ? members.back().arrive : members.back().leave) = p;
        }
    }
    return members;
}

double distance(const Point& a, const Point& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

int axes_moved(const Point& a, const Point& b) {
    int moving = 0;
    for (std::size_t axis = 0; axis < 3; ++axis) moving += std::abs(a[axis] - b[axis]) > 0.5 ? 1 : 0;
    return moving;
}

std::string types_of(const std::vector<Member>& members) {
    std::string text;
    for (const Member& m : members) text += (text.empty() ? "" : " ") + m.type;
    return text;
}

std::size_t index_of(const std::vector<Member>& members, const std::string& type) {
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].type == type) return i;
    return members.size();
}

const std::string kRouteAr = "ROUTER\nRSET MESSAGES MESS\nROUTE /AR\nEXIT\nSAVEWORK\n";

class AutoRouterComponents : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(project_.built()) << project_.build_errors();
        first_ = run_on_design(project_, kRouteAr + member_walk() + kTeeBranchPort + "FINISH\n");
        ASSERT_EQ(first_.status, 0) << first_.err;
        members_ = members_in(first_.out);
        order_ = types_of(members_);
    }

    const SampleProject project_{SampleProject::password(),
                                 {kBranchesWithComponents, kValveDistanceRuleSet, kValveDistanceRule}};
    HostRun first_;
    std::vector<Member> members_;
    std::string order_;
};

// The branch's own components keep their order, every consecutive pair
// meets or is joined by a straight leg, and the saved work reads the same.
TEST_F(AutoRouterComponents, MembersKeepTheirOrderAreJoinedAndASecondSessionReadsThem) {
    const std::size_t reducer = index_of(members_, "REDU");
    const std::size_t valve = index_of(members_, "VALV");
    const std::size_t tee = index_of(members_, "TEE");
    ASSERT_LT(reducer, valve) << order_ << "\n" << first_.out;
    ASSERT_LT(valve, tee) << order_;
    ASSERT_LT(tee, members_.size()) << order_;
    for (std::size_t i = 0; i + 1 < members_.size(); ++i) {
        const Point& leave = members_[i].leave;
        const Point& arrive = members_[i + 1].arrive;
        EXPECT_TRUE(distance(leave, arrive) < 0.5 || axes_moved(leave, arrive) == 1)
            << members_[i].type << " to " << members_[i + 1].type << "\n" << first_.out;
    }

    const HostRun second = run_on_design(project_, member_walk() + "FINISH\n");
    ASSERT_EQ(second.status, 0) << second.err;
    const std::vector<Member> again = members_in(second.out);
    ASSERT_EQ(types_of(again), order_) << second.out;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        EXPECT_LT(distance(again[i].arrive, members_[i].arrive), 0.01) << i;
        EXPECT_LT(distance(again[i].leave, members_[i].leave), 0.01) << i;
    }
}

// The head's flanged nozzle takes a gasket first, at the head, and /AR/B2
// starts at the tee's branch port.
TEST_F(AutoRouterComponents, AGasketMeetsTheHeadAndB2StartsAtTheBranchPort) {
    ASSERT_FALSE(members_.empty()) << first_.out;
    EXPECT_EQ(members_.front().type, "GASK") << order_ << "\n" << first_.out;
    EXPECT_LT(distance(members_.front().arrive, {0, 10000, 1200}), 0.5) << order_ << "\n" << first_.out;

    static const std::regex port("PPOS ([EW]) (-?[0-9.]+)mm ([NS]) (-?[0-9.]+)mm ([UD]) (-?[0-9.]+)mm");
    static const std::regex head("HPOS ([EW]) (-?[0-9.]+)mm ([NS]) (-?[0-9.]+)mm ([UD]) (-?[0-9.]+)mm");
    std::smatch port_match;
    std::smatch head_match;
    ASSERT_TRUE(std::regex_search(first_.out, port_match, port)) << first_.out;
    ASSERT_TRUE(std::regex_search(first_.out, head_match, head)) << first_.out;
    EXPECT_LT(distance(signed_point(port_match, 1), signed_point(head_match, 1)), 0.5) << first_.out;
}

// The valve, placed downstream of the reducer, keeps 300 from it by its
// upstream-distance rule, and the gasket and flange its flanged end took
// move with it: the tube lies between the reducer and the flange.
TEST_F(AutoRouterComponents, TheValveKeepsItsUpstreamDistanceFromTheReducer) {
    const std::size_t reducer = index_of(members_, "REDU");
    const std::size_t valve = index_of(members_, "VALV");
    ASSERT_LT(valve, members_.size()) << order_;
    EXPECT_NEAR(distance(members_[reducer].leave, members_[valve].arrive), 300.0, 0.5) << first_.out;
    ASSERT_EQ(valve, reducer + 3) << order_;
    EXPECT_EQ(members_[valve - 1].type, "GASK") << order_;
    EXPECT_LT(distance(members_[valve - 1].leave, members_[valve].arrive), 0.5) << first_.out;
    EXPECT_LT(distance(members_[valve - 2].leave, members_[valve - 1].arrive), 0.5) << first_.out;
}

}  // namespace
}  // namespace krv::testing::autorouter_components
