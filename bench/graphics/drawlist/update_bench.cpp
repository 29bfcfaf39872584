// The update after changes on a zone of 10,000 equipment, each with a
// cylinder, all on the draw list. One DIAM put followed by UPDATD (one
// segment rebuilt, the current group recoloured) against REPALL of the
// whole list: goal REPALL at least 2,000 times slower. 1,000 POS puts
// followed by one UPDATD (transforms only) against REPELE of the same
// 1,000 equipment: goal at least 20 times faster. No render is timed.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/module/sample_session.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/sysdblib/database_modes.h"
#include "graphics/drawlist/add/representation_rebuilds.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/change/element_changes.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "language/macro/command_engine.h"
#include "platform/pelvane/pelvane.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "ui/forms/input_modes.h"

namespace {

using Ref = std::array<int32_t, 2>;
constexpr std::string_view kPassword = "Bench-update-3";
constexpr int32_t kEquipment = 10000;
// May not exceed kEquipment: the move and rebuild benchmarks index the equipment list from 0 up to
// this count without a bounds check.
constexpr int32_t kMoved = 1000;
constexpr int32_t kEquipmentType = krv::name_code("EQUI");
constexpr int32_t kCylinderType = krv::name_code("CYLI");
constexpr int32_t kDiameter = krv::name_code("DIAM");
constexpr int32_t kPosition = krv::name_code("POS");

// Reads REF from whatever element is current, so it has to be called right after the navigation or
// creation whose reference is wanted.
Ref reference_of_current() {
    Ref reference{};
    krv::DGETF(krv::name_code("REF"), reference);
    return reference;
}

// One database session and one filled zone, shared by the four benchmarks. The session is declared
// first, so it is constructed before anything the constructor does and destroyed after the other
// members. The two lists run in parallel: cylinders[i] belongs to equipment[i].
struct Bench {
    krv::bench::SampleSession session{"krv-update-bench-", kPassword, false};
    Ref zone{};
    std::vector<Ref> equipment;
    std::vector<Ref> cylinders;
    bool ready = false;

    // Each early return leaves ready false, which the benchmarks test before they touch the lists.
    Bench() {
        if (!session.ready) return;
        krv::testing::start_draw_list();
        // Sets the lowest mode bit and keeps the others as they were.
        krv::SETMOD(krv::QRYMOD() | 1);
        if (!make_zone()) return;
        krv::drawlist_add_element(zone);
        // Only the zone is added, yet the list must then count one entry for each equipment; any
        // other length marks the setup as failed.
        ready = krv::DRLLEN() == kEquipment;
    }

    bool make_zone() {
        const std::string lines = "/*\nNEW SITE /UPDATESITE\nNEW ZONE /UPDATEZONE\n";
        if (krv::ZEKDO1(lines, static_cast<int32_t>(lines.size())) != 0) return false;
        krv::SWOVWR();
        // Cleared here so that the check after the loop speaks of the creations and puts, not of
        // the commands above.
        krv::db_clear_error();
        zone = reference_of_current();
        for (int32_t e = 0; e < kEquipment; ++e) {
            krv::DCREAT(krv::kDbDirectionFromEnd, kEquipmentType);
            // A grid 100 wide with a pitch of 3000; the row comes from integer division. Equipment
            // 1234 stands at x = 34 * 3000 = 102000, y = 12 * 3000 = 36000.
            const std::array<float, 3> position{static_cast<float>(e % 100) * 3000.0F,
                                                static_cast<float>(e / 100) * 3000.0F, 0.0F};
            krv::DPUTRA(kPosition, position, 3);
            equipment.push_back(reference_of_current());
            krv::DCREAT(krv::kDbDirectionFromEnd, kCylinderType);
            krv::DPUTR(kDiameter, 1000.0F);
            krv::DPUTR(krv::name_code("HEIG"), 2000.0F);
            cylinders.push_back(reference_of_current());
            // One return for the cylinder and one for the equipment, so that the next pass creates
            // under the zone again and not inside the last cylinder.
            krv::DRETUR();
            krv::DRETUR();
        }
        const bool made = krv::db_last_error() == 0;
        krv::db_clear_error();
        return made;
    }
};

// Built on the first call, which each benchmark makes before its timed loop. A failed setup is
// kept too and not tried again, and changes made by one benchmark are still there for the next.
Bench& bench() {
    static Bench made;
    return made;
}

void BM_OneSizeUpdate(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the zone could not be made");
    const Ref cylinder = bench().cylinders[kEquipment / 2];
    // Done once, ahead of the loop: the puts below go to the current element, which has to stay
    // this cylinder.
    krv::DGOTO(cylinder);
    float diameter = 1000.0F;
    for (auto _ : state) {
        // Goes 1100, 1000, 1100 and so on, so that successive passes put different values. Both
        // are exact as floats, which makes the equality test reliable.
        diameter = diameter == 1000.0F ? 1100.0F : 1000.0F;
        krv::DPUTR(kDiameter, diameter);
        // Reports the changed attribute with its element and type, after the put and before the
        // update that is to act on it.
        krv::EVALAT(cylinder, kCylinderType, kDiameter);
        krv::UPDATD();
    }
}

void BM_RebuildAll(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the zone could not be made");
    for (auto _ : state) krv::REPALL();
    state.SetItemsProcessed(state.iterations() * kEquipment);
}

// Arg 1: the owner chains' kept levels switched off, as before they were kept.
void BM_ThousandMovesUpdate(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the zone could not be made");
    // Arg 0 gives true and Arg 1 false. The setting outlives this function, hence the reset to
    // true after the loop.
    krv::set_frame_memos(state.range(0) == 0);
    float shift = 0.0F;
    for (auto _ : state) {
        // Alternates between 100 and 0, so equipment 5 moves from x = 15000 to 15100 and back on
        // the next pass.
        shift = shift == 0.0F ? 100.0F : 0.0F;
        for (int32_t e = 0; e < kMoved; ++e) {
            const Ref& element = bench().equipment[static_cast<std::size_t>(e)];
            krv::DGOTO(element);
            const std::array<float, 3> position{static_cast<float>(e % 100) * 3000.0F + shift,
                                                static_cast<float>(e / 100) * 3000.0F, 0.0F};
            krv::DPUTRA(kPosition, position, 3);
            krv::EVALAT(element, kEquipmentType, kPosition);
        }
        // Outside the inner loop: one update handles all the moves of the pass, and that is the
        // cost being compared.
        krv::UPDATD();
    }
    krv::set_frame_memos(true);
    state.SetItemsProcessed(state.iterations() * kMoved);
}

// Takes the same first kMoved equipment as the moves benchmark, with one REPELE call for each, so
// the items per second of the two compare directly.
void BM_ThousandRebuilds(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the zone could not be made");
    for (auto _ : state) {
        for (int32_t e = 0; e < kMoved; ++e) krv::REPELE(bench().equipment[static_cast<std::size_t>(e)]);
    }
    state.SetItemsProcessed(state.iterations() * kMoved);
}

BENCHMARK(BM_OneSizeUpdate)->Name("DIAM_put_UPDATD")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildAll)->Name("REPALL_10000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandMovesUpdate)->Name("POS_puts_1000_UPDATD")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandRebuilds)->Name("REPELE_1000")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
