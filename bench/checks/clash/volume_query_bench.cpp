// The spatial map's volume query against the same boxes in an R-tree and in a
// plain vector, and the refile of an unchanged map against one element box
// per element. A design database gets 20,000 boxes of mixed sizes (most of
// them small, some over 20 m, some with negative minima), each a BOX
// element whose map entry MAPINS files; then 1,000 query boxes of 2 m.
//
// The map's walk reads every entry of every band of the database, so it can
// be no faster than the loop over the same integers: what it costs beyond
// the loop is the kernel's table walk, since the map lives in database pages.
// Goals: the 1,000 queries within 3 times the plain loop; a refile of the
// unchanged map writes nothing and costs at most twice one BOXELE per element.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <cstdint>
#include <random>
#include <vector>

#include "bench/database/bench_design_database.h"
#include "bench/database/bench_workspace.h"
#include "checks/clash/mapboxlib/map_boxes.h"
#include "checks/clash/maplib/map_entries.h"
#include "checks/clash/maplib/volume_walk.h"
#include "database/access/family_registration.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/values/mathlib_transforms.h"

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Point = bg::model::point<int32_t, 3, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using IntegerBox = std::array<int32_t, 6>;

constexpr int kBoxes = 20000;
constexpr int kQueries = 1000;

struct Fixture {
    BenchWorkspace workspace{"volume_query"};
    std::array<int32_t, 2> world{};
    std::array<int32_t, 2> site{};
    std::vector<std::array<int32_t, 2>> elements;
    std::vector<IntegerBox> boxes;
    std::vector<IntegerBox> queries;
    bool ready = false;

    Fixture() {
        if (!open_design_database(workspace, world)) return;
        krv::KRVPPG();
        site = bench_make("SITE");
        bench_make("ZONE");
        const std::array<int32_t, 2> equipment = bench_make("EQUI");
        std::mt19937 random(12345);
        std::uniform_real_distribution<float> place(-50000.0F, 150000.0F);
        std::uniform_real_distribution<float> small(10.0F, 600.0F);
        std::uniform_real_distribution<float> large(20000.0F, 40000.0F);
        for (int i = 0; i < kBoxes; ++i) {
            krv::DGOTO(equipment);
            const std::array<int32_t, 2> box = bench_make("BOX");
            const bool big = i % 50 == 0;
            const float x = place(random);
            const float y = place(random);
            const float z = place(random) / 10.0F;
            const float size = big ? large(random) : i % 5 == 0 ? small(random) * 5.0F : small(random);
            const float lengths[3] = {size, size * 0.75F, size * 0.5F};
            krv::db_put_real_array(krv::name_code("POS"), std::array<float, 3>{x, y, z}, 3);
            krv::db_put_real(krv::name_code("XLEN"), lengths[0]);
            krv::db_put_real(krv::name_code("YLEN"), lengths[1]);
            krv::db_put_real(krv::name_code("ZLEN"), lengths[2]);
            const std::array<float, 6> world_box{x - lengths[0] / 2, y - lengths[1] / 2, z - lengths[2] / 2,
                                                 x + lengths[0] / 2, y + lengths[1] / 2, z + lengths[2] / 2};
            krv::MAPINS(world_box, std::array<int32_t, 3>{0, -1, 0}, false);
            IntegerBox tenths{};
            for (std::size_t k = 0; k < 6; ++k) tenths[k] = static_cast<int32_t>(std::lround(world_box[k] * 10.0F));
            boxes.push_back(tenths);
            elements.push_back(box);
        }
        for (int i = 0; i < kQueries; ++i) {
            const float x = place(random) * 10.0F;
            const float y = place(random) * 10.0F;
            const float z = place(random);
            queries.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(z),
                               static_cast<int32_t>(x) + 20000, static_cast<int32_t>(y) + 20000,
                               static_cast<int32_t>(z) + 20000});
        }
        krv::db_clear_error();
        ready = true;
    }
};

Fixture& fixture() {
    static Fixture made;
    return made;
}

bool meets(const IntegerBox& a, const IntegerBox& b) {
    return a[3] >= b[0] && a[0] <= b[3] && a[4] >= b[1] && a[1] <= b[4] && a[5] >= b[2] && a[2] <= b[5];
}

