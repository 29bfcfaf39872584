// A translation applied to a group of 10,000 boxes held by 100 turned
// equipments (ROTGRO: each member's shift re-expressed in its owner's frame,
// the position moved through the guarded put), beside the plain loop a
// caller would write for the same effect: per member the owner's world
// transform (WSTRAM), its inverse (INTRAM), the two products (CONCAT), the
// moved position (TRAVEC) and the put (BPUTRA). Each round shifts by a new
// amount, so that no put finds its value held. Goal: ROTGRO within 2 times
// the loop; the ratio is the two times per round.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/module/sample_session.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/modelling/orient/rigid_moves.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kPassword = "Bench-rotation-7";
constexpr int kOwners = 100;
constexpr int kPerOwner = 100;
constexpr int32_t kBoxType = krv::name_code("BOX");
constexpr int32_t kGroupType = krv::name_code("GROU");
constexpr int32_t kPosition = krv::name_code("POS");
using ElementWords = std::array<int32_t, 2>;
using Transform = std::array<float, 12>;
// The owners turn a quarter further each: their frames differ.
constexpr std::array<const char*, 4> kTurns{"N", "W", "S", "E"};

struct Member {
    ElementWords element{};
    ElementWords owner{};
};

struct Plant {
    bool ready = false;
    ElementWords group{};
    std::vector<Member> members;
};

const Plant& plant() {
    static const Plant made = [] {
        Plant p;
        static krv::bench::SampleSession session("krv-rotation-bench-", kPassword, false);
        if (!session.ready) return p;
        std::string lines = "/ZONEG\n";
        for (int i = 0; i < kOwners; ++i) {
            lines += "NEW EQUI\nPOS E " + std::to_string(100 * i) + " N 50\nORI Y IS " + kTurns[i % 4] +
                     " AND Z IS U\n";
            for (int j = 0; j < kPerOwner; ++j) lines += "NEW BOX\nPOS E " + std::to_string(j) + "\nEND\n";
            lines += "END\n";
        }
        lines += "/*\nNEW GPWL\nNEW GROU /ROTATED\n";
        if (krv::ZEKDO1(lines, static_cast<int32_t>(lines.size())) != 0) return p;
        ElementWords zone{};
        krv::MDENCO("/ZONEG", zone);
        krv::MDENCO("/ROTATED", p.group);
        ElementWords vessel{};
        krv::MDENCO("/VESSEL", vessel);
        if (krv::db_last_error() != 0 || !krv::go_to_reference(zone)) return p;
        while (krv::move_down(krv::name_code("NEXT"), 1)) {
            const ElementWords owner = krv::current_reference();
            // The sample's own vessel stands on two boxes: they stay out.
            if (owner == vessel) {
                if (!krv::return_up()) return p;
                continue;
            }
            while (krv::move_down(krv::name_code("NEXT"), 1)) {
                if (krv::current_element_type() == kBoxType) p.members.push_back({krv::current_reference(), owner});
                if (!krv::return_up()) return p;
            }
            if (!krv::return_up()) return p;
        }
        for (const Member& member : p.members) {
            // An insert leaves the inserted element current.
            krv::DGOTO(p.group);
            krv::DINSER(krv::kDbDirectionFromEnd, member.element);
            if (krv::db_last_error() != 0) return p;
        }
        p.ready = p.members.size() == static_cast<std::size_t>(kOwners * kPerOwner);
        return p;
    }();
    return made;
}

Transform shift(std::size_t round) {
    return {1, 0, 0, 0, 1, 0, 0, 0, 1, 1.0F + static_cast<float>(round % 7), 0.5F, 0};
}

void GroupMove(benchmark::State& state) {
    const Plant& p = plant();
    if (!p.ready) return state.SkipWithError("the group could not be made");
    std::size_t round = 0;
    for (auto _ : state) {
        krv::ROTGRO(p.group, kGroupType, shift(round++), true);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(p.members.size()));
}

void PlainLoop(benchmark::State& state) {
    const Plant& p = plant();
    if (!p.ready) return state.SkipWithError("the group could not be made");
    std::size_t round = 0;
    for (auto _ : state) {
        const Transform t = shift(round++);
        for (const Member& member : p.members) {
            krv::DGOTO(member.owner);
            Transform world{};
            int32_t status = 0;
            krv::WSTRAM(world, status);
            Transform inverse = world;
            krv::INTRAM(inverse);
            Transform shifted{};
            krv::CONCAT(shifted, t, world);
            Transform local{};
            krv::CONCAT(local, inverse, shifted);
            krv::DGOTO(member.element);
            std::array<float, 3> position{};
            if (!krv::ppoint_reads::three_reals(kPosition, position)) return state.SkipWithError("unread");
            std::array<float, 3> moved{};
            krv::TRAVEC(moved, local, position);
            bool ok = false;
            krv::BPUTRA(kPosition, moved, 3, member.element, kBoxType, ok);
            if (!ok) return state.SkipWithError("the put failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(p.members.size()));
}

BENCHMARK(GroupMove)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainLoop)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
