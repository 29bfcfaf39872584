// One sub-route through a scene of 50 boxes (fixed seed) in a 20 m cube,
// from (1000 1000 1000) leaving along +X to (19000 19000 19000) arriving
// from -Y, by the router's sub-route search, its candidates' legs tested
// against the boxes and every clash fed back as the limit of its leg as the
// branch does, against a plain A* on a 50 mm voxel grid of the same scene
// (six-neighbour moves, a turn costing one bend length, Manhattan estimate,
// std::priority_queue). Both answers are checked clear of the boxes. A
// second router case takes a clash test that finds nothing, to show the
// search's own cost. Goal: the router's search, clash tests included, at
// least 5 times faster than the voxel A*.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <queue>
#include <random>
#include <string_view>
#include <vector>

#include "bench/module/sample_elements.h"
#include "bench/module/sample_session.h"
#include "geometry/values/d3_limits.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/sub_route.h"

namespace {

constexpr std::string_view kPassword = "Bench-route-5";
constexpr double kCube = 20000.0;
constexpr double kBore = 100.0;
constexpr double kBend = 150.0;
constexpr double kRadius = 57.15;  // half the outside diameter of the 100 bore tube
constexpr int kBoxes = 50;
constexpr int kCell = 50;
// 20000 / 50 = 400 cells along each axis, 64 million in the cube.
constexpr int kCells = static_cast<int>(kCube) / kCell;
const D3_Point kStart(1000, 1000, 1000);
const D3_Point kEnd(19000, 19000, 19000);

krv::bench::SampleSession& session() {
    static krv::bench::SampleSession made("krv-route-search-bench-", kPassword, false);
    return made;
}

// The boxes, none within two metres of either end.
std::vector<D3_Limits> scene() {
    // The fixed seed repeats the same scene from run to run with one compiler and standard
    // library. The distributions and the order in which arguments are drawn may differ between
    // others.
    std::mt19937 random(120);
    std::uniform_real_distribution<double> place(0.0, kCube);
    std::uniform_real_distribution<double> size(300.0, 2500.0);
    std::vector<D3_Limits> boxes;
    // Counts the boxes kept, not the tries, so a rejected box is drawn again and the scene ends
    // with exactly 50.
    while (static_cast<int>(boxes.size()) < kBoxes) {
        const D3_Point low(place(random), place(random), place(random));
        // Clipped to the cube: a low corner at 19000 with a size of 2500 ends at 20000, not 21500.
        const D3_Point high(std::min(kCube, low.x() + size(random)), std::min(kCube, low.y() + size(random)),
                            std::min(kCube, low.z() + size(random)));
        D3_Limits box(low, high);
        // Only the copy is grown; the box itself goes into the scene unchanged. A box with its low
        // corner at 2900 on each axis grows to begin at 900, takes in the start at 1000 and is
        // dropped.
        D3_Limits kept = box;
        kept.expand(2000.0);
        if (kept.contains(kStart) || kept.contains(kEnd)) continue;
        boxes.push_back(box);
    }
    return boxes;
}

// One scene for both searches, built once, so the pointers first_clash hands out stay valid.
const std::vector<D3_Limits>& boxes() {
    static const std::vector<D3_Limits> made = scene();
    return made;
}

// The tube from p to q, as the box it sweeps, meets the box.
bool tube_clashes(const D3_Point& p, const D3_Point& q, const D3_Limits& box) {
    // The growth applies on all sides, past the ends as well. A tube along X from 1000 to 3000 at
    // Y 1000 covers X 942.85 to 3057.15 and Y 942.85 to 1057.15. For a leg off the axes the box is
    // much larger than the tube, so the test may report a clash where the tube itself would pass.
    D3_Limits swept(p, q);
    swept.expand(kRadius);
    return swept.overlaps(box);
}

// The first box in scene order, not the nearest along the tube; null when the leg is clear.
const D3_Limits* first_clash(const D3_Point& p, const D3_Point& q) {
    for (const D3_Limits& box : boxes())
        if (tube_clashes(p, q, box)) return &box;
    return nullptr;
}

// A line of fewer than two points has no legs and counts as clear, so callers rule out an empty
// result first.
bool polyline_clear(const std::vector<D3_Point>& line) {
    for (std::size_t i = 1; i < line.size(); ++i)
        if (first_clash(line[i - 1], line[i]) != nullptr) return false;
    return true;
}

// An end of the sub-route with no component behind it. It gives the same position and direction
// for arriving and leaving, so one class serves as start and as end. It asks for a bend length of
// 150 and no least tube length.
class FixedEnd final : public RR_RouteConstraint {
public:
    FixedEnd(const D3_Point& position, const D3_Vector& direction) : position_(position), direction_(direction) {}
    // The comma assigns the output and then returns true, meaning that the value is given.
    bool getArrivePosition(D3_Point& position) override { return (position = position_), true; }
    bool getArriveDirection(D3_Vector& direction) override { return (direction = direction_), true; }
    bool getLeavePosition(D3_Point& position) override { return (position = position_), true; }
    bool getLeaveDirection(D3_Vector& direction) override { return (direction = direction_), true; }
    RR_PipingComponent* getLastComponentPtr() override { return nullptr; }
    RR_PipingComponent* getFirstComponentPtr() override { return nullptr; }
    double getArriveMinBendLength() override { return kBend; }
    double getLeaveMinBendLength() override { return kBend; }
    double getArriveMinTubeLength() override { return 0; }
    double getLeaveMinTubeLength() override { return 0; }
    double getLeaveOutsideDiameter() override { return 2.0 * kRadius; }
    double getArriveBore() override { return kBore; }
    double getLeaveBore() override { return kBore; }
    std::string& getDescription(std::string& text) override { return text = "fixed end"; }

private:
    D3_Point position_;
    D3_Vector direction_;
};

// The candidates until one is clear, each clash limiting the leg it lies on
// as the branch's trial does; the polyline of the clear one, or none.
std::vector<D3_Point> route_search(RR_Branch& branch, bool testClashes, int& candidates) {
    FixedEnd from(kStart, D3_XAxis);
    FixedEnd to(kEnd, D3_MinusYAxis);
    // The route holds pointers to both ends, so they are declared before it and outlive it. It is
    // new on each call, so limits set for clashes do not carry over to the next iteration.
    RR_SubRoute route(&branch, &from, &to, nullptr, false);
    candidates = 0;
    // The cap stops a search that keeps offering clashing candidates. Reaching it and running out
    // of candidates both end in the empty result.
    while (candidates < 100000 && route.getNextRoute()) {
        ++candidates;
        const RR_SubRoute::PointList& points = route.points();
        // Start, corners, end: two entries more than points. Corner points[i] is therefore line[i
        // + 1], and leg i runs from line[i] to line[i + 1].
        std::vector<D3_Point> line{route.getStartPosition().point};
        for (const auto& p : points) line.push_back(p.point);
        line.push_back(route.getEndPosition().point);
        // Without clash tests the first candidate is the answer, so the count is 1.
        if (!testClashes) return line;
        bool limited = false;
        bool clash = false;
        // Stops at the first clash whose limit the route accepts, since the next candidate will
        // differ anyway. If a limit is refused, the later legs are still tried.
        for (std::size_t i = 0; i < points.size() && !limited; ++i) {
            if (const D3_Limits* box = first_clash(line[i], line[i + 1])) {
                clash = true;
                limited = route.setBBoxBeforePoint(points[i], *box);
            }
            // The final leg has no corner after it, so its limit is set from the last corner. With
            // two corners, legs 0 and 1 are limited before points 0 and 1, and leg 2 after point
            // 1.
            if (i + 1 == points.size() && !limited) {
                if (const D3_Limits* box = first_clash(line[i + 1], line[i + 2])) {
                    clash = true;
                    limited = route.setBBoxAfterPoint(points[i], *box);
                }
            }
        }
        // With no corners the loop above does not run, and the one straight leg has to be tested
        // here.
        if (points.empty() && first_clash(line[0], line[1]) != nullptr) {
            clash = true;
            route.setBBoxForLine(*first_clash(line[0], line[1]));
        }
        // A clash rejects the candidate even when no limit was accepted for it.
        if (!clash) return line;
    }
    return {};
}

void RouterSearch(benchmark::State& state, bool testClashes) {
    if (!session().ready) return state.SkipWithError("the sample could not be opened");
    RR_Branch branch(DB_Element(DB_Ref(krv::bench::element("/AR/B3")[0], krv::bench::element("/AR/B3")[1])));
    // The second length is the 150 that the fixed ends also give; the third is 2.5 * 150 = 375.
    branch.setBendLengths(kBore, kBend, 2.5 * kBend);
    int candidates = 0;
    std::vector<D3_Point> line;
    for (auto _ : state) {
        line = route_search(branch, testClashes, candidates);
        benchmark::DoNotOptimize(line.data());
    }
    if (line.empty()) return state.SkipWithError("the router found no clear route");
    // Tested after the loop, so this check is not timed. The case without clash tests is exempt,
    // as its route may run through boxes.
    if (testClashes && !polyline_clear(line)) return state.SkipWithError("the router's route clashes");
    state.counters["candidates"] = candidates;
    // The line includes both ends, so 5 points mean 3 corners.
    state.counters["corners"] = static_cast<double>(line.size() - 2);
}

void RouterSearchWithClashTests(benchmark::State& state) { RouterSearch(state, true); }
void RouterSearchWithoutClashes(benchmark::State& state) { RouterSearch(state, false); }

// ---- The voxel A* ------------------------------------------------------------------------

struct Grid {
    // One byte per cell, 64 million in all; 1 marks a cell the path may not enter.
    std::vector<uint8_t> blocked = std::vector<uint8_t>(static_cast<std::size_t>(kCells) * kCells * kCells, 0);
    // X runs fastest, then Y, then Z. The start lies in cell (20, 20, 20), which is (20 * 400 +
    // 20) * 400 + 20 = 3208020.
    static int index(int x, int y, int z) { return (z * kCells + y) * kCells + x; }
    // Undoes index and gives the middle of the cell: cell 20 on an axis has its centre at 1025, 25
    // away from the start at 1000.
    static D3_Point centre(int cell) {
        const int x = cell % kCells;
        const int y = (cell / kCells) % kCells;
        const int z = cell / (kCells * kCells);
        return {(x + 0.5) * kCell, (y + 0.5) * kCell, (z + 0.5) * kCell};
    }
};

const Grid& grid() {
    static const Grid made = [] {
        Grid g;
        for (const D3_Limits& box : boxes()) {
            D3_Limits grown = box;
            // 57.15 + 25 = 82.15 on each side. A grown box is thus at least 164.3 thick, and a
            // step of 50 between two free centres cannot jump across it.
            grown.expand(kRadius + kCell / 2.0);
            // Turns a coordinate into a cell number for either side of the box. A grown box may
            // reach outside the cube, so -82 is held at 0 and 20082 at 399.
            const auto lo = [](double v) { return std::clamp(static_cast<int>(v / kCell), 0, kCells - 1); };
            // The range can take in cells at the rim whose centre is outside the grown box, so
            // each centre is tested. A lower side at 1040 gives cell 20, whose centre at 1025
            // stays free.
            for (int z = lo(grown.minZ()); z <= lo(grown.maxZ()); ++z)
                for (int y = lo(grown.minY()); y <= lo(grown.maxY()); ++y)
                    for (int x = lo(grown.minX()); x <= lo(grown.maxX()); ++x)
                        if (grown.contains(Grid::centre(Grid::index(x, y, z))))
                            g.blocked[static_cast<std::size_t>(Grid::index(x, y, z))] = 1;
        }
        return g;
    }();
    return made;
}

// A queue entry: g is the cost so far, f adds the estimate to the goal, and direction is the row
// of kSteps by which the cell was entered.
struct Open {
    int f;
    int g;
    int cell;
    int direction;
    // Reversed on purpose: std::priority_queue gives the greatest entry first, so this brings out
    // the smallest f.
    bool operator<(const Open& other) const { return f > other.f; }
};

// The cell path's corners, from the start to the end position.
std::vector<D3_Point> voxel_search(int& expanded) {
    const Grid& g = grid();
    constexpr int kSteps[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // 150 / 50 = 3, so a turn costs as much as three cells of straight run.
    constexpr int kTurn = static_cast<int>(kBend) / kCell;
    const auto cell_of = [](const D3_Point& p) {
        return Grid::index(static_cast<int>(p.x()) / kCell, static_cast<int>(p.y()) / kCell,
                           static_cast<int>(p.z()) / kCell);
    };
    const int start = cell_of(kStart);
    const int goal = cell_of(kEnd);
    // Counts cells along the three axes. A step costs at least 1, so the estimate does not exceed
    // the true cost. From the start it is 3 * 360 = 1080.
    const auto estimate = [&](int cell) {
        const int dx = std::abs(cell % kCells - goal % kCells);
        const int dy = std::abs((cell / kCells) % kCells - (goal / kCells) % kCells);
        const int dz = std::abs(cell / (kCells * kCells) - goal / (kCells * kCells));
        return dx + dy + dz;
    };
    const std::size_t count = static_cast<std::size_t>(kCells) * kCells * kCells;
    // UINT16_MAX stands for a cell not reached yet, and 255 in came for one with no step into it;
    // real steps are 0 to 5.
    std::vector<uint16_t> best(count, UINT16_MAX);
    std::vector<uint8_t> came(count, 255);
    std::priority_queue<Open> open;
    best[static_cast<std::size_t>(start)] = 0;
    // Direction 0 is +X, the way the route leaves the start. A first step along +X therefore costs
    // 1 and another direction 4.
    open.push({estimate(start), 0, start, 0});
    expanded = 0;
    bool reached = false;
    while (!open.empty()) {
        const Open at = open.top();
        open.pop();
        // A cell is queued again when a cheaper way in is found, and the older entry stays behind.
        // It is recognised here by its higher cost and skipped.
        if (at.g > best[static_cast<std::size_t>(at.cell)]) continue;
        ++expanded;
        if (at.cell == goal) {
            reached = true;
            break;
        }
        const int x = at.cell % kCells;
        const int y = (at.cell / kCells) % kCells;
        const int z = at.cell / (kCells * kCells);
        for (int d = 0; d < 6; ++d) {
            const int nx = x + kSteps[d][0];
            const int ny = y + kSteps[d][1];
            const int nz = z + kSteps[d][2];
            if (nx < 0 || ny < 0 || nz < 0 || nx >= kCells || ny >= kCells || nz >= kCells) continue;
            const int next = Grid::index(nx, ny, nz);
            if (g.blocked[static_cast<std::size_t>(next)] != 0) continue;
            const int cost = at.g + 1 + (d != at.direction ? kTurn : 0);
            // Also keeps the narrowing below in range: a cost of 65535 or more is never lower than
            // what best holds, so it is not stored.
            if (cost >= best[static_cast<std::size_t>(next)]) continue;
            best[static_cast<std::size_t>(next)] = static_cast<uint16_t>(cost);
            came[static_cast<std::size_t>(next)] = static_cast<uint8_t>(d);
            open.push({cost + estimate(next), cost, next, d});
        }
    }
    if (!reached) return {};
    std::vector<D3_Point> corners{kEnd};
    int cell = goal;
    int last = -1;
    // Walks back from the goal by undoing the step stored for each cell. The guard bounds the walk
    // by the number of cells.
    for (std::size_t guard = 0; cell != start && guard < count; ++guard) {
        const int d = came[static_cast<std::size_t>(cell)];
        // Recorded where the step into the cell differs from the step out of it, which is a turn.
        // As last begins at -1, the goal's cell centre is recorded too.
        if (d != last) corners.push_back(Grid::centre(cell));
        last = d;
        const int x = cell % kCells - kSteps[d][0];
        const int y = (cell / kCells) % kCells - kSteps[d][1];
        const int z = cell / (kCells * kCells) - kSteps[d][2];
        cell = Grid::index(x, y, z);
    }
    corners.push_back(Grid::centre(start));
    corners.push_back(kStart);
    std::reverse(corners.begin(), corners.end());
    return corners;
}

void VoxelAStar(benchmark::State& state) {
    // Builds the grid before the timed loop, so only the search itself is measured.
    grid();
    int expanded = 0;
    std::vector<D3_Point> line;
    for (auto _ : state) {
        line = voxel_search(expanded);
        benchmark::DoNotOptimize(line.data());
    }
    if (line.empty()) return state.SkipWithError("the voxel search found no route");
    if (!polyline_clear(line)) return state.SkipWithError("the voxel route clashes");
    // The cell centres keep half a cell clear; the polyline between them runs
    // through free cells only.
    state.counters["expanded"] = expanded;
    // Besides the turns the line holds the start, the end and the centres of their two cells,
    // hence 4.
    state.counters["corners"] = static_cast<double>(line.size() - 4);
}

}  // namespace

BENCHMARK(RouterSearchWithClashTests)->Unit(benchmark::kMicrosecond);
BENCHMARK(RouterSearchWithoutClashes)->Unit(benchmark::kMicrosecond);
// One search per measurement, repeated three times. The unit is milliseconds while the router
// cases report microseconds, so convert before comparing them.
BENCHMARK(VoxelAStar)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

BENCHMARK_MAIN();
