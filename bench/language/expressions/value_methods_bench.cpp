// A position of /ZONEA carried into the world by its WRT method, against
// REAL's STRING method invoked the same way (the engine's dispatch alone)
// and against the same rigid transform applied by hand to three doubles.
// The goal is WRT within twice the REAL method.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/language/expressions/plant_values.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "language/macro/macro_objects.h"
#include "language/values/zizoz/value_operands.h"

namespace {

struct Operands {
    int32_t position = 0;  // E 1000 N 0 U 500 in /ZONEA's frame
    int32_t world = 0;
    int32_t real = 0;
};

const Operands& operands() {
    static const Operands made = [] {
        Operands o;
        const PlantValueModel& model = plant_value_model();
        if (!model.ready) return o;
        const int32_t in_world = bench_construct(krv::CXPOS, "E 1000 N 0 U 500 WRT /ZONEA");
        const int32_t zone = bench_construct(krv::CXDBRF, "/ZONEA");
        const std::array<int32_t, 2> wrt{in_world, zone};
        if (krv::ZEKMIN("WRT", wrt, 2, o.position) != 1) o.position = 0;
        // The world by its reference: the module's identification does not
        // take the world of a database that no MDB holds.
        o.world = krv::ZEKCV(" ", 1, "DBREF", 5, false);
        krv::ZEKSOR(o.world, "REF1", model.world[0]);
        krv::ZEKSOR(o.world, "REF2", model.world[1]);
        krv::ZEKSOR(o.world, "TYPE", krv::name_code("WORL"));
        o.real = krv::nx_new_real(1234.5);
        return o;
    }();
    return made;
}

// Whether the position came out in the world where /PUMPA's is in ABC.
bool in_the_world(int32_t position) {
    std::array<double, 3> got{};
    const bool read = krv::ZEKGOR(position, "EAST", got[0]) && krv::ZEKGOR(position, "NORTH", got[1]) &&
                      krv::ZEKGOR(position, "UP", got[2]);
    return read && std::abs(got[0] - 10000) < 0.01 && std::abs(got[1] - 6000) < 0.01 && std::abs(got[2] - 500) < 0.01;
}

void PositionWrtWorld(benchmark::State& state) {
    const Operands& o = operands();
    const std::array<int32_t, 2> arguments{o.position, o.world};
    int32_t first = 0;
    if (o.position == 0 || krv::ZEKMIN("WRT", arguments, 2, first) != 1 || !in_the_world(first)) {
        return state.SkipWithError("the position does not come out in the world");
    }
    krv::ZEKDVT(first);
    for (auto _ : state) {
        int32_t result = 0;
        benchmark::DoNotOptimize(krv::ZEKMIN("WRT", arguments, 2, result));
        krv::ZEKDVT(result);
    }
}

void RealStringMethod(benchmark::State& state) {
    const Operands& o = operands();
    if (o.real == 0) return state.SkipWithError("the plant values could not be made");
    const std::array<int32_t, 1> arguments{o.real};
    for (auto _ : state) {
        int32_t result = 0;
        benchmark::DoNotOptimize(krv::ZEKMIN("STRING", arguments, 1, result));
        krv::ZEKDVT(result);
    }
}

void TransformByHand(benchmark::State& state) {
    // A quarter turn about U (by columns: the zone's X, Y, Z in the world).
    const D3_Transform zone_to_world(D3_Matrix(std::vector<double>{0, 1, 0, -1, 0, 0, 0, 0, 1}),
                                     D3_Vector(10000, 5000, 0));
    std::array<double, 3> in{1000, 0, 500};
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        const D3_Point out = zone_to_world.apply(D3_Point(in[0], in[1], in[2]));
        benchmark::DoNotOptimize(out);
    }
}

BENCHMARK(PositionWrtWorld);
BENCHMARK(RealStringMethod);
BENCHMARK(TransformByHand);

}  // namespace

BENCHMARK_MAIN();
