// The routing network and least-cost path of one branch, from end-point
// entries and constraint tables set by hand: grid lines sorted and merged,
// edge costs weighted inside boxes, the path round an obstacle, and the
// refusals of a grid too large and of a branch with no tail.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "piping/router/pip/branch_ends.h"
#include "piping/router/pip/router_settings.h"
#include "piping/router/pip/routing_constraints.h"
#include "piping/router/pip/routing_grid.h"
#include "runtime/output/streams_fixture.h"

namespace krv {
namespace {

using Point = std::array<float, 3>;

// The output wiring of a test catches the errors raised.
class GridRoute : public testing::OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        reset_tables();
    }
    // The router's tables are the process's: a later test, or the child
    // process a sample-project test forks, must not route on these planes.
    void TearDown() override {
        reset_tables();
        OutputTest::TearDown();
    }

    static void reset_tables() {
        PIPINI();
        PIPCST().plane_count = 0;
        PIPCST().box_count = 0;
        PIPEND().head_count = 0;
        PIPEND().total_count = 0;
    }

    static void ends(std::initializer_list<EndPointEntry> head, std::initializer_list<EndPointEntry> tail) {
        BranchEndTable& table = PIPEND();
        int32_t count = 0;
        for (const EndPointEntry& entry : head) table.entries[table_slot(count++)] = entry;
        table.head_count = count;
        for (const EndPointEntry& entry : tail) table.entries[table_slot(count++)] = entry;
        table.total_count = count;
    }

    static void planes(int32_t axis, std::initializer_list<float> coordinates) {
        RoutingConstraints& tables = PIPCST();
        for (const float coordinate : coordinates) tables.planes[table_slot(tables.plane_count++)] = {axis, coordinate, {}};
    }

    static void box(const std::array<float, 6>& limits, float weight) {
        RoutingConstraints& tables = PIPCST();
        tables.boxes[table_slot(tables.box_count++)] = {limits, {weight, weight, weight}};
    }

    static std::vector<Point> path() {
        const RoutePath& route = PIPPTH();
        return {route.points.begin(), route.points.begin() + PIPCOM().path_points};
    }

    static std::vector<float> least_costs() {
        const RoutingGrid& grid = PIPGRD();
        return {grid.least_cost.begin(), grid.least_cost.begin() + grid.node_count};
    }

    static std::vector<float> lines(std::size_t axis) {
        const RoutingGrid& grid = PIPGRD();
        return {grid.lines[axis].begin(), grid.lines[axis].begin() + grid.counts[axis]};
    }
};

EndPointEntry free_at(const Point& point) { return {kFreeEnd, point, {}}; }

TEST_F(GridRoute, TwoFreeEndsMeetAtTheCornerOfTheFirstOffer) {
    ends({free_at({0, 0, 0})}, {free_at({1000, 2000, 0})});
    ROUTE2();
    ASSERT_EQ(PIPCOM().route_error, 0);
    const RoutingGrid& grid = PIPGRD();
    EXPECT_EQ(grid.counts, (std::array<int32_t, 3>{2, 2, 1}));
    EXPECT_EQ(grid.node_count, 4);
    EXPECT_EQ(least_costs(), (std::vector<float>{0, 1000, 2000, 3000}));
    // Both corners cost 3000: the offer along X, made first, is kept.
    EXPECT_EQ(path(), (std::vector<Point>{{1000, 2000, 0}, {0, 2000, 0}, {0, 0, 0}}));
}

TEST_F(GridRoute, LinesAreSortedAndLinesWithinATenthMerged) {
    planes(1, {700, 100.05F, 100, 300});
    ends({free_at({0, 0, 0})}, {free_at({1000, 0, 0})});
    ROUTE2();
    ASSERT_EQ(PIPCOM().route_error, 0);
    EXPECT_EQ(lines(0), (std::vector<float>{0, 100, 300, 700, 1000}));
    // A straight run keeps only its two ends.
    EXPECT_EQ(path(), (std::vector<Point>{{1000, 0, 0}, {0, 0, 0}}));
}

