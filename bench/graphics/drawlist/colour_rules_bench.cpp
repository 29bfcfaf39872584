// AUTCO2 with 20 display rules over 10,000 equipment of a zone generated in
// the sample project ABC: 19 rules select other types, the last selects
// equipment and colours it from its east co-ordinate. Beside it, a plain
// loop reads the same attributes with DGOTO, DGETI and DGETRA and makes the
// same 20 tests by hand, and AUTCO2 again with every selection decoded at
// every test, as it was before the rules kept their selections decoded. Goal: AUTCO2 within 10 times the plain loop, as
// compiled expressions are within 10 times of hand-written code. The
// selection tests alone are timed too: they take most of AUTCO2. Before
// timing, both must give every element the same colour.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/geometry/backend/generated_zone.h"
#include "bench/module/sample_session.h"
#include "graphics/drawlist/colsel/colour_rules.h"
#include "query/element_selection.h"

namespace {

using Ref = std::array<int32_t, 2>;
constexpr std::string_view kPassword = "Bench-colours-3";
constexpr int32_t kEquipment = 10'000;
constexpr std::array<std::string_view, 19> kOtherTypes = {
    "BOX", "CYLI", "DISH", "CONE", "PYRA", "SNOU", "CTOR", "RTOR", "SLCY", "EXTR",
    "NBOX", "NCYL", "NCON", "NPYR", "NSNO", "NCTO", "NRTO", "NDIS", "NSLC"};

struct Bench {
    krv::bench::SampleSession session{"krv-colour-rules-bench-", kPassword, false};
    std::vector<Ref> equipment;
    std::vector<int32_t> types;
    bool ready = false;

    Bench() {
        if (!session.ready || !make_zone() || !define_rules()) return;
        for (const std::string_view type : kOtherTypes) types.push_back(krv::pack_name(type));
        ready = true;
    }

    bool make_zone() {
        const std::string lines = "/*\nNEW SITE /COLOURSITE\nNEW ZONE /COLOURZONE\n";
        if (krv::ZEKDO1(lines, static_cast<int32_t>(lines.size())) != 0) return false;
        krv::SWOVWR();
        krv::db_clear_error();
        for (int32_t e = 0; e < kEquipment; ++e) {
            krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("EQUI"));
            krv::bench::put_reals("POS", {static_cast<float>(e % 100) * 1000.0F, static_cast<float>(e / 100) * 1000.0F, 0});
            equipment.push_back(krv::bench::current_reference());
            krv::DRETUR();
        }
        const bool made = krv::db_last_error() == 0;
        krv::db_clear_error();
        return made;
    }

    static bool define_rules() {
        std::string lines = "AUTOCOLOUR RESET\nAUTOCOLOUR ON\n";
        for (const std::string_view type : kOtherTypes) lines += "AUTOCOLOUR ALL " + std::string(type) + " COLOUR 3\n";
        lines += "AUTOCOLOUR ALL EQUI COLOUR (POS[1] / 1000 + 1)\n";
        return krv::ZEKDO1(lines, static_cast<int32_t>(lines.size())) == 0 &&
               krv::colour_rule_set(krv::kDisplayRuleSet).rules.size() == 20;
    }
};

Bench& bench() {
    static Bench made;
    return made;
}

int32_t by_rules(const Ref& element) {
    int32_t colour = 0;
    int32_t translucency = 0;
    bool edges = false;
    return krv::AUTCO2(element, krv::kDisplayRuleSet, colour, translucency, edges) ? colour : 0;
}

int32_t by_hand(const Ref& element) {
    krv::DGOTO(element);
    int32_t type = 0;
    krv::DGETI(krv::name_code("TYPE"), type);
    for (const int32_t other : bench().types) {
        if (type == other) return 3;
    }
    if (type != krv::name_code("EQUI")) return 0;
    std::array<float, 3> position{};
    int32_t count = 3;
    krv::DGETRA(krv::name_code("POS"), position, count);
    const float value = position[0] / 1000.0F + 1.0F;
    return value >= 1.0F && std::lround(value) <= 255 ? static_cast<int32_t>(std::lround(value)) : 0;
}

bool same_colours() {
    static const bool same = [] {
        for (const Ref& element : bench().equipment) {
            if (by_rules(element) != by_hand(element)) {
                std::fprintf(stderr, "colour %d by rules, %d by hand\n", by_rules(element), by_hand(element));
                return false;
            }
        }
        return true;
    }();
    return same;
}

void ColourRules(benchmark::State& state) {
    if (!bench().ready || !same_colours()) return state.SkipWithError("the rules or the zone could not be made");
    for (auto _ : state) {
        for (const Ref& element : bench().equipment) benchmark::DoNotOptimize(by_rules(element));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bench().equipment.size()));
}

void ColourRulesDecodingEachTest(benchmark::State& state) {
    if (!bench().ready || !same_colours()) return state.SkipWithError("the rules or the zone could not be made");
    krv::set_selection_memos(false);
    for (auto _ : state) {
        for (const Ref& element : bench().equipment) benchmark::DoNotOptimize(by_rules(element));
    }
    krv::set_selection_memos(true);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bench().equipment.size()));
}

void HandWrittenTests(benchmark::State& state) {
    if (!bench().ready || !same_colours()) return state.SkipWithError("the rules or the zone could not be made");
    for (auto _ : state) {
        for (const Ref& element : bench().equipment) benchmark::DoNotOptimize(by_hand(element));
    }
    krv::db_clear_error();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bench().equipment.size()));
}

// The rules' selection tests alone, to show how much of AUTCO2 they take.
void SelectionTestsAlone(benchmark::State& state) {
    if (!bench().ready || !same_colours()) return state.SkipWithError("the rules or the zone could not be made");
    const int32_t equi = krv::name_code("EQUI");
    for (auto _ : state) {
        for (const Ref& element : bench().equipment) {
            krv::DGOTO(element);
            for (const krv::ColourRule& rule : krv::colour_rule_set(krv::kDisplayRuleSet).rules) {
                int32_t status = 0;
                benchmark::DoNotOptimize(krv::LSELCE(rule.selection, element, equi, status));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bench().equipment.size()));
}

}  // namespace

BENCHMARK(SelectionTestsAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(ColourRules)->Unit(benchmark::kMillisecond);
BENCHMARK(ColourRulesDecodingEachTest)->Unit(benchmark::kMillisecond);
BENCHMARK(HandWrittenTests)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
