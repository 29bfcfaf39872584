// The plate query of 1,000 plates with 40-edge outlines beside building the
// same boundary bodies alone: scoring the outline is quadratic in its 40
// edges, which should stay small beside faceting (goal: the query within
// 1.5 times the build).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/backend/platelib/plate_outline.h"
#include "geometry/modeller/am_body.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_facet_data.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_removal.h"

namespace {

constexpr int kPlates = 1000;
constexpr int kEdges = 40;

// Forty corners on an ellipse, turned a little from one plate to the next.
int32_t plate(int number) {
    const double turn = number * 0.01;
    const auto corner = [&](int i) {
        const double a = turn + 2.0 * 3.14159265358979 * i / kEdges;
        return D2_Point(1000.0 * std::cos(a), 400.0 * std::sin(a));
    };
    const int32_t profile = gm_CreateProfile(corner(0));
    for (int i = 1; i < kEdges; ++i) gm_AddSpan(0.0, corner(i), profile);
    gm_AddEndSpan(0.0, profile);
    return gm_CreateExtrusion(profile, 10.0);
}

class Plates {
public:
    Plates() {
        for (int i = 0; i < kPlates; ++i) items_.push_back(plate(i));
    }
    ~Plates() {
        for (const int32_t item : items_) gm_RemoveTree(item);
    }
    Plates(const Plates&) = delete;
    Plates& operator=(const Plates&) = delete;
    const std::vector<int32_t>& items() const { return items_; }

private:
    std::vector<int32_t> items_;
};

void BM_PlateQuery(benchmark::State& state) {
    const Plates plates;
    const D3_Transform identity;
    for (auto _ : state) {
        double sum = 0.0;
        for (const int32_t item : plates.items()) {
            double length = 0.0;
            double width = 0.0;
            double angle = 0.0;
            platelib::measure_plate_item(item, identity, identity, D3_ZAxis, length, width, angle);
            sum += length + width;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PlateQuery)->Unit(benchmark::kMillisecond);

void BM_BodiesAlone(benchmark::State& state) {
    const Plates plates;
    for (auto _ : state) {
        int32_t vertices = 0;
        for (const int32_t item : plates.items()) {
            const std::unique_ptr<AM_Body> body = gm_CreateBody(item);
            vertices += body ? body->numberOfVertices() : 0;
        }
        benchmark::DoNotOptimize(vertices);
    }
}
BENCHMARK(BM_BodiesAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
