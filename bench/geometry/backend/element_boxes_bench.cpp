// BOXELE of every primitive of the generated zone (1,000 EQUI, each with a
// CYLI holding an NCYL, two BOXes and a DISH: 5,000 elements) in its world
// frame, beside a plain loop that reads the same attributes with DGOTO and
// DGETR and calls the same box routines inline; and BOXELE of every element
// of ABC itself. Goal: BOXELE within 2 times the plain loop.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench/geometry/backend/generated_zone.h"
#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/changes/frame_transforms.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/box_accumulation.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/values/boxlib/primitive_boxes.h"

namespace {

using Ref = std::array<int32_t, 2>;
using Twelve = std::array<float, 12>;
constexpr std::string_view kPassword = "Bench-boxes-7";

// An element with its type and world frame worked out beforehand, so that neither box benchmark
// spends measured time on the frame.
struct Placed {
    Ref reference{};
    int32_t type = 0;
    Twelve world{};
};

Placed placed(const Ref& reference) {
    Placed p;
    p.reference = reference;
    krv::DGOTO(reference);
    krv::DGETI(krv::name_code("TYPE"), p.type);
    int32_t status = 0;
    krv::WSTRAM(p.world, status);
    // The error state is shared, and collect uses it as its loop condition, so nothing raised here
    // may be left behind.
    krv::db_clear_error();
    return p;
}

// Every element below the reference, depth first.
void collect(const Ref& reference, std::vector<Placed>& out) {
    // The element goes in ahead of its members, so an owner precedes everything below it.
    out.push_back(placed(reference));
    std::vector<Ref> members;
    krv::DGOTO(reference);
    krv::DFIND(krv::kDbDirectionFromStart, 1);
    // Steps through the members by going down to one, noting it, returning to the owner and moving
    // forward to the next; the move that finds none sets the error that ends the loop.
    while (krv::db_last_error() == 0) {
        members.push_back(krv::bench::current_reference());
        krv::DRETUR();
        krv::DFIND(krv::kDbDirectionForward, 1);
    }
    krv::db_clear_error();
    // The recursion starts only after all members are noted, because each call moves the current
    // element on which the loop above depends.
    for (const Ref& m : members) collect(m, out);
}

// The session is the first member, so it is open before the constructor body runs and closes after
// the vectors are gone.
struct Bench {
    krv::bench::SampleSession session{"krv-element-boxes-bench-", kPassword, false};
    std::vector<Placed> sample;
    std::vector<Placed> zone;
    bool ready = false;

    Bench() {
        krv::KRVPPG();
        krv::CATPPG();
        if (!session.ready) return;
        Ref world{};
        krv::MDENCO("/*", world);
        krv::db_clear_error();
        // Collected before the zone is generated, so this set holds the sample's own elements and
        // none of the generated ones.
        collect(world, sample);
        const std::vector<Ref> primitives = krv::bench::make_generated_zone();
        for (const Ref& p : primitives) {
            zone.push_back(placed(p));
            // The bore below each cylinder.
            if (zone.back().type != krv::name_code("CYLI")) continue;
            krv::DGOTO(p);
            krv::DFIND(krv::kDbDirectionFromStart, 1);
            // The bore is not among the returned primitives, so it is reached as the cylinder's
            // first member. With 4,000 primitives and 1,000 bores the zone holds 5,000 elements.
            zone.push_back(placed(krv::bench::current_reference()));
        }
        // Four primitives are expected per equipment: the cylinder, two boxes and the dish. Bores
        // are left out of this count.
        ready = primitives.size() == 4 * krv::bench::kGeneratedEquipment;
    }
};

// Built on first use and shared by all three benchmarks; each tests the ready flag before its
// loop, so the building is not timed.
Bench& bench() {
    static Bench made;
    return made;
}

void box_all(benchmark::State& state, const std::vector<Placed>& elements) {
    std::array<float, 6> box{};
    for (auto _ : state) {
        for (const Placed& p : elements) {
            // BOXELE is given a type and a frame but no reference, so the element has to be made
            // current first.
            krv::DGOTO(p.reference);
            std::array<int32_t, 3> flags{};
            int32_t ierr = 0;
            krv::BOXELE(p.type, p.world, box, flags, ierr);
        }
        benchmark::DoNotOptimize(box);
    }
    // Counting elements and not runs gives a rate per element, which can be compared between sets
    // of different size.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(elements.size()));
}

void ZoneBoxes(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the zone could not be made");
    box_all(state, bench().zone);
}

void SampleBoxes(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the sample could not be opened");
    box_all(state, bench().sample);
}

// Reads from the current element, so the caller must have gone to it first. The value starts at
// zero and is therefore defined even if the read sets nothing.
float real(std::string_view attribute) {
    float value = 0.0F;
    krv::DGETR(krv::pack_name(attribute), value);
    return value;
}

void PlainZoneBoxes(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the zone could not be made");
    const int32_t box_type = krv::name_code("BOX");
    const int32_t dish = krv::name_code("DISH");
    std::array<float, 6> box{};
    for (auto _ : state) {
        for (const Placed& p : bench().zone) {
            krv::DGOTO(p.reference);
            int32_t type = 0;
            // The type is read again although the entry already holds it, so that this loop also
            // bears the cost of the read.
            krv::DGETI(krv::name_code("TYPE"), type);
            if (type == box_type) {
                krv::MBXBOX(p.world, real("XLEN"), real("YLEN"), real("ZLEN"), box);
            } else if (type == dish) {
                krv::MBXDSH(p.world, real("HEIG"), real("DIAM"), real("RADI"), box);
            } else {
                // Cylinders and bores both arrive here, the only other types in the zone. The
                // diameter is read once and passed twice, for two equal ends.
                const float d = real("DIAM");
                krv::MBXSNO(p.world, real("HEIG"), 0.0F, 0.0F, d, d, box);
            }
            krv::db_clear_error();
        }
        benchmark::DoNotOptimize(box);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bench().zone.size()));
}

BENCHMARK(ZoneBoxes)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainZoneBoxes)->Unit(benchmark::kMillisecond);
BENCHMARK(SampleBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