void BM_MapWalk(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("no design database");
    int64_t found = 0;
    for (auto _ : state) {
        for (const IntegerBox& q : f.queries) {
            krv::walk_database_map(kBenchDesignDbno, q, false,
                                   [&](std::span<const int32_t, 2>, bool) { ++found; });
        }
    }
    state.counters["found per run"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MapWalk)->Unit(benchmark::kMillisecond);

// The same walk with the kernel's short ways off: each step of a table search
// walks every key of its page again.
void BM_MapWalkPagesWalked(benchmark::State& state) {
    krv::db_set_kernel_shortcuts(false);
    BM_MapWalk(state);
    krv::db_set_kernel_shortcuts(true);
}
BENCHMARK(BM_MapWalkPagesWalked)->Unit(benchmark::kMillisecond);

void BM_PlainLoop(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("no design database");
    int64_t found = 0;
    for (auto _ : state) {
        for (const IntegerBox& q : f.queries) {
            for (const IntegerBox& b : f.boxes) found += meets(b, q) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["found per run"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMillisecond);

void BM_RTree(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("no design database");
    std::vector<Box> values;
    values.reserve(f.boxes.size());
    for (const IntegerBox& b : f.boxes) values.emplace_back(Point(b[0], b[1], b[2]), Point(b[3], b[4], b[5]));
    const bgi::rtree<Box, bgi::quadratic<16>> tree(values.begin(), values.end());
    int64_t found = 0;
    std::vector<Box> hits;
    for (auto _ : state) {
        for (const IntegerBox& q : f.queries) {
            hits.clear();
            tree.query(bgi::intersects(Box(Point(q[0], q[1], q[2]), Point(q[3], q[4], q[5]))),
                       std::back_inserter(hits));
            found += static_cast<int64_t>(hits.size());
        }
    }
    state.counters["found per run"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RTree)->Unit(benchmark::kMillisecond);

// The refile of every box below the site: the map already holds each box.
void BM_RefileUnchangedMap(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("no design database");
    for (auto _ : state) krv::MPBOX(f.site, krv::name_code("SITE"));
}
BENCHMARK(BM_RefileUnchangedMap)->Unit(benchmark::kMillisecond);

// One element box per element, in the world frame, by hand.
void BM_OneBoxelePerElement(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("no design database");
    std::array<float, 12> t{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    for (auto _ : state) {
        for (const std::array<int32_t, 2>& element : f.elements) {
            krv::DGOTO(element);
            std::array<float, 6> box{};
            std::array<int32_t, 3> flags{};
            int32_t ierr = 0;
            krv::BOXELE(krv::name_code("BOX"), t, box, flags, ierr);
            benchmark::DoNotOptimize(box);
        }
    }
}
BENCHMARK(BM_OneBoxelePerElement)->Unit(benchmark::kMillisecond);

// The same by hand with what a refile must do besides for each element: its
// local transform composed with its owner's, and its stored entry read back
// to be compared with the new box.
void BM_BoxeleAndStoredEntryPerElement(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("no design database");
    const std::array<float, 12> parent{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    int64_t unchanged = 0;
    for (auto _ : state) {
        unchanged = 0;
        for (const std::array<int32_t, 2>& element : f.elements) {
            krv::DGOTO(element);
            std::array<float, 12> local{};
            krv::GETRAM(local);
            std::array<float, 12> t{};
            krv::CONCAT(t, parent, local);
            std::array<float, 6> box{};
            std::array<int32_t, 3> flags{};
            int32_t ierr = 0;
            krv::BOXELE(krv::name_code("BOX"), t, box, flags, ierr);
            std::array<float, 6> stored{};
            int32_t status = 0;
            krv::MAPBOX(false, stored, status);
            bool same = status == 0;
            for (std::size_t k = 0; k < 6 && same; ++k) same = std::fabs(stored[k] - box[k]) <= 0.1F;
            if (same) ++unchanged;
        }
        benchmark::DoNotOptimize(unchanged);
    }
    state.counters["unchanged"] = static_cast<double>(unchanged);
}
BENCHMARK(BM_BoxeleAndStoredEntryPerElement)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