TEST_F(GridRoute, AGridOfMoreThan3000NodesIsRefused) {
    for (int32_t line = 0; line < 15; ++line) {
        planes(1, {100.0F * static_cast<float>(line)});
        planes(2, {100.0F * static_cast<float>(line)});
        if (line < 14) planes(3, {100.0F * static_cast<float>(line)});
    }
    ends({free_at({0, 0, 0})}, {free_at({100, 100, 0})});
    PIPCOM().path_points = 5;
    ROUTE2();
    EXPECT_EQ(PIPCOM().route_error, 2);
    EXPECT_EQ(PIPCOM().path_points, 0);
    EXPECT_EQ(PIPGRD().node_count, 15 * 15 * 14);
}

// The edge from 0 to 1000 along X: its length outside the boxes, when any
// is left, plus the weighted length inside each box.
TEST_F(GridRoute, EdgesCostTheirLengthWithTheStretchesInBoxesWeighted) {
    struct Case {
        std::vector<std::pair<std::array<float, 6>, float>> boxes;
        float cost;
    };
    const std::vector<Case> cases{
        {{{{300, 700, -200, 200, -200, 200}, 0.5F}}, 1000 - 400 + 0.5F * 400},
        // Overlapping boxes each take their stretch: nothing is left outside
        // and the overlap beyond the edge's end takes length it never had.
        {{{{0, 500, -1, 1, -1, 1}, 2.0F}, {{250, 750, -1, 1, -1, 1}, 0.0F}, {{900, 1100, -1, 1, -1, 1}, 3.0F}},
         2 * 500 + 0 * 500 + 3 * 100},
        // A box of no size, and one off the leg, cost nothing.
        {{{{500, 500, -1, 1, -1, 1}, 7.0F}, {{300, 700, 10, 20, -1, 1}, 9.0F}}, 1000},
    };
    for (const Case& test : cases) {
        reset_tables();
        for (const auto& [limits, weight] : test.boxes) box(limits, weight);
        ends({free_at({0, 0, 0})}, {free_at({1000, 0, 0})});
        ROUTE2();
        ASSERT_EQ(PIPCOM().route_error, 0);
        EXPECT_FLOAT_EQ(PIPGRD().edge_cost[0][0], test.cost);
        EXPECT_FLOAT_EQ(least_costs()[1], test.cost);
    }
}

TEST_F(GridRoute, ThePathGoesRoundAnObstacleWhenTheDetourIsCheaper) {
    planes(2, {500});
    box({400, 600, -100, 100, -100, 100}, kObstacleWeight);
    ends({free_at({0, 0, 0})}, {free_at({1000, 0, 0})});
    ROUTE2();
    ASSERT_EQ(PIPCOM().route_error, 0);
    EXPECT_EQ(least_costs()[1], 2000);
    EXPECT_EQ(path(), (std::vector<Point>{{1000, 0, 0}, {1000, 500, 0}, {0, 500, 0}, {0, 0, 0}}));
}

TEST_F(GridRoute, AFixedHeadIsLeftAlongItsOffset) {
    ends({{kFixedEnd, {0, 0, 0}, {0, 400, 0}}}, {free_at({1000, 1000, 0})});
    ROUTE2();
    ASSERT_EQ(PIPCOM().route_error, 0);
    EXPECT_EQ(path(), (std::vector<Point>{{1000, 1000, 0}, {0, 1000, 0}, {0, 400, 0}, {0, 0, 0}}));
}

// A leg whose ends differ on two axes is no grid line: only its ends are
// start nodes, not the nodes a walk in one stride between them would visit.
TEST_F(GridRoute, ALegOffTheGridSeedsOnlyItsEnds) {
    ends({{kJoinSegment, {0, 0, 0}, {1000, 2000, 0}}}, {free_at({1000, 0, 0})});
    ROUTE2();
    ASSERT_EQ(PIPCOM().route_error, 0);
    EXPECT_EQ(least_costs(), (std::vector<float>{0, 1000, 1000, 0}));
}

