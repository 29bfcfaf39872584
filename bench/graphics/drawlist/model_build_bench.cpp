// drawlist_add_element of each equipment of a generated zone (1,000 EQUI,
// each a CYLI holding an NCYL, two BOXes and a DISH), then REMALL; beside a
// plain loop that builds the same item trees with GTGEOM and defines each
// primitive with VRG_define_primitive into a fresh segment of its own. Goal:
// the draw list within 2 times the plain loop. Before timing, both paths
// must leave the same number of primitives.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bench/geometry/backend/generated_zone.h"
#include "bench/module/sample_session.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "graphics/drawlist/replibx/primitive_definition.h"
#include "platform/pelvane/pelvane.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"

namespace {

using Ref = std::array<int32_t, 2>;
constexpr std::string_view kPassword = "Bench-models-7";
constexpr int32_t kDishKind = 9;

struct Bench {
    krv::bench::SampleSession session{"krv-model-build-bench-", kPassword, false};
    std::vector<Ref> equipment;
    std::vector<Ref> primitives;
    bool ready = false;

    Bench() {
        if (!session.ready) return;
        krv::testing::start_draw_list();
        primitives = krv::bench::make_generated_zone();
        // Every fourth primitive is a cylinder, the first member of its equipment.
        for (std::size_t k = 0; k < primitives.size(); k += 4) {
            krv::DGOTO(primitives[k]);
            Ref owner{};
            krv::DGETF(krv::name_code("OWNER"), owner);
            equipment.push_back(owner);
        }
        krv::db_clear_error();
        ready = primitives.size() == 4 * krv::bench::kGeneratedEquipment &&
                equipment.size() == krv::bench::kGeneratedEquipment;
    }
};

Bench& bench() {
    static Bench made;
    return made;
}

void fresh_forest() {
    pelvane::GLSTOP();
    pelvane::GLINIT(0, 0);
    pelvane::GLDFSG(pelvane::kChildSegment, {0, 1000});
    krv::CSSINI();
}

void through_the_draw_list() {
    for (const Ref& element : bench().equipment) krv::drawlist_add_element(element);
    krv::REMALL();
}

std::array<float, 16> matrix_of(const std::array<float, 12>& t) {
    return {t[0], t[1], t[2], 0, t[3], t[4], t[5], 0, t[6], t[7], t[8], 0, t[9], t[10], t[11], 1};
}

using Points = std::vector<std::array<float, 3>>;

// A shape with its p-point markers in its own segment below the open one.
void define_shape(const pelvane::SegmentName& name, int32_t kind, std::span<const float> data,
                  const std::array<float, 16>& matrix, const Points& points) {
    constexpr std::array<float, 16> kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    pelvane::VRG_define_segment(pelvane::kChildSegment, name);
    pelvane::VRG_set_matrix(matrix);
    pelvane::VRG_define_primitive(kind, {krv::kPlainIdentifier, 42}, {}, data, kIdentity);
    int32_t number = 0;
    for (const auto& point : points) {
        pelvane::VRG_define_primitive(krv::kPrimitivePoint, {++number, 0}, {}, point, kIdentity);
    }
    pelvane::VRG_goto_owner();
}

// The primitives of the generated zone in their order (a cylinder with its
// bore, two boxes, a dish), each equipment in a segment of its own.
void plain_loop() {
    const Points cylinder{{0, 0, 0}, {0, 0, 1500}, {0, 0, -1500}};
    const Points bore{{0, 0, 0}, {0, 0, 1400}, {0, 0, -1400}};
    const Points box{{0, 0, 0}, {60, 0, 0}, {0, 400, 0}, {0, 0, 500}, {-60, 0, 0}, {0, -400, 0}, {0, 0, -500}};
    const Points dish{{0, 0, 0}, {0, 0, 250}, {0, 0, 0}};
    int32_t equipment = 0;
    int32_t part = 0;
    for (std::size_t k = 0; k < bench().primitives.size(); ++k) {
        if (k % 4 == 0) {
            pelvane::VRG_goto({0, 1000});
            pelvane::VRG_define_segment(pelvane::kChildSegment, {++equipment, 0});
            part = 0;
        }
        krv::DGOTO(bench().primitives[k]);
        int32_t id = 0;
        std::array<float, 12> transform{};
        krv::GTGEOM(id, transform);
        const std::array<float, 16> matrix = matrix_of(transform);
        switch (k % 4) {
            case 0:
                define_shape({equipment, ++part}, krv::kPrimitiveCylinder, std::array<float, 2>{500, 3000}, matrix, cylinder);
                define_shape({equipment, ++part}, krv::variant_kind(krv::kPrimitiveCylinder, true),
                             std::array<float, 2>{400, 2800}, matrix, bore);
                break;
            case 3: define_shape({equipment, ++part}, kDishKind, std::array<float, 3>{500, 250, 0}, matrix, dish); break;
            default: define_shape({equipment, ++part}, krv::kPrimitiveBox, std::array<float, 3>{120, 800, 1000}, matrix, box);
        }
        if (id != 0) gm_RemoveTree(id);
    }
    krv::db_clear_error();
}

// The kinds of the primitives in the forest, sorted.
std::vector<int32_t> primitive_kinds() {
    std::istringstream lines(pelvane::pelvane_dump_tree());
    std::vector<int32_t> kinds;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word;
        int32_t kind = 0;
        if (words >> word >> kind && word == "primitive") kinds.push_back(kind);
    }
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

void check_same_primitives() {
    if (!bench().ready) return;
    fresh_forest();
    for (const Ref& element : bench().equipment) krv::drawlist_add_element(element);
    const std::vector<int32_t> modelled = primitive_kinds();
    krv::REMALL();
    fresh_forest();
    plain_loop();
    const std::vector<int32_t> plain = primitive_kinds();
    if (modelled != plain || plain.empty()) {
        std::fprintf(stderr, "%zu primitives through the draw list, %zu by the plain loop, or of other kinds\n",
                     modelled.size(), plain.size());
        std::exit(1);
    }
}

template <void (*Path)()>
void BM_Models(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the zone could not be made");
    for (auto _ : state) {
        state.PauseTiming();
        fresh_forest();
        state.ResumeTiming();
        Path();
    }
    state.SetItemsProcessed(state.iterations() * krv::bench::kGeneratedEquipment);
}

BENCHMARK(BM_Models<through_the_draw_list>)->Name("drawlist_add_element")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Models<plain_loop>)->Name("GTGEOM_VRG_define_primitive")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    check_same_primitives();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
