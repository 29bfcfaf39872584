// The absolute positioning command "AT E x N y" run through the whole path
// (the macro engine's line loop, the scanner, the graph interpreter, the
// position compile and evaluation, the positioning actions and the guarded
// put) for 10,000 equipments in turn, beside the guarded put BPUTRA of the
// same positions on the same elements. Each round moves every element to a
// new place, so that no put is skipped. Goal: the command within 15 times
// the put; the ratio is the two times per item.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/module/sample_session.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "module/current_element.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kPassword = "Bench-position-5";
constexpr int kEquipments = 10'000;
constexpr int kPlaces = 8;
constexpr int32_t kEquipmentType = krv::name_code("EQUI");
constexpr int32_t kPosition = krv::name_code("POS");
using ElementWords = std::array<int32_t, 2>;

struct Plant {
    bool ready = false;
    std::vector<ElementWords> equipments;
};

const Plant& plant() {
    static const Plant made = [] {
        Plant p;
        static krv::bench::SampleSession session("krv-positioning-bench-", kPassword, false);
        if (!session.ready) return p;
        std::string lines = "/ZONEG\n";
        for (int i = 0; i < kEquipments; ++i) lines += "NEW EQUI\nEND\n";
        if (krv::ZEKDO1(lines, static_cast<int32_t>(lines.size())) != 0) return p;
        ElementWords zone{};
        krv::MDENCO("/ZONEG", zone);
        if (krv::db_last_error() != 0 || !krv::go_to_reference(zone)) return p;
        while (krv::move_down(krv::name_code("NEXT"), 1)) {
            if (krv::current_element_type() == kEquipmentType) p.equipments.push_back(krv::current_reference());
            if (!krv::return_up()) return p;
        }
        p.ready = p.equipments.size() >= static_cast<std::size_t>(kEquipments);
        // The sample's own equipments stand after the new ones.
        if (p.ready) p.equipments.resize(static_cast<std::size_t>(kEquipments));
        return p;
    }();
    return made;
}

// The places the elements visit in turn, as positions and as commands.
std::array<float, 3> place(int k) { return {1000.0F + 10.0F * static_cast<float>(k), 500.0F + static_cast<float>(k), 0.0F}; }

std::string command_at(int k) {
    const std::array<float, 3> p = place(k);
    return "AT E " + std::to_string(static_cast<int>(p[0])) + " N " + std::to_string(static_cast<int>(p[1]));
}

void PositioningCommand(benchmark::State& state) {
    const Plant& p = plant();
    if (!p.ready) return state.SkipWithError("the equipments could not be made");
    std::array<std::string, kPlaces> commands;
    for (int k = 0; k < kPlaces; ++k) commands[static_cast<std::size_t>(k)] = command_at(k);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t n = i % p.equipments.size();
        const std::string& command = commands[(i / p.equipments.size()) % kPlaces];
        ++i;
        // As going to the element by name does: the kernel and the module on it.
        krv::DGOTO(p.equipments[n]);
        krv::NEWCE2(p.equipments[n], kEquipmentType);
        if (krv::ZEKDO1(command, static_cast<int32_t>(command.size())) != 0) {
            return state.SkipWithError("the command failed");
        }
    }
    // The last command must have written its place, or nothing was measured.
    const std::size_t last = (i - 1) % p.equipments.size();
    const std::array<float, 3> expected = place(static_cast<int>(((i - 1) / p.equipments.size()) % kPlaces));
    krv::DGOTO(p.equipments[last]);
    std::array<float, 3> stored{};
    int32_t count = 3;
    krv::DGETRA(kPosition, stored, count);
    krv::db_clear_error();
    if (stored != expected) return state.SkipWithError("the command wrote nothing");
    state.SetItemsProcessed(state.iterations());
}

void GuardedPut(benchmark::State& state) {
    const Plant& p = plant();
    if (!p.ready) return state.SkipWithError("the equipments could not be made");
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t n = i % p.equipments.size();
        // Offset from the command's places, so that no put finds its value held.
        const std::array<float, 3> position = place(static_cast<int>((i / p.equipments.size()) % kPlaces) + kPlaces);
        ++i;
        bool ok = false;
        krv::BPUTRA(kPosition, position, 3, p.equipments[n], kEquipmentType, ok);
        if (!ok) return state.SkipWithError("the put failed");
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(PositioningCommand)->Iterations(3 * kEquipments);
BENCHMARK(GuardedPut)->Iterations(3 * kEquipments);

}  // namespace

BENCHMARK_MAIN();
