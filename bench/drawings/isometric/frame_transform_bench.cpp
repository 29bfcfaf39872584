// IGTRAM at depth 6 on the sample project ABC (the tee /P2-T1 below its
// branch, pipe, zone, site and world, the axes at the world) over 100,000
// calls. Beside it, an Eigen Isometry3d product of the same local transforms
// read once, and the baseline the goal (within 3 times) stands against: for
// each call, each level gone to, its position and orientation read as three
// reals each and its owner read through plain kernel calls, and the levels
// composed by Eigen. IGTRAM must read them again each call, as nothing tells
// it that they stand still, and ask the typed getters for what a level does
// not hold.
#include <benchmark/benchmark.h>

#include <Eigen/Geometry>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "bench/module/sample_session.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/options/iso_options.h"
#include "geometry/values/mathlib_orientations.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kPassword = "Bench-frames-7";
constexpr int kCalls = 100'000;
using ElementWords = std::array<int32_t, 2>;

struct Chain {
    bool ready = false;
    ElementWords tee{};
    ElementWords world{};
    std::vector<Eigen::Isometry3d> locals;  // from the world down to the tee
};

Eigen::Isometry3d isometry(const std::array<float, 12>& t) {
    Eigen::Isometry3d m = Eigen::Isometry3d::Identity();
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) m.linear()(r, c) = t[static_cast<std::size_t>(3 * c + r)];
        m.translation()(c) = t[static_cast<std::size_t>(9 + c)];
    }
    return m;
}

const Chain& chain() {
    static const Chain made = [] {
        Chain c;
        static krv::bench::SampleSession session("krv-frame-transform-bench-", kPassword, true);
        if (!session.ready) return c;
        krv::MDENCO("/P2-T1", c.tee);
        if (krv::db_last_error() != 0 || !krv::go_to_reference(c.tee)) return c;
        std::vector<ElementWords> up{c.tee};
        while (krv::current_element_type() != krv::kWorldType) {
            const ElementWords owner = krv::current_owner();
            if (!krv::go_to_reference(owner)) return c;
            up.push_back(owner);
        }
        c.world = up.back();
        for (std::size_t i = up.size() - 1; i > 0; --i) {
            std::array<float, 12> local{};
            int32_t status = 0;
            krv::CSTRAM(local, up[i], up[i - 1], status);
            if (status != 0) return c;
            c.locals.push_back(isometry(local));
        }
        krv::go_to_reference(c.tee);
        krv::ISOOPT().axesElement = c.world;
        c.ready = true;
        return c;
    }();
    return made;
}

void IsometricTransformAtDepthSix(benchmark::State& state) {
    const Chain& c = chain();
    if (!c.ready) return state.SkipWithError("the sample project did not open");
    std::array<float, 12> t{};
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            krv::IGTRAM(t);
            benchmark::DoNotOptimize(t.data());
        }
    }
    state.counters["levels"] = static_cast<double>(c.locals.size());
}

void EigenProductOfTheLocalTransforms(benchmark::State& state) {
    const Chain& c = chain();
    if (!c.ready) return state.SkipWithError("the sample project did not open");
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            Eigen::Isometry3d m = Eigen::Isometry3d::Identity();
            for (const Eigen::Isometry3d& local : c.locals) m = m * local;
            benchmark::DoNotOptimize(m.data());
        }
    }
    state.counters["levels"] = static_cast<double>(c.locals.size());
}

// The reads a climb to the world must make at each level, in plain kernel
// calls, the levels composed as they are read.
void PlainReadsOfEachLevel(benchmark::State& state) {
    const Chain& c = chain();
    if (!c.ready) return state.SkipWithError("the sample project did not open");
    constexpr int32_t kPosition = krv::name_code("POS");
    constexpr int32_t kOrientation = krv::name_code("ORI");
    const std::size_t levels = c.locals.size();
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            Eigen::Isometry3d m = Eigen::Isometry3d::Identity();
            ElementWords at = c.tee;
            for (std::size_t level = 0; level < levels; ++level) {
                krv::DGOTO(at);
                std::array<float, 12> local{};
                int32_t count = 3;
                krv::DGETRA(kPosition, std::span<float>(local).subspan(9, 3), count);
                krv::db_clear_error();
                std::array<float, 3> angles{};
                count = 3;
                krv::DGETRA(kOrientation, angles, count);
                krv::db_clear_error();
                krv::GTORI1(std::span<float, 12>(local).first<9>(), angles);
                krv::DGETF(krv::kDbOwnerAttribute, at);
                krv::db_clear_error();
                m = isometry(local) * m;
            }
            benchmark::DoNotOptimize(m.data());
        }
    }
    krv::go_to_reference(c.tee);
    state.counters["levels"] = static_cast<double>(levels);
}

BENCHMARK(IsometricTransformAtDepthSix)->Unit(benchmark::kMillisecond);
BENCHMARK(EigenProductOfTheLocalTransforms)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReadsOfEachLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
