// The straight leg of the middle valve of a branch of 1,000 DN50 valves in
// line with tubes between them, generated on the sample project ABC: through
// MUVO_PipeElement::getLegItems (a wrapper, a factory call and an ordered
// insert per item), beside a plain walk over the same members and tubes
// with DB_ElementActual::next and prev reading ADIR and LDIR and collecting
// the references in a vector. Goal: within 2x of the walk.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/database/access/krvgetattlib/valve_branch.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/db_element.h"
#include "geometry/backend/tubes/tube_pieces.h"
#include "geometry/values/router_angles.h"
#include "graphics/drawlist/build/implied_tubes.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_pipe_element.h"

namespace {

using namespace krv::bench::valve_branch;

constexpr std::string_view kPassword = "Bench-legs-1";

Branch& legs_branch() { return krv::bench::valve_branch::branch("krv-legs-bench-", kPassword); }

DB_Element middle_valve() {
    const Reference& valve = legs_branch().valves[kValves / 2];
    return DB_Element(DB_Ref(valve[0], valve[1]));
}

bool straight(const DB_Element& element, const D3_Vector& reference) {
    D3_Vector direction;
    if (!element->getAtt(*ATT_LDIR, 0, direction)) return true;
    return direction.isParallel(reference, 1e-6) || direction.isAntiParallel(reference, 1e-6);
}

// Both ways from the start while the members run straight.
std::vector<std::array<int32_t, 2>> plain_leg(const DB_Element& start) {
    std::vector<std::array<int32_t, 2>> leg{{start->asPointer()[0], start->asPointer()[1]}};
    D3_Vector reference;
    start->getAtt(*ATT_LDIR, 0, reference);
    for (const bool forward : {true, false}) {
        for (DB_Element at = forward ? start->next() : start->prev(); at.isOK();
             at = forward ? at->next() : at->prev()) {
            D3_Vector arrive;
            at->getAtt(*ATT_ADIR, 0, arrive);
            leg.push_back({at->asPointer()[0], at->asPointer()[1]});
            if (!straight(at, reference)) break;
        }
    }
    return leg;
}

// A straight tube joins the implied tube's two ends: its ends as the tube
// pieces give them, tested as the drawing's implied tubes are.
bool tube_lines_up(const DB_Element& tube) {
    std::array<float, 3> start{};
    std::array<float, 3> start_direction{};
    std::array<float, 3> end{};
    std::array<float, 3> end_direction{};
    std::array<int32_t, 2> start_reference{};
    std::array<float, 9> duct{};
    float start_bore = 0.0F;
    float end_bore = 0.0F;
    int32_t start_connection = 0;
    int32_t end_connection = 0;
    int32_t start_found = 0;
    int32_t start_valid = 0;
    int32_t end_found = 0;
    int32_t end_valid = 0;
    const std::array<int32_t, 2> words{tube->asPointer()[0], tube->asPointer()[1]};
    {
        const DB_StackGuard kept;
        if (krv::db_go_to_element(words) == 0) {
            krv::db_clear_error();
            return false;
        }
        krv::GTTUBE(words, start, start_direction, start_bore, start_connection, start_found, start_valid,
                    start_reference, end, end_direction, end_bore, end_connection, end_found, end_valid, duct);
    }
    bool aligned = false;
    return krv::LIMPOK(start, start_direction, start_bore, start_found != 0, start_valid != 0, end, end_direction,
                       end_bore, end_found != 0, end_valid != 0, aligned) &&
           aligned;
}

// The plain walk with what the leg must know of each item besides its
// directions: a component's arrive and leave angles, read as attributes and
// beyond the module's angle tolerance ending the leg, and an implied tube's
// two ends joined by a straight tube, or the leg ends before it.
std::vector<std::array<int32_t, 2>> plain_leg_with_angles(const DB_Element& start) {
    std::vector<std::array<int32_t, 2>> leg{{start->asPointer()[0], start->asPointer()[1]}};
    double angle_tolerance = 0.0;
    double position_tolerance = 0.0;
    krv::qromto_degrees(angle_tolerance, position_tolerance);
    D3_Vector reference;
    start->getAtt(*ATT_LDIR, 0, reference);
    for (const bool forward : {true, false}) {
        for (DB_Element at = forward ? start->next() : start->prev(); at.isOK();
             at = forward ? at->next() : at->prev()) {
            if (krv::is_tubi_element(at)) {
                if (!tube_lines_up(at)) break;
                leg.push_back({at->asPointer()[0], at->asPointer()[1]});
                continue;
            }
            D3_Vector arrive;
            at->getAtt(*ATT_ADIR, 0, arrive);
            double arrive_angle = 0.0;
            double leave_angle = 0.0;
            at->getAtt(*ATT_AQANG, 0, arrive_angle);
            at->getAtt(*ATT_LQANG, 0, leave_angle);
            leg.push_back({at->asPointer()[0], at->asPointer()[1]});
            if (std::abs(arrive_angle) > angle_tolerance || std::abs(leave_angle) > angle_tolerance) break;
            if (!straight(at, reference)) break;
        }
    }
    return leg;
}

int wrapper_leg(MUVO_PipeElement& valve) {
    MUVO_ElementList list;
    valve.getLegItems(list);
    return list.size();
}

void BM_PlainWalkOfTheLeg(benchmark::State& state) {
    if (!legs_branch().ready) {
        state.SkipWithError("the branch could not be generated");
        return;
    }
    const DB_Element valve = middle_valve();
    std::size_t items = 0;
    for (auto _ : state) {
        const auto leg = plain_leg(valve);
        items = leg.size();
        benchmark::DoNotOptimize(leg.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * items));
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_PlainWalkOfTheLeg)->Unit(benchmark::kMillisecond);

void BM_PlainWalkOfTheLegWithAngles(benchmark::State& state) {
    if (!legs_branch().ready) {
        state.SkipWithError("the branch could not be generated");
        return;
    }
    const DB_Element valve = middle_valve();
    std::size_t items = 0;
    for (auto _ : state) {
        const auto leg = plain_leg_with_angles(valve);
        items = leg.size();
        benchmark::DoNotOptimize(leg.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * items));
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_PlainWalkOfTheLegWithAngles)->Unit(benchmark::kMillisecond);

void BM_WrapperLegItems(benchmark::State& state) {
    if (!legs_branch().ready) {
        state.SkipWithError("the branch could not be generated");
        return;
    }
    MUVO_Auto_ElementFactory factory;
    MUVO_Element::setFactory(&factory);
    MUVO_PipeElement valve(middle_valve());
    int items = 0;
    for (auto _ : state) {
        items = wrapper_leg(valve);
        benchmark::DoNotOptimize(items);
    }
    MUVO_Element::setFactory(nullptr);
    state.SetItemsProcessed(state.iterations() * items);
    state.counters["items"] = items;
}
BENCHMARK(BM_WrapperLegItems)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
