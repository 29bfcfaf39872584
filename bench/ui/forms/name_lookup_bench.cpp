// VFGNAM of every gadget of a form of 1,000 gadgets against
// std::map<std::string, int>::find of the same names: both are binary
// searches, the first over the form's dictionary through checked element
// handles.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/ui/forms/bench_forms.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmutils/forms_lookups.h"

namespace {

// Enters the same generated names in a form's dictionary and in a map, then times looking up all
// of them in each. Both benchmarks share one form, built on first use and only read afterwards,
// and walk the names in the order they were entered. Each counts its hits and reports an error if
// the total falls short of one per name and iteration.
constexpr int32_t kGadgets = 1000;

// The form, its gadgets and the same names in a map, made once.
class GadgetForm {
public:
    GadgetForm() {
        form_ = krv::bench::bench_form("BENCH", false);
        const int32_t dictionary = krv::HGETI1(form_, krv::form_word::DICTIONARY);
        for (int32_t i = 0; i < kGadgets; ++i) {
            // Names of several lengths, entered in an order other than sorted.
            const std::string name = "G" + std::to_string((i * 7919) % 100'000);
            int32_t gadget = 0;
            krv::HCRTEL(krv::FZMAIN(), 16, 7, gadget);
            krv::HTYPEL(gadget, krv::forms_kind::BUTTON);
            krv::HPUTS1(gadget, 1, name, static_cast<int32_t>(name.size()));
            krv::HINSEL(gadget, form_, krv::forms_tree::kLastChild);
            int32_t p = 0;
            // The place is searched anew for every name, because each entry added before may have
            // moved where the next belongs.
            krv::HCHIS1(dictionary, name, static_cast<int32_t>(name.size()), p);
            krv::FZADGB(dictionary, p, static_cast<int32_t>(name.size()), name, gadget);
            names_.push_back(name);
            // No name comes twice, as 7919 shares no factor with 100,000 and i stays below it.
            // Gadget 1 is G7919, and gadget 13 is G2947, from 102,947. A repeat would leave the
            // map with fewer entries than there are gadgets.
            map_[name] = gadget;
        }
    }
    int32_t form() const { return form_; }
    const std::vector<std::string>& names() const { return names_; }
    const std::map<std::string, int>& map() const { return map_; }

private:
    int32_t form_ = 0;
    std::vector<std::string> names_;
    std::map<std::string, int> map_;
};

// Built inside the first benchmark that asks for it, before its timed loop, so either one can be
// run alone.
const GadgetForm& gadget_form() {
    static const GadgetForm form;
    return form;
}

void BM_VfgnamAllGadgets(benchmark::State& state) {
    const GadgetForm& g = gadget_form();
    int64_t found = 0;
    for (auto _ : state) {
        // The comparison binds before the addition, so each nonzero answer adds one.
        for (const std::string& name : g.names()) found += krv::VFGNAM(g.form(), name) != 0;
        benchmark::DoNotOptimize(found);
    }
    // found is not cleared between iterations, hence the product: 3 iterations must give 3,000.
    if (found != static_cast<int64_t>(state.iterations()) * kGadgets) state.SkipWithError("a gadget was not found");
    state.SetItemsProcessed(state.iterations() * kGadgets);
}
BENCHMARK(BM_VfgnamAllGadgets);

void BM_MapFindAllNames(benchmark::State& state) {
    const GadgetForm& g = gadget_form();
    int64_t found = 0;
    for (auto _ : state) {
        for (const std::string& name : g.names()) found += g.map().find(name) != g.map().end();
        // Makes the running count observable, so the searches cannot be optimized away.
        benchmark::DoNotOptimize(found);
    }
    if (found != static_cast<int64_t>(state.iterations()) * kGadgets) state.SkipWithError("a name was not found");
    state.SetItemsProcessed(state.iterations() * kGadgets);
}
BENCHMARK(BM_MapFindAllNames);

}  // namespace

BENCHMARK_MAIN();
