// Two calculator questions on the sample project ABC, the plane through
// three positions and the meeting of a line with a plane, recorded once from
// the command typed and evaluated 10,000 times with GCEVST, against the same work by hand in the
// same run: the same compiled positions and directions evaluated with DOEVST
// in the world and combined with Eigen's single-precision Vector3f. Reading
// the queue and its items should keep the calculator within three times the
// hand-written form.
#include <benchmark/benchmark.h>

#include <Eigen/Dense>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "bench/module/sample_session.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "language/macro/command_engine.h"
#include "language/values/geometric_calculator.h"
#include "language/values/position_operands.h"
#include "system/text/name_codes.h"

namespace {

using Reference = std::array<int32_t, 2>;

constexpr std::string_view kPassword = "Bench-calculator-3";
constexpr int32_t kWorldType = krv::name_code("WORL");
constexpr int kEvaluations = 10000;

constexpr std::string_view kPlaneQuestion = "CALC PLANE THROUGH E 0 N 0 U 0 E 100 N 0 U 0 E 0 N 100 U 0\n";
constexpr std::string_view kMeetingQuestion =
    "CALC POSITION INTERSECTION LINE E 0 TO E 100 N 100 AND PLANE E 30 NORMAL E\n";

struct CalculatorBench {
    bool ready = false;
    Reference world{};
    krv::CalcQueueCopy plane{};
    krv::CalcQueueCopy meeting{};
};

// The question typed as a user types it, and the queue it left.
bool recorded(std::string_view question, krv::CalcQueueCopy& copy) {
    if (krv::ZEKDO1(question, static_cast<int32_t>(question.size())) != 0) return false;
    int32_t status = 0;
    krv::GCGTST(copy, status);
    return status == 0;
}

const CalculatorBench& bench() {
    static const CalculatorBench made = [] {
        CalculatorBench b;
        static krv::bench::SampleSession session("krv-gcalc-bench-", kPassword, true);
        if (!session.ready) return b;
        int32_t status = 0;
        krv::CGETEL(kWorldType, status, b.world);
        b.ready = status == 0 && recorded(kPlaneQuestion, b.plane) && recorded(kMeetingQuestion, b.meeting);
        return b;
    }();
    return made;
}

bool ready() { return bench().ready; }

// The compiled block of the queue item whose tag stands at the position.
std::span<const int32_t> block_at(const krv::CalcQueueCopy& copy, int32_t& position) {
    const auto at = static_cast<std::size_t>(position);  // the word after the tag
    const int32_t length = copy[at];
    position += 1 + length;
    return std::span<const int32_t>(copy).subspan(at, static_cast<std::size_t>(length));
}

Eigen::Vector3f evaluated(std::span<const int32_t> block) {
    int32_t kind = 0, status = 0;
    std::array<float, 3> value{};
    std::array<int32_t, 3> flags{};
    krv::DOEVST(block, bench().world, kWorldType, kind, value, flags, status);
    return {value[0], value[1], value[2]};
}

// The queues' blocks by hand: the plane's three positions follow the code at
// word 2; the meeting's line (direction, position) and plane (direction,
// position) follow the code and the tags 100 and 101.
struct Blocks {
    std::vector<std::span<const int32_t>> words;
};

Blocks blocks_of(const krv::CalcQueueCopy& copy, int count, bool constructions) {
    Blocks blocks;
    int32_t position = 3;  // the first tag
    for (int i = 0; i < count; ++i) {
        if (constructions && (i == 0 || i == 2)) ++position;  // the construction's tag
        blocks.words.push_back(block_at(copy, position));
    }
    return blocks;
}

std::array<float, 6> plane_by_hand(const Blocks& blocks) {
    const Eigen::Vector3f p1 = evaluated(blocks.words[0]);
    const Eigen::Vector3f p2 = evaluated(blocks.words[1]);
    const Eigen::Vector3f p3 = evaluated(blocks.words[2]);
    const Eigen::Vector3f normal = (p2 - p1).cross(p2 - p3).normalized();
    return {normal.x(), normal.y(), normal.z(), p2.x(), p2.y(), p2.z()};
}

std::array<float, 3> meeting_by_hand(const Blocks& blocks) {
    const Eigen::Vector3f d = evaluated(blocks.words[0]);
    const Eigen::Vector3f p = evaluated(blocks.words[1]);
    const Eigen::Vector3f n = evaluated(blocks.words[2]);
    const Eigen::Vector3f q = evaluated(blocks.words[3]);
    const float a = d.dot(n);
    const Eigen::Vector3f x = std::fabs(a) > 0.0001F ? Eigen::Vector3f(p + ((q - p).dot(n) / a) * d) : p;
    return {x.x(), x.y(), x.z()};
}

krv::CalcAnswer calculated(const krv::CalcQueueCopy& copy) {
    krv::CalcAnswer answer;
    int32_t status = 0;
    krv::GCEVST(copy, answer, status);
    return answer;
}

bool near(float a, float b) { return std::fabs(a - b) < 1e-3F; }

void BM_PlaneThroughThreePositionsByHandWithEigen(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the design database or the question could not be made");
    const Blocks blocks = blocks_of(bench().plane, 3, false);
    for (auto _ : state)
        for (int i = 0; i < kEvaluations; ++i) benchmark::DoNotOptimize(plane_by_hand(blocks));
}
BENCHMARK(BM_PlaneThroughThreePositionsByHandWithEigen)->Unit(benchmark::kMillisecond);

void BM_PlaneThroughThreePositionsWithGCEVST(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the design database or the question could not be made");
    const krv::CalcAnswer answer = calculated(bench().plane);
    const std::array<float, 6> expected = plane_by_hand(blocks_of(bench().plane, 3, false));
    for (int i = 0; i < 3; ++i) {
        if (!near(answer.direction[i], expected[i]) || !near(answer.position[i], expected[i + 3]))
            return state.SkipWithError("GCEVST and the hand arithmetic disagree");
    }
    for (auto _ : state)
        for (int i = 0; i < kEvaluations; ++i) benchmark::DoNotOptimize(calculated(bench().plane));
}
BENCHMARK(BM_PlaneThroughThreePositionsWithGCEVST)->Unit(benchmark::kMillisecond);

void BM_LineMeetsPlaneByHandWithEigen(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the design database or the question could not be made");
    const Blocks blocks = blocks_of(bench().meeting, 4, true);
    for (auto _ : state)
        for (int i = 0; i < kEvaluations; ++i) benchmark::DoNotOptimize(meeting_by_hand(blocks));
}
BENCHMARK(BM_LineMeetsPlaneByHandWithEigen)->Unit(benchmark::kMillisecond);

void BM_LineMeetsPlaneWithGCEVST(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the design database or the question could not be made");
    const krv::CalcAnswer answer = calculated(bench().meeting);
    const std::array<float, 3> expected = meeting_by_hand(blocks_of(bench().meeting, 4, true));
    for (int i = 0; i < 3; ++i) {
        if (!near(answer.position[i], expected[i]))
            return state.SkipWithError("GCEVST and the hand arithmetic disagree");
    }
    for (auto _ : state)
        for (int i = 0; i < kEvaluations; ++i) benchmark::DoNotOptimize(calculated(bench().meeting));
}
BENCHMARK(BM_LineMeetsPlaneWithGCEVST)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
