// 100,000 picks of random references over /P2 and /SITEG of the sample
// project ABC through the automatic factory's asSignificantElement (the walk
// up to the topmost significant owner, then the class choice and a new
// wrapper), beside a hand-written owner walk reading the significance
// property of each type. Goal: within 1.5x of the walk.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_element.h"
#include "database/project/mdblib/mdb_names.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "system/text/name_codes.h"

namespace {

using Reference = std::array<int32_t, 2>;
constexpr int kPicks = 100'000;
constexpr int32_t kSignificant = krv::name_code("PICK");

struct Picks {
    std::vector<Reference> references;
    bool ready = false;
};

// Collects pre-order: the element itself, then each member's whole subtree. Recursion goes one
// level deeper per tree level, while siblings are taken in the loop, which ends at the first
// handle that is not OK.
void below(const DB_Element& element, std::vector<Reference>& out) {
    out.push_back({element->asPointer()[0], element->asPointer()[1]});
    for (DB_Element m = element->mrbFirstMember(); m.isOK(); m = m->mrbNext()) below(m, out);
}

// Built on the first call and kept for the run, so both benchmarks time the same references. Each
// calls it before its timed loop, which keeps opening the project and walking the trees out of the
// measurement.
const Picks& picks() {
    static const Picks made = [] {
        Picks p;
        // Static so that the session outlives this lambda: the timed loops still read the database
        // long after the list is made.
        static krv::bench::SampleSession session("krv-picks-bench-", "Bench-picks-1", false);
        if (!session.ready) return p;
        krv::KRVPPG();
        std::vector<Reference> elements;
        for (const char* name : {"/P2", "/SITEG"}) {
            Reference top{};
            krv::MDENCO(name, top);
            krv::db_clear_error();
            below(DB_Element(DB_Ref(top[0], top[1])), elements);
        }
        // The fixed seed gives the same sequence of draws on every run, so times from separate
        // runs can be compared.
        std::mt19937 random(89);
        for (int i = 0; i < kPicks; ++i) p.references.push_back(elements[random() % elements.size()]);
        p.ready = !elements.empty();
        return p;
    }();
    return made;
}

// The topmost significant element below the world, by hand.
Reference owner_walk(const Reference& picked) {
    // Stays zero when no significant owner is met, and then adds nothing to the caller's sum.
    Reference found{};
    for (DB_Element e(DB_Ref(picked[0], picked[1])); e.isOK(); e = e->owner()) {
        const DB_Noun* type = e->type();
        if (type == NOUN_WORL) break;
        // No break here: a later hit, higher up, overwrites an earlier one. With significant
        // elements two and four steps above the pick, the one at four is returned.
        if (type != nullptr && type->getBool(kSignificant)) found = {e->asPointer()[0], e->asPointer()[1]};
    }
    return found;
}

void BM_HandWrittenOwnerWalk(benchmark::State& state) {
    if (!picks().ready) {
        state.SkipWithError("the sample project could not be opened");
        return;
    }
    for (auto _ : state) {
        int32_t sum = 0;
        for (const Reference& r : picks().references) sum += owner_walk(r)[1];
        benchmark::DoNotOptimize(sum);
    }
    // Counts picks, not passes: 3 iterations report 300,000 items, which makes the two benchmarks'
    // rates comparable per pick.
    state.SetItemsProcessed(state.iterations() * kPicks);
}
BENCHMARK(BM_HandWrittenOwnerWalk)->Unit(benchmark::kMillisecond);

void BM_AutomaticFactoryPicks(benchmark::State& state) {
    if (!picks().ready) {
        state.SkipWithError("the sample project could not be opened");
        return;
    }
    MUVO_Auto_ElementFactory factory;
    MUVO_Element::setFactory(&factory);
    for (auto _ : state) {
        int32_t sum = 0;
        for (const Reference& r : picks().references) {
            // The wrapper is owned here and deleted at the end of each pick, so its destruction is
            // part of the measured time.
            const std::unique_ptr<MUVO_Element> wrapper(factory.asSignificantElement(r.data(), NOUN_WORL));
            if (wrapper != nullptr) sum += wrapper->getRef()[1];
        }
        benchmark::DoNotOptimize(sum);
    }
    // The registered pointer refers to a local, so it is cleared before the factory goes out of
    // scope.
    MUVO_Element::setFactory(nullptr);
    state.SetItemsProcessed(state.iterations() * kPicks);
}
BENCHMARK(BM_AutomaticFactoryPicks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
