// The clash check's candidate search against an all-pairs loop and the
// broad phases of three libraries over the same boxes. A design database
// gets 5,000 equipment items of one box each, of mixed sizes (map levels 0 to
// 4, one in five hundred over 20 m) over 300 m by 300 m, each filed in the database's spatial map; 500
// of them are checked as a box check (the pair decision ends at the boxes),
// against the obstruction list of their zone. The peers take the same integer
// boxes in tenths of a millimetre, the listed ones grown by the check's box
// margin, and count each unordered pair once, as the clash list holds it.
//
// Goal: the check at least 50 times faster than all pairs and no slower
// than the fastest library for the 500 x 5,000 query. The map already holds
// the boxes; the libraries build or refit their trees over all 5,000 each
// run.
#include <benchmark/benchmark.h>

#include <CGAL/box_intersection_d.h>

#include <array>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bench/database/bench_design_database.h"
#include "bench/database/bench_workspace.h"
#include "checks/clash/clash_display.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_check/check_driver.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "checks/clash/clx_prim/primitive_tests.h"
#include "checks/clash/maplib/map_entries.h"
#include "checks/clash/maplib/map_snapshots.h"
#include "checks/clash/maplist/change_list.h"
#include "database/access/family_registration.h"
#include "system/memory/memory_areas.h"

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Point = bg::model::point<int32_t, 3, bg::cs::cartesian>;
using RBox = bg::model::box<Point>;
using IntegerBox = std::array<int32_t, 6>;

constexpr int kBoxes = 5000;
constexpr int kListedEvery = 10;
constexpr int kBoxCheck = 3;

struct Fixture {
    BenchWorkspace workspace{"broad_phase"};
    std::array<int32_t, 2> world{};
    std::array<int32_t, 2> zone{};
    std::vector<std::array<int32_t, 2>> listed;
    std::vector<IntegerBox> boxes;
    std::vector<bool> is_listed;
    int32_t margin = 0;
    bool ready = false;

    Fixture() {
        if (!open_design_database(workspace, world)) return;
        krv::KRVPPG();
        krv::MPCNIT();
        krv::DCXINI();
        bench_make("SITE");
        zone = bench_make("ZONE");
        std::mt19937 random(2024);
        std::uniform_real_distribution<float> place(0.0F, 300000.0F);
        std::uniform_real_distribution<float> small(10.0F, 600.0F);
        std::uniform_real_distribution<float> large(20000.0F, 30000.0F);
        for (int i = 0; i < kBoxes; ++i) {
            krv::DGOTO(zone);
            const std::array<int32_t, 2> equipment = bench_make("EQUI");
            bench_make("BOX");
            const bool big = i % 500 == 0;
            const float x = place(random);
            const float y = place(random);
            const float z = place(random) / 20.0F;
            const float size = big ? large(random) : i % 5 == 0 ? small(random) * 6.0F : small(random);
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
            is_listed.push_back(i % kListedEvery == 0);
            if (is_listed.back()) listed.push_back(equipment);
        }
        krv::db_clear_error();
        krv::ClashSettings& settings = krv::clash_settings();
        settings.overrideMapCheck = true;
        krv::CLONON(krv::kObstructionList);
        int32_t status = 0;
        krv::CLOBS(zone, false, krv::kObstructionList, status);
        margin = krv::clash_box_margin();
        ready = status == 0 && krv::db_last_error() == 0;
    }
};

Fixture& fixture() {
    static Fixture made;
    return made;
}

IntegerBox grown(const IntegerBox& b, int32_t by) {
    return {b[0] - by, b[1] - by, b[2] - by, b[3] + by, b[4] + by, b[5] + by};
}

bool meets(const IntegerBox& a, const IntegerBox& b) {
    return a[3] >= b[0] && a[0] <= b[3] && a[4] >= b[1] && a[1] <= b[4] && a[5] >= b[2] && a[2] <= b[5];
}

// A pair of two listed boxes is found from both; it counts once.
bool counted(const Fixture& f, std::size_t listed_index, std::size_t other) {
    return listed_index != other && (!f.is_listed[other] || listed_index < other);
}

// The clash list's pairs: every entry stands in the records of both its
// elements.
int64_t clash_list_pairs() {
    int64_t entries = 0;
    int32_t record = 0;
    while (krv::CLISTN(krv::clash_store().lists[krv::kClashList], record)) {
        entries += (krv::HQLNIR(record) - krv::kClashRecordKeyWords) / krv::kClashEntryWords;
    }
    return entries / 2;
}

// One box check of the listed elements; the pairs of its clash list.
int64_t box_check(const Fixture& f) {
    krv::CLCINI(kBoxCheck);
    for (const std::array<int32_t, 2>& element : f.listed) {
        int32_t status = 0;
        krv::CLCHCK(element, false, status);
    }
    const int64_t pairs = clash_list_pairs();
    krv::CLCLCA();
    return pairs;
}

void BM_ClashBoxCheck(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("no design database");
    int64_t pairs = 0;
    for (auto _ : state) pairs = box_check(f);
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_ClashBoxCheck)->Unit(benchmark::kMillisecond);

// The same check, each item's box tested against every entry of the map:
// all pairs, with the check's own work on each element and each pair found.
void BM_ClashBoxCheckAllPairs(benchmark::State& state) {
    krv::set_map_meeting_search([](const krv::MapSnapshot& map, const krv::BoxTree::Box& asked,
                                   std::vector<int32_t>& places) {
        for (std::size_t place = 0; place < map.entries.size(); ++place) {
            const krv::MapSnapshotEntry& entry = map.entries[place];
            if (entry.word_count != krv::kMapEntryWords) continue;
            const auto& w = entry.words;
            if (krv::BoxTree::meets({w[0], w[1], w[2], w[3], w[4], w[5]}, asked)) {
                places.push_back(static_cast<int32_t>(place));
            }
        }
    });
    BM_ClashBoxCheck(state);
    krv::set_map_meeting_search(nullptr);
}
BENCHMARK(BM_ClashBoxCheckAllPairs)->Unit(benchmark::kMillisecond);

