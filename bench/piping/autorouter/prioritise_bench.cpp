// The routing order of 500 and of 5,000 branches in a chain, each head
// hanging on the tail of the branch before it, the first with its head
// given, added last first: every pass of the ordering by passes takes one
// branch. Timed with the making of the branch objects, against a plain
// topological sort (Kahn's algorithm on a vector) over the same dependency
// pairs, and against the making of the branch objects alone with their ends
// asked once, which the run cannot do without. Goals: within 10 times the
// plain sort, and linear from 500 to 5,000.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "bench/module/sample_elements.h"
#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/mdblib/mdb_names.h"
#include "module/logical_words.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/routing_run.h"
#include "piping/router/objects/component_factories.h"
#include "system/text/name_codes.h"

namespace {

using krv::ElementRef;

constexpr std::string_view kPassword = "Bench-order-5";

krv::bench::SampleSession& session() {
    static krv::bench::SampleSession made("krv-prioritise-bench-", kPassword, false);
    return made;
}

using krv::bench::element;
using krv::bench::make;

struct Chain {
    std::vector<ElementRef> branches;  // in chain order
    bool ready = false;
};

Chain build(int branches) {
    Chain chain;
    krv::KRVPPG();
    const std::string name = "/ORDERED" + std::to_string(branches);
    const ElementRef pipe = make(element("/PZ"), "PIPE", name);
    const int32_t branch_type = krv::name_code("BRAN");
    for (int n = 1; n <= branches; ++n) chain.branches.push_back(make(pipe, "BRAN", name + "/B" + std::to_string(n)));
    bool ok = false;
    krv::BPUTL(krv::name_code("LHEA"), krv::kRoutineTrue, chain.branches.front(), branch_type, ok);
    if (!ok) return chain;
    for (std::size_t n = 1; n < chain.branches.size(); ++n) {
        krv::BPUTF(krv::name_code("HREF"), chain.branches[n - 1], chain.branches[n], branch_type, ok);
        if (ok) krv::BPUTF(krv::name_code("TREF"), chain.branches[n], chain.branches[n - 1], branch_type, ok);
        if (!ok) return chain;
    }
    chain.ready = true;
    return chain;
}

const Chain& chain(int branches) {
    static std::map<int, Chain> made;
    auto found = made.find(branches);
    if (found == made.end()) found = made.emplace(branches, build(branches)).first;
    return found->second;
}

DB_Element handle(const ElementRef& words) { return DB_Element(DB_Ref(words[0], words[1])); }

void RunOrdersTheChain(benchmark::State& state) {
    const int branches = static_cast<int>(state.range(0));
    if (!session().ready || !chain(branches).ready) return state.SkipWithError("the chain could not be made");
    const Chain& made = chain(branches);
    for (auto _ : state) {
        RR_ToBeRouted run;
        for (auto at = made.branches.rbegin(); at != made.branches.rend(); ++at) run.addBranch(handle(*at));
        const int code = run.prioritiseBranches();
        if (code != kRunDone || run.orderedCount() != made.branches.size())
            return state.SkipWithError("the chain was not ordered");
        benchmark::DoNotOptimize(code);
    }
    state.SetItemsProcessed(state.iterations() * branches);
}

// The branch objects the run makes, with what it asks of each end, alone.
void MakeTheBranchObjects(benchmark::State& state) {
    const int branches = static_cast<int>(state.range(0));
    if (!session().ready || !chain(branches).ready) return state.SkipWithError("the chain could not be made");
    const Chain& made = chain(branches);
    for (auto _ : state) {
        for (auto at = made.branches.rbegin(); at != made.branches.rend(); ++at) {
            const std::unique_ptr<RR_Branch> branch(RRconstructBranchForRouter(handle(*at)));
            if (branch == nullptr || !branch->ok()) return state.SkipWithError("a branch object was not made");
            benchmark::DoNotOptimize(branch->getHeadPtr());
            benchmark::DoNotOptimize(branch->getTailPtr());
            benchmark::DoNotOptimize(branch->headState() + branch->tailState());
        }
    }
    state.SetItemsProcessed(state.iterations() * branches);
}

// The same pairs (branch n waits for n - 1), added last first.
void PlainTopologicalSort(benchmark::State& state) {
    const int kBranches = static_cast<int>(state.range(0));
    std::vector<std::array<int, 2>> pairs;
    for (int n = kBranches - 1; n >= 1; --n) pairs.push_back({n - 1, n});
    for (auto _ : state) {
        std::vector<std::vector<int>> after(kBranches);
        std::vector<int> waiting(kBranches, 0);
        for (const auto& [first, then] : pairs) {
            after[static_cast<std::size_t>(first)].push_back(then);
            ++waiting[static_cast<std::size_t>(then)];
        }
        std::queue<int> ready;
        for (int n = kBranches - 1; n >= 0; --n)
            if (waiting[static_cast<std::size_t>(n)] == 0) ready.push(n);
        std::vector<int> order;
        while (!ready.empty()) {
            const int n = ready.front();
            ready.pop();
            order.push_back(n);
            for (const int then : after[static_cast<std::size_t>(n)])
                if (--waiting[static_cast<std::size_t>(then)] == 0) ready.push(then);
        }
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(state.iterations() * kBranches);
}

}  // namespace

BENCHMARK(RunOrdersTheChain)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(MakeTheBranchObjects)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainTopologicalSort)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
