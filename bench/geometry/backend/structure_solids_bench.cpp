// GTGEOM of 1,000 sections generated in ABC's frame /FRAME1 (lengths from a
// fixed random sequence, square ends, the 100 x 200 profile of /STEEL),
// beside a plain loop that makes the same rectangle profile and extrusion
// under the same placement and removes them. Goal: GTGEOM within 2.5 times
// the plain loop per section.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "bench/geometry/backend/generated_zone.h"
#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/values/d2_profile.h"
#include "system/text/name_codes.h"

namespace {

using Ref = std::array<int32_t, 2>;
constexpr std::string_view kPassword = "Bench-steel-5";
constexpr int kSections = 1'000;

struct Bench {
    krv::bench::SampleSession session{"krv-structure-solids-bench-", kPassword, false};
    std::vector<Ref> sections;
    std::vector<float> lengths;
    bool ready = false;

    Bench() {
        krv::KRVPPG();
        krv::CATPPG();
        if (!session.ready) return;
        Ref frame{};
        Ref profile{};
        if (!krv::bench::steel_frame_and_profile(frame, profile)) return;
        std::mt19937 random(20261231);
        std::uniform_real_distribution<float> length(500.0F, 8000.0F);
        for (int i = 0; i < kSections; ++i) {
            krv::DGOTO(frame);
            krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("SCTN"));
            const float y = static_cast<float>(i) * 500.0F;
            const float l = length(random);
            krv::bench::put_reals("POSS", {0, y, 3000});
            krv::bench::put_reals("POSE", {l, y, 3000});
            krv::bench::put_reals("DRNS", {-1, 0, 0});
            krv::bench::put_reals("DRNE", {1, 0, 0});
            krv::DPUTF(krv::name_code("SPRE"), profile);
            krv::DPUTI(krv::name_code("JUSL"), krv::name_code("NA"));
            if (krv::db_last_error() != 0) break;
            sections.push_back(krv::bench::current_reference());
            lengths.push_back(l);
        }
        krv::db_clear_error();
        krv::ovx_set_scan_options(0, 0, 0, 0, 0, 0);
        ready = static_cast<int>(sections.size()) == kSections;
    }
};

Bench& bench() {
    static Bench made;
    return made;
}

void SectionSolids(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the sections could not be made");
    krv::ovx_push_geometry_callback(krv::bench::accept_all);
    for (auto _ : state) {
        for (const Ref& section : bench().sections) {
            if (!krv::bench::solid_built_and_removed(section)) {
                krv::ovx_pop_geometry_callback();
                return state.SkipWithError("a section gave no solid");
            }
        }
    }
    krv::ovx_pop_geometry_callback();
    state.SetItemsProcessed(state.iterations() * kSections);
}

// The same rectangle along the same length in the section's frame (X across,
// Y up, Z along the member), made and removed directly.
void PlainExtrusions(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the sections could not be made");
    for (auto _ : state) {
        for (std::size_t i = 0; i < bench().sections.size(); ++i) {
            krv::DGOTO(bench().sections[i]);
            const D2_Profile rectangle = krv::bench::steel_rectangle();
            D3_Transform t;
            t.translate(D3_Vector(0, 500.0 * static_cast<double>(i), 3000));
            const int32_t placement = gm_CreateTransform();
            gm_SetTransform(placement, t);
            const int32_t group = gm_CreateCombination(1);
            gm_AddMember(gm_CreateExtrusion(gm_CreateProfile(rectangle), bench().lengths[i]), placement, group);
            gm_RemoveTree(group);  // with its placement
        }
    }
    state.SetItemsProcessed(state.iterations() * kSections);
}

BENCHMARK(SectionSolids)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainExtrusions)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