// The same check, the map's entries bulk-loaded into a Boost.Geometry
// R-tree (quadratic, 16) at the first question of each run, which answers
// every question of the run: the library's broad phase with the check's own
// work on each element and each pair found.
void BM_ClashBoxCheckInBoostRTree(benchmark::State& state) {
    using Value = std::pair<RBox, int32_t>;
    struct Loaded {
        uint64_t run = 0;
        uint64_t loaded_for = 0;
        bgi::rtree<Value, bgi::quadratic<16>> tree;
        std::vector<Value> hits;
    };
    auto loaded = std::make_shared<Loaded>();
    krv::set_map_meeting_search([loaded](const krv::MapSnapshot& map, const krv::BoxTree::Box& asked,
                                         std::vector<int32_t>& places) {
        if (loaded->loaded_for != loaded->run) {
            std::vector<Value> values;
            values.reserve(map.entries.size());
            for (std::size_t place = 0; place < map.entries.size(); ++place) {
                const krv::MapSnapshotEntry& entry = map.entries[place];
                if (entry.word_count != krv::kMapEntryWords) continue;
                const auto& w = entry.words;
                values.emplace_back(RBox(Point(w[0], w[1], w[2]), Point(w[3], w[4], w[5])),
                                    static_cast<int32_t>(place));
            }
            loaded->tree = bgi::rtree<Value, bgi::quadratic<16>>(values.begin(), values.end());
            loaded->loaded_for = loaded->run;
        }
        loaded->hits.clear();
        loaded->tree.query(bgi::intersects(RBox(Point(asked[0], asked[1], asked[2]), Point(asked[3], asked[4], asked[5]))),
                           std::back_inserter(loaded->hits));
        for (const Value& hit : loaded->hits) places.push_back(hit.second);
    });
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("no design database");
    int64_t pairs = 0;
    for (auto _ : state) {
        ++loaded->run;
        pairs = box_check(f);
    }
    state.counters["pairs"] = static_cast<double>(pairs);
    krv::set_map_meeting_search(nullptr);
}
BENCHMARK(BM_ClashBoxCheckInBoostRTree)->Unit(benchmark::kMillisecond);

void BM_AllPairs(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("no design database");
    int64_t pairs = 0;
    for (auto _ : state) {
        pairs = 0;
        for (std::size_t i = 0; i < f.boxes.size(); ++i) {
            if (!f.is_listed[i]) continue;
            const IntegerBox query = grown(f.boxes[i], f.margin);
            for (std::size_t j = 0; j < f.boxes.size(); ++j) {
                if (counted(f, i, j) && meets(query, f.boxes[j])) ++pairs;
            }
        }
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_AllPairs)->Unit(benchmark::kMillisecond);

void BM_CgalBoxIntersection(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("no design database");
    using CBox = CGAL::Box_intersection_d::Box_with_info_d<int, 3, std::size_t>;
    int64_t pairs = 0;
    for (auto _ : state) {
        std::vector<CBox> queries;
        std::vector<CBox> all;
        for (std::size_t i = 0; i < f.boxes.size(); ++i) {
            const IntegerBox& b = f.boxes[i];
            all.emplace_back(std::array<int, 3>{b[0], b[1], b[2]}.data(), std::array<int, 3>{b[3], b[4], b[5]}.data(),
                             i);
            if (!f.is_listed[i]) continue;
            const IntegerBox q = grown(b, f.margin);
            queries.emplace_back(std::array<int, 3>{q[0], q[1], q[2]}.data(),
                                 std::array<int, 3>{q[3], q[4], q[5]}.data(), i);
        }
        pairs = 0;
        CGAL::box_intersection_d(
            queries.begin(), queries.end(), all.begin(), all.end(),
            [&](const CBox& a, const CBox& b) {
                if (counted(f, a.info(), b.info())) ++pairs;
            },
            std::ptrdiff_t(10), CGAL::Box_intersection_d::CLOSED);
    }
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_CgalBoxIntersection)->Unit(benchmark::kMillisecond);

void BM_BoostRTree(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("no design database");
    using Value = std::pair<RBox, std::size_t>;
    int64_t pairs = 0;
    std::vector<Value> hits;
    for (auto _ : state) {
        std::vector<Value> values;
        values.reserve(f.boxes.size());
        for (std::size_t i = 0; i < f.boxes.size(); ++i) {
            const IntegerBox& b = f.boxes[i];
            values.emplace_back(RBox(Point(b[0], b[1], b[2]), Point(b[3], b[4], b[5])), i);
        }
        const bgi::rtree<Value, bgi::quadratic<16>> tree(values.begin(), values.end());
        pairs = 0;
        for (std::size_t i = 0; i < f.boxes.size(); ++i) {
            if (!f.is_listed[i]) continue;
            const IntegerBox q = grown(f.boxes[i], f.margin);
            hits.clear();
            tree.query(bgi::intersects(RBox(Point(q[0], q[1], q[2]), Point(q[3], q[4], q[5]))),
                       std::back_inserter(hits));
            for (const Value& hit : hits) {
                if (counted(f, i, hit.second) && meets(q, f.boxes[hit.second])) ++pairs;
            }
        }
    }
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_BoostRTree)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