TEST_F(GridRoute, ABranchWithoutTailEntriesIsNotTraced) {
    ends({free_at({0, 0, 0})}, {});
    ROUTE2();
    EXPECT_EQ(PIPCOM().route_error, 4);
    EXPECT_EQ(PIPCOM().path_points, 0);
}

// The passes visit only the nodes whose neighbours' offers fell; on grids
// with ties (equal spacing, free boxes), obstacles and heads along a leg
// they must settle every node at the cost and predecessor that offering at
// every node gives, and trace the same path. Every edge's length is the
// next line's co-ordinate less its own, none at the last line.
TEST_F(GridRoute, PassesOverTheChangedNodesSettleAsOffersAtEveryNode) {
    unsigned seed = 20270103;
    const auto next = [&seed](int32_t below) {
        seed = seed * 1103515245U + 12345U;
        return static_cast<int32_t>((seed >> 8) % static_cast<unsigned>(below));
    };
    for (int round = 0; round < 40; ++round) {
        reset_tables();
        const std::array<int32_t, 3> counts{2 + next(9), 2 + next(9), 1 + next(6)};
        for (int32_t axis = 0; axis < 3; ++axis) {
            for (int32_t line = 1; line + 1 < counts[static_cast<std::size_t>(axis)]; ++line) {
                planes(axis + 1, {static_cast<float>(line * (round % 2 == 0 ? 1000 : 700 + 100 * next(6)))});
            }
        }
        const auto far = [&](std::size_t axis) {
            return static_cast<float>((counts[axis] - 1) * (round % 2 == 0 ? 1000 : 1300));
        };
        for (int n = next(12); n > 0; --n) {
            std::array<float, 6> limits{};
            for (std::size_t axis = 0; axis < 3; ++axis) {
                limits[2 * axis] = static_cast<float>(next(static_cast<int32_t>(far(axis)) + 1));
                limits[2 * axis + 1] = limits[2 * axis] + static_cast<float>(200 + next(2000));
            }
            const int kind = next(3);
            box(limits, kind == 0 ? kObstacleWeight : kind == 1 ? 0.0F : 0.5F);
        }
        const Point tail{far(0), far(1), far(2)};
        if (round % 3 == 0) {
            ends({{kJoinSegment, {0, 0, 0}, {far(0), 0, 0}}}, {free_at(tail)});
        } else {
            ends({free_at({0, 0, 0})}, {free_at(tail)});
        }
        std::vector<std::vector<float>> costs;
        std::vector<std::vector<int32_t>> predecessors;
        std::vector<std::vector<Point>> paths;
        for (const bool every : {true, false}) {
            set_relaxation_at_every_node(every);
            ROUTE2();
            ASSERT_EQ(PIPCOM().route_error, 0) << round;
            const RoutingGrid& grid = PIPGRD();
            costs.push_back(least_costs());
            predecessors.emplace_back(grid.predecessor.begin(), grid.predecessor.begin() + grid.node_count);
            paths.push_back(path());
        }
        set_relaxation_at_every_node(false);
        EXPECT_EQ(costs[1], costs[0]) << round;
        EXPECT_EQ(predecessors[1], predecessors[0]) << round;
        EXPECT_EQ(paths[1], paths[0]) << round;
        // The network alone, before any box.
        PIPNET();
        const RoutingGrid& grid = PIPGRD();
        for (std::size_t axis = 0; axis < 3; ++axis) {
            for (int32_t node = 1; node <= grid.node_count; ++node) {
                const int32_t index = (node - 1) / grid.strides[axis] % grid.counts[axis] + 1;
                const float length = index < grid.counts[axis]
                                         ? grid.lines[axis][table_slot(index)] - grid.lines[axis][table_slot(index - 1)]
                                         : 0.0F;
                ASSERT_EQ(grid.edge_length[axis][table_slot(node - 1)], length) << round << " " << node;
                ASSERT_EQ(grid.edge_cost[axis][table_slot(node - 1)], 0.0F) << round << " " << node;
            }
        }
    }
}

}  // namespace
}  // namespace krv
