// GSCORI of 10,000 sections generated in ABC's frame /FRAME1, each asked
// with the element data cache made stale first (cold) and each asked again
// while its orientation is cached. The cache keeps 100 entries, so the
// sections are taken in rounds of ones whose slots differ, each round warmed
// outside the timing. Goal: the cached call at least 20 times faster; the
// move to each section, which both loops make, is timed on its own so that
// it can be taken off both figures.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "bench/geometry/backend/generated_zone.h"
#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/cache/pline_cache.h"
#include "geometry/backend/section_frames.h"

namespace {

using Ref = std::array<int32_t, 2>;
constexpr std::string_view kPassword = "Bench-axes-5";
constexpr int kSections = 10'000;

struct Bench {
    krv::bench::SampleSession session{"krv-section-axes-bench-", kPassword, false};
    std::vector<Ref> sections;
    // The sections in rounds of distinct cache slots.
    std::vector<std::vector<Ref>> rounds;
    bool ready = false;

    Bench() {
        krv::KRVPPG();
        krv::CATPPG();
        if (!session.ready) return;
        Ref frame{};
        krv::MDENCO("/FRAME1", frame);
        krv::db_clear_error();
        krv::SWOVWR();
        for (int i = 0; i < kSections; ++i) {
            krv::DGOTO(frame);
            krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("SCTN"));
            const auto y = static_cast<float>(i) * 10.0F;
            krv::bench::put_reals("POSS", {0, y, 3000});
            krv::bench::put_reals("POSE", {4000, y, 3000});
            krv::bench::put_reals("DRNS", {-1, 0, 0});
            krv::bench::put_reals("DRNE", {1, 0, 0});
            if (krv::db_last_error() != 0) break;
            sections.push_back(krv::bench::current_reference());
        }
        krv::db_clear_error();
        krv::pline_cache_create();
        std::vector<std::vector<Ref>> by_slot(krv::PlineCache::kSlots);
        for (const Ref& s : sections)
            by_slot[krv::PlineCache::slot(krv::kCacheOrientation, DB_Ref(s[0], s[1]))].push_back(s);
        for (bool more = true; more;) {
            more = false;
            std::vector<Ref> round;
            for (auto& list : by_slot) {
                if (list.empty()) continue;
                round.push_back(list.back());
                list.pop_back();
                more = true;
            }
            if (!round.empty()) rounds.push_back(round);
        }
        ready = static_cast<int>(sections.size()) == kSections;
    }
};

Bench& bench() {
    static Bench made;
    return made;
}

void axes(const Ref& s, std::array<float, 9>& m) {
    krv::DGOTO(s);
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    int32_t status = 0;
    krv::GSCORI(s, m, start, end, status);
}

void SectionAxesCold(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the sections could not be made");
    std::array<float, 9> m{};
    for (auto _ : state) {
        for (const Ref& s : bench().sections) {
            krv::pline_cache_clear();
            axes(s, m);
        }
        benchmark::DoNotOptimize(m);
    }
    state.SetItemsProcessed(state.iterations() * kSections);
}

void SectionAxesCached(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the sections could not be made");
    std::array<float, 9> m{};
    for (auto _ : state) {
        for (const std::vector<Ref>& round : bench().rounds) {
            state.PauseTiming();
            for (const Ref& s : round) axes(s, m);
            state.ResumeTiming();
            for (const Ref& s : round) axes(s, m);
        }
        benchmark::DoNotOptimize(m);
    }
    state.SetItemsProcessed(state.iterations() * kSections);
}

// The cached walk making each section current and nothing more: the part of
// that figure which is the caller's move, not GSCORI's work.
void SectionGotoOnly(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the sections could not be made");
    for (auto _ : state) {
        for (const std::vector<Ref>& round : bench().rounds) {
            state.PauseTiming();
            for (const Ref& s : round) krv::DGOTO(s);
            state.ResumeTiming();
            for (const Ref& s : round) krv::DGOTO(s);
        }
    }
    state.SetItemsProcessed(state.iterations() * kSections);
}

BENCHMARK(SectionAxesCold)->Unit(benchmark::kMillisecond);
BENCHMARK(SectionAxesCached)->Unit(benchmark::kMillisecond);
BENCHMARK(SectionGotoOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
