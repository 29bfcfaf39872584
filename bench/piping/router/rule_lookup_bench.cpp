// The governing rule of every component of a branch of 1,000 valves, found
// by GRGTRL: the branch's pipe carries a rule-set list of 10 entries (five
// HIGH, five LOW), each selecting the 20 rules of one rule list, 200 rules
// in all, each list's rules of a purpose of their own; every rule selects
// the valves whose arrive bore passes 40, and one valve in four has a rule
// of the purpose attached directly. The purpose asked for is the third LOW
// entry's, so seven entries are searched and their rules refused on purpose
// before one selection is evaluated. Beside it, the plain loop: every
// rule's selection evaluated for every component. Goal: GRGTRL at least 3
// times faster.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "bench/module/sample_elements.h"
#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/access/krvgetattlib/criteria_lists.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/mdblib/mdb_names.h"
#include "module/logical_words.h"
#include "piping/router/router/router_module_state.h"
#include "piping/router/router/rule_lookup.h"
#include "query/element_selection.h"
#include "query/selection_results.h"
#include "system/text/name_codes.h"

namespace {

using krv::ElementRef;
using Words = std::vector<int32_t>;

constexpr std::string_view kPassword = "Bench-rules-7";
constexpr int kComponents = 1000;
constexpr int kRuleLists = 10;
constexpr int kRulesEach = 20;
constexpr int kDirectEvery = 4;
// The third LOW entry's purpose: entries 1, 3, 5, 7, 9 are HIGH.
constexpr int kAskedList = 6;

krv::bench::SampleSession& session() {
    static krv::bench::SampleSession made("krv-rule-lookup-bench-", kPassword, false);
    return made;
}

// PURPA, PURPB, ...
int32_t purpose_of(int list) { return krv::pack_name("PURP" + std::string(1, static_cast<char>('A' + list - 1))); }

using krv::bench::element;
using krv::bench::make;

Words compiled_selection(const std::string& text) {
    const std::string line = "Q " + text + "\n";
    krv::ZEKDO1(line, static_cast<int32_t>(line.size()));
    Words words(2000);
    int32_t status = 0;
    krv::ATGTST(words, status);
    if (status != 0) return {};
    words.resize(static_cast<std::size_t>(words[0]));
    return words;
}

struct Model {
    std::vector<ElementRef> components;
    std::vector<ElementRef> rules;
    std::vector<Words> selections;
    bool ready = false;
};

bool put_words(std::string_view attribute, const Words& words, const ElementRef& at, std::string_view type) {
    bool ok = false;
    krv::BPUTIA(krv::pack_name(attribute), words, static_cast<int32_t>(words.size()), at, krv::pack_name(type), ok);
    krv::db_clear_error();
    return ok;
}

// Says what could not be made; the model is then not ready.
Model unmade(Model model, const char* what) {
    std::fprintf(stderr, "rule model: %s\n", what);
    return model;
}

Model build() {
    Model model;
    // The pseudo attributes (ABOR among them), as the module's start-up
    // registers them.
    krv::KRVPPG();
    krv::CATPPG();
    const Words valves = compiled_selection("ALL VALV WITH (ABOR GT 40)");
    if (valves.empty()) return unmade(std::move(model), "the rules' selection");
    const ElementRef zone = element("/PZ");
    Words criteria{0};
    for (int list = 1; list <= kRuleLists; ++list) {
        const std::string list_name = "/BRS" + std::to_string(list);
        const ElementRef rules = make(zone, "RLST", list_name);
        for (int r = 1; r <= kRulesEach; ++r) {
            const ElementRef rule = make(rules, "RRUL", list_name + "-" + std::to_string(r));
            bool ok = false;
            krv::BPUTI(krv::routing::kRuleKind, purpose_of(list), rule, krv::routing::kRuleType, ok);
            if (!ok || !put_words("RRSEL", valves, rule, "RRUL")) return unmade(std::move(model), "a rule");
            model.rules.push_back(rule);
            model.selections.push_back(valves);
        }
        const Words entry = compiled_selection("ALL RRUL FOR " + list_name);
        if (entry.empty()) return unmade(std::move(model), "a rule set's selection");
        criteria.insert(criteria.end(), entry.begin(), entry.end());
        criteria.push_back(list % 2 == 1 ? krv::routing::kHighPriority : krv::routing::kLowPriority);
    }
    criteria[0] = static_cast<int32_t>(criteria.size());
    if (!put_words("RCRIT", criteria, element("/P2"), "PIPE")) return unmade(std::move(model), "the rule sets");
    const ElementRef branch = make(element("/P2"), "BRAN", "/BB");
    for (std::string_view attribute : {"HBOR", "TBOR"}) {
        bool ok = false;
        krv::BPUTR(krv::pack_name(attribute), 50.0F, branch, krv::name_code("BRAN"), ok);
        if (!ok) return unmade(std::move(model), "the branch's bore");
    }
    const ElementRef direct = element("/BRS" + std::to_string(kAskedList) + "-" + std::to_string(kRulesEach));
    for (int n = 1; n <= kComponents; ++n) {
        const ElementRef valve = make(branch, "VALV", "/BB-V" + std::to_string(n));
        bool ok = false;
        krv::BPUTF(krv::name_code("SPRE"), element("/A1-VALV-50"), valve, krv::name_code("VALV"), ok);
        if (!ok) return unmade(std::move(model), "a valve");
        if (n % kDirectEvery == 0) {
            krv::BPUTFA(krv::routing::kDirectRules, direct, 1, valve, krv::name_code("VALV"), ok);
            if (!ok) return unmade(std::move(model), "a valve's direct rule");
        }
        model.components.push_back(valve);
    }
    krv::RTSHIE(krv::kRoutineTrue);
    // The lookup finds the asked list's first rule, or the valve's own.
    krv::go_to_reference(model.components[0]);
    ElementRef found{};
    int32_t status = 0;
    krv::GRGTRL(purpose_of(kAskedList), found, status);
    if (status != 0 || found != element("/BRS" + std::to_string(kAskedList) + "-1")) {
        return unmade(std::move(model), "the governing rule of the first valve");
    }
    model.ready = true;
    return model;
}

const Model& model() {
    static const Model made = build();
    return made;
}

void GoverningRuleLookup(benchmark::State& state) {
    if (!session().ready || !model().ready) return state.SkipWithError("the rule model could not be made");
    const int32_t purpose = purpose_of(kAskedList);
    for (auto _ : state) {
        for (const ElementRef& component : model().components) {
            krv::go_to_reference(component);
            ElementRef rule{};
            int32_t status = 0;
            krv::GRGTRL(purpose, rule, status);
            benchmark::DoNotOptimize(rule);
        }
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}

void EverySelectionEachComponent(benchmark::State& state) {
    if (!session().ready || !model().ready) return state.SkipWithError("the rule model could not be made");
    const int32_t valve = krv::name_code("VALV");
    for (auto _ : state) {
        for (const ElementRef& component : model().components) {
            int selected = 0;
            for (const Words& selection : model().selections) {
                int32_t status = 0;
                selected += krv::LSELCE(selection, component, valve, status) ? 1 : 0;
            }
            benchmark::DoNotOptimize(selected);
        }
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}

}  // namespace

BENCHMARK(GoverningRuleLookup)->Unit(benchmark::kMillisecond);
BENCHMARK(EverySelectionEachComponent)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
