// GTGEOM of 1,000 sections generated in ABC's frame /FRAME1 (lengths from a
// fixed random sequence, square ends, the 100 x 200 profile of /STEEL),
// beside a plain loop that makes the same rectangle profile and extrusion
// under the same placement and removes them. Goal: GTGEOM within 2.5 times
// the plain loop per section. The plain loop reads nothing of the section
// or its catalogue; a second baseline reads what the build must read (the
// section's ends, directions, bearing angle, justification, profile, end
// connections and member line; the profile's catalogue component, its
// parameters, its geometry set's rectangle, its p-line set's neutral axis
// and the justification's p-line) through plain kernel calls before it
// makes the same extrusion beside the member line in a complex.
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
#include "model/elements/items/db_sctn.h"
#include "model/elements/items/item_codes.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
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

// The same with the standard data read again wherever the build places the
// section, as before each item kept its frame (the long way).
void SectionSolidsReadingTheStandardDataAgain(benchmark::State& state) {
    DB_Sctn::keepStandardFrame(false);
    SectionSolids(state);
    DB_Sctn::keepStandardFrame(true);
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

float reals(int32_t attribute, int32_t count, std::array<float, 3>& out) {
    int32_t n = count;
    krv::DGETRA(attribute, out, n);
    return out[0];
}

// A parameter word of the sample's catalogue: (40 1 -N 0) is N tenths of a
// millimetre, its first word's sign the value's.
double parameter(int32_t attribute) {
    std::array<int32_t, 4> words{};
    int32_t n = 4;
    krv::DGETIA(attribute, words, n);
    if (words[0] == 0) return 0.0;
    return (words[0] < 0 ? 1.0 : -1.0) * words[2] / 10.0;
}

Ref reference(int32_t attribute) {
    Ref r{};
    krv::DGETF(attribute, r);
    return r;
}

// The p-line's offset in the profile plane and its axis words.
D2_Point pline_offset() {
    std::array<int32_t, 2> axes{};
    int32_t n = 2;
    krv::DGETIA(krv::name_code("PLAX"), axes, n);
    return D2_Point(parameter(krv::name_code("PX")), parameter(krv::name_code("PY")));
}

void PlainReadsAndExtrusions(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the sections could not be made");
    namespace codes = krv::item_codes;
    for (auto _ : state) {
        for (const Ref& section : bench().sections) {
            krv::DGOTO(section);
            std::array<float, 3> start{};
            std::array<float, 3> end{};
            std::array<float, 3> direction{};
            reals(krv::name_code("POSS"), 3, start);
            reals(krv::name_code("POSE"), 3, end);
            reals(krv::name_code("DRNS"), 3, direction);
            reals(krv::name_code("DRNE"), 3, direction);
            int32_t bearing = 0;
            krv::DGETI(krv::name_code("BANG"), bearing);
            int32_t justification = 0;
            krv::DGETI(krv::name_code("JUSL"), justification);
            Ref connection{};
            krv::DGETF(codes::kStartConnection, connection);
            krv::DGETF(codes::kEndConnection, connection);
            int32_t member_line = 0;
            krv::DGETI(codes::kMemberLineNumber, member_line);
            krv::DGOTO(reference(krv::name_code("SPRE")));
            krv::DGOTO(reference(krv::name_code("CATR")));
            std::array<float, 3> sizes{};
            reals(krv::name_code("PARA"), 2, sizes);
            const Ref geometry_set = reference(krv::name_code("GSTR"));
            const Ref pline_set = reference(krv::name_code("PSTR"));
            krv::DGOTO(pline_set);
            krv::DGOTO(reference(krv::name_code("NARE")));
            const D2_Point neutral = pline_offset();
            krv::DGOTO(pline_set);
            krv::DFINDI(krv::kDbDirectionFromStart, krv::name_code("PKEY"), justification, justification);
            const D2_Point justified = pline_offset();
            krv::DGOTO(geometry_set);
            krv::DFIND(krv::kDbDirectionFromStart, 1);
            const D2_Point corner(parameter(krv::name_code("PX")), parameter(krv::name_code("PY")));
            const double width = parameter(krv::name_code("PXLE"));
            const double depth = parameter(krv::name_code("PYLE"));
            std::array<int32_t, 2> plane_axes{};
            int32_t n = 2;
            krv::DGETIA(krv::name_code("PLA"), plane_axes, n);
            D2_Profile rectangle(corner, 4);
            rectangle.addSpan(0, D2_Point(corner.x() + width, corner.y()));
            rectangle.addSpan(0, D2_Point(corner.x() + width, corner.y() + depth));
            rectangle.addSpan(0, D2_Point(corner.x(), corner.y() + depth));
            rectangle.close(0);
            if (krv::db_last_error() != 0 || width <= 0.0 || depth <= 0.0 || sizes[0] <= 0.0F)
                return state.SkipWithError("a plain read failed");
            const D3_Vector along(end[0] - start[0], end[1] - start[1], end[2] - start[2]);
            D3_Transform t;
            t.translate(D3_Vector(start[0] + neutral.x() - justified.x(), start[1] + neutral.y() - justified.y(),
                                  start[2]));
            const int32_t placement = gm_CreateTransform();
            gm_SetTransform(placement, t);
            const int32_t group = gm_CreateCombination(5);
            gm_AddMember(gm_CreateExtrusion(gm_CreateProfile(rectangle), along.length()), placement, group);
            gm_AddMember(gm_CreateStraight(D3_Point(0, 0, 0), D3_Point(0, 0, along.length())), 0, group);
            gm_RemoveTree(group);
        }
        krv::db_clear_error();
    }
    state.SetItemsProcessed(state.iterations() * kSections);
}

BENCHMARK(SectionSolids)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainExtrusions)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReadsAndExtrusions)->Unit(benchmark::kMillisecond);
BENCHMARK(SectionSolidsReadingTheStandardDataAgain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
