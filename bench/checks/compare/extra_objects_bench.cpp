// The objects of two lists of 2,000 items without an equal in the other:
// items labelled in groups of four with sizes, 1 % of them on each side
// without a counterpart.
//
// Compared work: CCCTEG, which tries CCTEST only within buckets of (kind,
// connection count, label); a plain sorted matching (both sides sorted by
// kind, connection count and label, then merged); and the loop over all
// pairs that CCCTEG's answer is defined by. Goal: CCCTEG within 2 times the
// sorted matching; the all-pairs loop is expected far slower.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "bench/checks/compare/object_comparison_start.h"
#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "system/memory/memory_areas.h"

namespace {

using krv::object_kind::kItem;

constexpr int kObjects = 2000;

struct Side {
    int32_t graph = 0;
    std::vector<int32_t> objects;
    int32_t list = 0;
};

Side side(bool reference) {
    start_object_comparison();
    Side s;
    int32_t status = 0;
    krv::GHMEMO(s.graph, status);
    for (int i = 0; i < kObjects; ++i) {
        int32_t o = 0;
        krv::GHADOB(s.graph, kItem, o, status);
        int32_t list = 0;
        krv::ALCREA(list, status);
        krv::ALSETL(list, "L" + std::to_string(i / 4), status);
        // Every hundredth object differs in size from its counterpart.
        const bool odd = i % 100 == 7 && !reference;
        krv::ALSETA(list, krv::kComparisonSet, "SIZE", std::to_string(i % 4) + (odd ? "9" : ""), 3, status);
        krv::GHSATL(o, list, status);
        krv::ALFREE(list, status);
        s.objects.push_back(o);
    }
    krv::HCRTEL(krv::CMSPAR(), kObjects, 0, s.list);
    krv::HPUTIA(s.list, 1, s.objects, kObjects);
    return s;
}

using Key = std::tuple<int32_t, int32_t, std::string>;
Key key_of(int32_t o) {
    int32_t kind = 0;
    int32_t status = 0;
    krv::GHTYPE(o, kind, status);
    std::string label(120, ' ');
    krv::GHGETL(o, label, status);
    return {kind, krv::CCNCHD(o), label};
}

void BM_ExtraObjectsBucketed(benchmark::State& state) {
    const Side a = side(true);
    const Side b = side(false);
    for (auto _ : state) {
        int32_t ref_extras = 0;
        int32_t target_extras = 0;
        int32_t ref_count = 0;
        int32_t target_count = 0;
        int32_t status = 0;
        krv::CCCTEG(a.list, b.list, ref_extras, target_extras, ref_count, target_count, status);
        if (ref_count != kObjects / 100 || target_count != kObjects / 100) state.SkipWithError("wrong extras");
        krv::HDLTEL(ref_extras);
        krv::HDLTEL(target_extras);
    }
}

void BM_SortedMatching(benchmark::State& state) {
    const Side a = side(true);
    const Side b = side(false);
    for (auto _ : state) {
        std::vector<std::pair<Key, int32_t>> left;
        std::vector<std::pair<Key, int32_t>> right;
        for (const int32_t o : a.objects) left.emplace_back(key_of(o), o);
        for (const int32_t o : b.objects) right.emplace_back(key_of(o), o);
        std::ranges::sort(left);
        std::ranges::sort(right);
        std::size_t matched = 0;
        for (std::size_t i = 0, j = 0; i < left.size() && j < right.size();) {
            if (left[i].first < right[j].first) {
                ++i;
            } else if (right[j].first < left[i].first) {
                ++j;
            } else {
                ++matched;
                ++i;
                ++j;
            }
        }
        benchmark::DoNotOptimize(matched);
    }
}

void BM_AllPairs(benchmark::State& state) {
    const Side a = side(true);
    const Side b = side(false);
    for (auto _ : state) {
        int extras = 0;
        std::vector<bool> tagged(b.objects.size(), false);
        for (const int32_t x : a.objects) {
            bool found = false;
            for (std::size_t j = 0; j < b.objects.size() && !found; ++j) {
                if (krv::CCTEST(x, b.objects[j])) {
                    tagged[j] = true;
                    found = true;
                }
            }
            extras += found ? 0 : 1;
        }
        benchmark::DoNotOptimize(extras);
    }
}

}  // namespace

BENCHMARK(BM_ExtraObjectsBucketed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortedMatching)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllPairs)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
