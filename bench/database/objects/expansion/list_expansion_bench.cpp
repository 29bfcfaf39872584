// DB_Utils::expandList of a hundred zones through their members (a
// 10,000-element hierarchy: each zone holds a hundred equipment) against a
// plain walk of the same members through the kernel's calls, collected in a
// std::unordered_set and handed out sorted, and the same walk reading each
// member's type beside its reference into a buffer of three words a member,
// as the member lists that expandList reads are made. Goal: within 1.2 times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "bench/database/bench_design_database.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/objects/db_element.h"
#include "database/objects/db_utils.h"

namespace {

using Ref = std::array<int32_t, 2>;

constexpr int32_t kZones = 100;
constexpr int32_t kMembers = 100;

struct Model {
    BenchWorkspace workspace{"krv-expansion-bench-"};
    Ref world{};
    std::vector<Ref> zones;
    std::vector<DB_Element> list;
    bool ready = false;

    Model() {
        ready = open_design_database(workspace, world);
        if (!ready) return;
        const Ref site = bench_make("SITE");
        for (int32_t z = 0; z < kZones; ++z) {
            krv::DGOTO(site);
            const Ref zone = bench_make("ZONE");
            zones.push_back(zone);
            list.emplace_back(DB_Ref(zone[0], zone[1]));
            for (int32_t m = 0; m < kMembers; ++m) {
                krv::DGOTO(zone);
                bench_make("EQUI");
            }
        }
        krv::db_clear_error();
    }
};

Model& model() {
    static Model built;
    return built;
}

struct RefHash {
    std::size_t operator()(const Ref& r) const {
        return std::hash<int64_t>()((static_cast<int64_t>(r[0]) << 32) | static_cast<uint32_t>(r[1]));
    }
};

void ExpandList(benchmark::State& state) {
    Model& m = model();
    if (!m.ready) return state.SkipWithError("the design database could not be made");
    std::vector<DB_Element> out;
    for (auto _ : state) {
        DB_Utils::expandList(m.list, *ATT_MEMB, out);
        benchmark::DoNotOptimize(out.data());
    }
    if (out.size() != static_cast<std::size_t>(kZones * kMembers)) state.SkipWithError("members missing");
    state.SetItemsProcessed(state.iterations() * kZones * kMembers);
}

void PlainMemberWalk(benchmark::State& state) {
    Model& m = model();
    if (!m.ready) return state.SkipWithError("the design database could not be made");
    std::vector<Ref> out;
    for (auto _ : state) {
        std::unordered_set<Ref, RefHash> seen;
        for (const Ref& zone : m.zones) {
            if (krv::db_go_to_element(zone) == 0) continue;
            for (int32_t n = 1; krv::db_move_down(krv::kDbDirectionFromStart, n) != 0; ++n) {
                Ref member{};
                krv::db_get_reference(krv::kDbSettingReference, member);
                seen.insert(member);
                krv::db_return();
            }
            krv::db_clear_error();
        }
        out.assign(seen.begin(), seen.end());
        std::sort(out.begin(), out.end());
        benchmark::DoNotOptimize(out.data());
    }
    if (out.size() != static_cast<std::size_t>(kZones * kMembers)) state.SkipWithError("members missing");
    state.SetItemsProcessed(state.iterations() * kZones * kMembers);
}

// The walk of PlainMemberWalk that also does what the member list of each
// zone holds beside each reference: the member's type, read from the kernel,
// the three words written one after another to a buffer that the walk
// reads back. The member list of expandList is made of those three words.
void PlainMemberWalkWithTypes(benchmark::State& state) {
    Model& m = model();
    if (!m.ready) return state.SkipWithError("the design database could not be made");
    std::vector<Ref> out;
    std::vector<int32_t> entries;
    for (auto _ : state) {
        std::unordered_set<Ref, RefHash> seen;
        for (const Ref& zone : m.zones) {
            if (krv::db_go_to_element(zone) == 0) continue;
            entries.clear();
            for (int32_t n = 1; krv::db_move_down(krv::kDbDirectionFromStart, n) != 0; ++n) {
                Ref member{};
                int32_t type = 0;
                krv::db_get_reference(krv::kDbSettingReference, member);
                krv::db_get_integer(krv::kDbSettingHardType, type);
                entries.insert(entries.end(), {member[0], member[1], type});
                krv::db_return();
            }
            krv::db_clear_error();
            for (std::size_t e = 0; e + 2 < entries.size(); e += 3) seen.insert(Ref{entries[e], entries[e + 1]});
        }
        out.assign(seen.begin(), seen.end());
        std::sort(out.begin(), out.end());
        benchmark::DoNotOptimize(out.data());
    }
    if (out.size() != static_cast<std::size_t>(kZones * kMembers)) state.SkipWithError("members missing");
    state.SetItemsProcessed(state.iterations() * kZones * kMembers);
}

BENCHMARK(ExpandList)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainMemberWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainMemberWalkWithTypes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
