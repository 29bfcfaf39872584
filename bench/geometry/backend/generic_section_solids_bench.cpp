// GTGEOM of a generic section of 200 spine segments generated in ABC's
// frame /FRAME1 (straights of 1,000 alternating with arcs through a point
// 300 off their chord, the 100 x 200 profile of /STEEL), beside the same
// 100 extrusions and 100 revolutions built directly with no mitres; and the
// mitre directions of the section's item on their own. Goal: GTGEOM within
// 1.5 times the direct build.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

#include "bench/geometry/backend/generated_zone.h"
#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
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
#include "model/elements/items/db_gensec.h"
#include "model/elements/items/db_item.h"

namespace {

using Ref = std::array<int32_t, 2>;
constexpr std::string_view kPassword = "Bench-spine-5";
constexpr int kPairs = 100;  // a straight and an arc each
constexpr float kChord = 1000.0F;
constexpr float kRise = 300.0F;

struct Bench {
    krv::bench::SampleSession session{"krv-generic-section-bench-", kPassword, false};
    Ref section{};
    bool ready = false;

    Bench() {
        krv::KRVPPG();
        krv::CATPPG();
        if (!session.ready) return;
        Ref frame{};
        Ref profile{};
        if (!krv::bench::steel_frame_and_profile(frame, profile)) return;
        krv::DGOTO(frame);
        krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("GENSEC"));
        krv::bench::put_reals("POS", {0, 10000, 0});
        krv::DPUTF(krv::name_code("SPRE"), profile);
        section = krv::bench::current_reference();
        krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("SPINE"));
        krv::bench::put_reals("YDIR", {0, 0, 1});
        const Ref spine = krv::bench::current_reference();
        const auto point = [&spine](float x) {
            krv::DGOTO(spine);
            krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("POINSP"));
            krv::bench::put_reals("POS", {x, 0, 0});
        };
        float x = 0.0F;
        point(x);
        for (int i = 0; i < kPairs; ++i) {
            x += kChord;
            point(x);
            krv::DGOTO(spine);
            krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("CURVE"));
            krv::DPUTI(krv::name_code("CURTYP"), krv::name_code("THRU"));
            krv::bench::put_reals("POS", {x + kChord / 2, kRise, 0});
            x += kChord;
            point(x);
        }
        ready = krv::db_last_error() == 0;
        krv::db_clear_error();
        krv::ovx_set_scan_options(0, 0, 0, 0, 0, 0);
    }
};

Bench& bench() {
    static Bench made;
    return made;
}

void GenericSectionSolid(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the section could not be made");
    krv::ovx_push_geometry_callback(krv::bench::accept_all);
    for (auto _ : state) {
        if (!krv::bench::solid_built_and_removed(bench().section)) {
            krv::ovx_pop_geometry_callback();
            return state.SkipWithError("the section gave no solid");
        }
    }
    krv::ovx_pop_geometry_callback();
    state.SetItemsProcessed(state.iterations() * 2 * kPairs);
}

// The same straights and arcs as extrusions and revolutions of the profile,
// each under a placement of its own, in one union.
void DirectSegments(benchmark::State& state) {
    const double radius = (kChord * kChord / 4 + kRise * kRise) / (2 * kRise);
    const double sweep = 2 * std::asin(kChord / 2 / radius);
    for (auto _ : state) {
        const int32_t group = gm_CreateCombination(1);
        for (int i = 0; i < kPairs; ++i) {
            const D2_Profile rectangle = krv::bench::steel_rectangle();
            const int32_t profile = gm_CreateProfile(rectangle);
            D3_Transform straight;
            straight.translate(D3_Vector(2.0 * kChord * i, 10000, 0));
            const int32_t at_straight = gm_CreateTransform();
            gm_SetTransform(at_straight, straight);
            gm_AddMember(gm_CreateExtrusion(profile, kChord), at_straight, group);
            D3_Transform arc;
            arc.translate(D3_Vector(2.0 * kChord * i + kChord, 10000, 0));
            const int32_t at_arc = gm_CreateTransform();
            gm_SetTransform(at_arc, arc);
            gm_AddMember(gm_CreateRevolution(0, sweep, D2_Point(radius, 0), 90, gm_CreateProfile(rectangle)), at_arc,
                         group);
        }
        gm_RemoveTree(group);
    }
    state.SetItemsProcessed(state.iterations() * 2 * kPairs);
}

// The mitre directions alone: the item's segments are made outside the
// timing.
void MitreDirections(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the section could not be made");
    const std::unique_ptr<DB_Item> item =
        DB_Item::makeItem(DB_Ref(bench().section[0], bench().section[1]), nullptr, 0);
    auto* section = dynamic_cast<DB_Gensec*>(item.get());
    if (section == nullptr) return state.SkipWithError("no generic section item");
    for (auto _ : state) benchmark::DoNotOptimize(section->setMitrePlanes());
    state.SetItemsProcessed(state.iterations() * 2 * kPairs);
}

BENCHMARK(GenericSectionSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectSegments)->Unit(benchmark::kMillisecond);
BENCHMARK(MitreDirections)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
