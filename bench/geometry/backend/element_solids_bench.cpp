// GTGEOM of every primitive of a generated zone (1,000 EQUI, each with a
// CYLI holding an NCYL, two BOXes and a DISH: 4,000 calls) beside a plain
// loop that reads the same attributes with DGOTO, DGETR and DGETRA, makes
// the same modelling-library items and transforms and removes them; and the
// clash of ABC's /VESSEL with /PUMP moved to overlap it by 10 mm, GTCLRF in
// mode false beside gm_QueryClose on the same solids built directly in
// world co-ordinates. Goals: GTGEOM within 3 times the plain loop per
// element, GTCLRF within 1.5 times gm_QueryClose.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench/geometry/backend/generated_zone.h"
#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/sysdblib/database_modes.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/clash_geometry.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/backend/shared_items.h"
#include "geometry/modeller/gm_cc_clash.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "language/macro/command_engine.h"
#include "system/text/name_codes.h"

namespace {

using Ref = std::array<int32_t, 2>;
constexpr std::string_view kPassword = "Bench-solids-5";

struct Bench {
    krv::bench::SampleSession session{"krv-element-solids-bench-", kPassword, false};
    std::vector<Ref> primitives;
    bool ready = false;

    Bench() {
        // The computed attributes, as the module registers them at its start:
        // a nozzle's catalogue shape reads its parameters through them.
        krv::KRVPPG();
        krv::CATPPG();
        if (session.ready) {
            primitives = krv::bench::make_generated_zone();
            ready = primitives.size() == 4 * krv::bench::kGeneratedEquipment;
        }
        krv::ovx_set_scan_options(0, 0, 0, 0, 0, 0);
        krv::ovx_shared_transform();
    }
};

Bench& bench() {
    static Bench made;
    return made;
}

void ElementSolids(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the zone could not be made");
    krv::ovx_push_geometry_callback(krv::bench::accept_all);
    for (auto _ : state) {
        for (const Ref& primitive : bench().primitives) {
            if (!krv::bench::solid_built_and_removed(primitive)) {
                krv::ovx_pop_geometry_callback();
                return state.SkipWithError("a primitive gave no solid");
            }
        }
    }
    krv::ovx_pop_geometry_callback();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bench().primitives.size()));
}

float real(std::string_view attribute) {
    float value = 0.0F;
    krv::DGETR(krv::pack_name(attribute), value);
    return value;
}

// The placement of the current element from its position and orientation.
int32_t placed() {
    std::array<float, 3> position{};
    std::array<float, 3> orientation{};
    int32_t count = 3;
    krv::DGETRA(krv::name_code("POS"), position, count);
    count = 3;
    krv::DGETRA(krv::name_code("ORI"), orientation, count);
    D3_Transform t;
    t.rotate(orientation[0], orientation[1], orientation[2]);
    t.translate(D3_Vector(position[0], position[1], position[2]));
    const int32_t transform = gm_CreateTransform();
    gm_SetTransform(transform, t);
    return transform;
}

void PlainSolids(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the zone could not be made");
    const int32_t cylinder = krv::name_code("CYLI");
    const int32_t box = krv::name_code("BOX");
    for (auto _ : state) {
        for (const Ref& primitive : bench().primitives) {
            krv::DGOTO(primitive);
            int32_t type = 0;
            krv::DGETI(krv::name_code("TYPE"), type);
            int32_t id = 0;
            int32_t transform = placed();
            if (type == cylinder) {
                id = gm_CreateCombination(3);
                gm_AddMember(gm_CreateCylinder(0.5 * real("DIAM"), real("HEIG")), transform, id);
                krv::DFIND(krv::kDbDirectionFromStart, 1);
                gm_AddMember(gm_CreateCylinder(0.5 * real("DIAM"), real("HEIG")), placed(), id);
                krv::DRETUR();
                transform = 0;
            } else if (type == box) {
                id = gm_CreateBox(real("XLEN"), real("YLEN"), real("ZLEN"));
            } else {
                id = gm_CreateSphericalDish(0.5 * real("DIAM"), real("HEIG"));
            }
            gm_RemoveTree(id);
            if (transform != 0) gm_RemoveObject(transform);
        }
        krv::db_clear_error();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bench().primitives.size()));
}

Ref element(std::string_view name) {
    Ref reference{};
    krv::MDENCO(name, reference);
    krv::db_clear_error();
    return reference;
}

// The pump moved so that its casing reaches 10 mm into the vessel's shell.
bool pump_moved() {
    static const bool moved = [] {
        if (!bench().session.ready) return false;
        krv::DGOTO(element("/PUMP"));
        krv::bench::put_reals("POS", {5000, 3790, 0});
        const bool done = krv::db_last_error() == 0;
        krv::db_clear_error();
        return done;
    }();
    return moved;
}

void ClashOfEquipment(benchmark::State& state) {
    if (!pump_moved()) return state.SkipWithError("the pump could not be moved");
    const int32_t equi = krv::name_code("EQUI");
    const Ref vessel = element("/VESSEL");
    const Ref pump = element("/PUMP");
    for (auto _ : state) {
        if (!krv::GTCLRF(vessel, equi, pump, equi, 1.0F, false)) return state.SkipWithError("no clash found");
    }
    state.SetItemsProcessed(state.iterations());
}

D3_Transform world(std::string_view name) {
    krv::DGOTO(element(name));
    std::array<float, 12> t{};
    int32_t status = 0;
    krv::WSTRAM(t, status);
    return krv::element_access::transform_from_reals(t);
}

int32_t under(int32_t item, const D3_Transform& placement, int32_t owner) {
    const int32_t transform = gm_CreateTransform();
    gm_SetTransform(transform, placement);
    gm_AddMember(item, transform, owner);
    return owner;
}

void DirectClose(benchmark::State& state) {
    if (!pump_moved()) return state.SkipWithError("the pump could not be moved");
    for (auto _ : state) {
        state.PauseTiming();
        // The vessel's shell with its bore, saddles and nozzle; the pump's
        // casing; each in world co-ordinates.
        const int32_t vessel = gm_CreateCombination(1);
        const int32_t shell = gm_CreateCombination(3);
        gm_AddMember(gm_CreateCylinder(500, 3000), 0, shell);
        gm_AddMember(gm_CreateCylinder(400, 2800), 0, shell);
        under(shell, world("/SHELL"), vessel);
        under(gm_CreateBox(120, 800, 1000), world("/SADDLE1"), vessel);
        under(gm_CreateBox(120, 800, 1000), world("/SADDLE2"), vessel);
        D3_Transform nozzle = world("/N1");
        nozzle.translate(nozzle.applyToVector(D3_Vector(0, 0, 100)));
        under(gm_CreateCylinder(57.15, 200), nozzle, vessel);
        const int32_t pump = under(gm_CreateCylinder(300, 1000), world("/CASING"), gm_CreateCombination(1));
        state.ResumeTiming();
        D3_Point point;
        if (!gm_QueryClose(vessel, D3_Transform(), pump, D3_Transform(), 1.0, point)) {
            return state.SkipWithError("no clash found");
        }
        state.PauseTiming();
        gm_RemoveTree(vessel);
        gm_RemoveTree(pump);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(ElementSolids)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSolids)->Unit(benchmark::kMillisecond);
BENCHMARK(ClashOfEquipment)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectClose)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
