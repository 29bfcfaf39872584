// The non-interactive choice on ABC for a new elbow at the head of /B1
// (bore 50 from the branch head; the type member, the bore selector and the
// long- and short-radius members below it), and the selection by the
// answers the elbow implies (its angle 0 picks the short radius), beside a
// std::multimap from (type, bore) to the same components. Goal: a choice
// under 50 us; the ratio to the multimap is reported.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "bench/module/sample_session.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "model/catalogue/choice_levels.h"
#include "model/catalogue/component_choice.h"
#include "model/catalogue/choose_record.h"
#include "model/catalogue/specification_search.h"
#include "model/catalogue/specification_selection.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kPassword = "Bench-choice-3";
// Greatest number of elements a choice may return. An element takes two words, so the result
// arrays hold 2 * kLimit = 40 words.
constexpr int32_t kLimit = 20;
using ElementWords = std::array<int32_t, 2>;

// The flag stays false unless the session opened, the command ran and the name was found without
// error, so the element words mean something only when it is true.
struct Elbow {
    bool ready = false;
    ElementWords element{};
};

// Made once, on the first call, and shared by the benchmarks. The session is itself static so that
// it outlives the lambda and stays there for the later calls that use the element.
const Elbow& elbow() {
    static const Elbow made = [] {
        Elbow e;
        static krv::bench::SampleSession session("krv-choice-bench-", kPassword, false);
        if (!session.ready) return e;
        // The first line goes to /B1 before the second makes the elbow, so the new element does
        // not depend on where the session happened to stand.
        constexpr std::string_view kMake = "/B1\nNEW ELBO /ELB\n";
        if (krv::ZEKDO1(kMake, static_cast<int32_t>(kMake.size())) != 0) return e;
        krv::MDENCO("/ELB", e.element);
        // The error is read before it is cleared; the other way round, a failed lookup would pass
        // as ready.
        e.ready = krv::db_last_error() == 0;
        krv::db_clear_error();
        return e;
    }();
    return made;
}

// Fills the results with consecutive word pairs, one per element found, and returns the status of
// VCHOS. The count says how many pairs are valid.
int32_t choose(std::array<int32_t, 2 * kLimit>& results, int32_t& count) {
    krv::SPINI();
    int32_t status = 0;
    constexpr ElementWords kNoSpecification{};
    krv::VCHOS(elbow().element, false, krv::selection_names::kSpecReference, kLimit, kNoSpecification, results, count, status);
    return status;
}

void ChooseForNewElbow(benchmark::State& state) {
    if (!elbow().ready) return state.SkipWithError("the elbow could not be made");
    std::array<int32_t, 2 * kLimit> results{};
    int32_t count = 0;
    for (auto _ : state) {
        // Two answers are expected, the long- and the short-radius elbow; any other count stops
        // the run rather than timing a different choice.
        if (choose(results, count) != 0 || count != 2) return state.SkipWithError("the choice failed");
        benchmark::DoNotOptimize(results);
    }
    state.SetItemsProcessed(state.iterations());
}

void SelectForNewElbow(benchmark::State& state) {
    if (!elbow().ready) return state.SkipWithError("the elbow could not be made");
    constexpr int32_t kSpec = krv::selection_names::kSpecReference;
    const int32_t type = krv::name_code("ELBO");
    krv::SINHSE(true);
    krv::SSETKY(kSpec, kSpec);
    for (auto _ : state) {
        // Each pass goes back to the elbow and starts the answers again, so it does not rely on
        // where the previous pass ended.
        krv::DGOTO(elbow().element);
        krv::SPINI();
        // Set before the two calls because the check after them reads the same record: a value
        // left by an earlier pass cannot decide this one.
        krv::choose_record().action = krv::kChoiceApplied;
        krv::SLDEFQ(elbow().element, type);
        krv::GODOSL(elbow().element, type);
        if (krv::choose_record().action != krv::kChoiceApplied) return state.SkipWithError("the selection failed");
    }
    state.SetItemsProcessed(state.iterations());
}

using Answers = std::multimap<std::pair<int32_t, float>, ElementWords>;

// Filled by a single choice, and left empty if the elbow or the choice failed. Both components
// share the key (ELBO, 50), which is why a multimap is needed.
const Answers& answers() {
    static const Answers made = [] {
        Answers m;
        std::array<int32_t, 2 * kLimit> results{};
        int32_t count = 0;
        if (elbow().ready && choose(results, count) == 0) {
            for (int32_t i = 0; i < count; ++i) {
                m.emplace(std::pair{krv::name_code("ELBO"), 50.0F}, ElementWords{results[2 * i], results[2 * i + 1]});
            }
        }
        return m;
    }();
    return made;
}

void MultimapOfAnswers(benchmark::State& state) {
    // This call also builds the map, keeping the choice behind it out of the timed loop.
    if (answers().size() != 2) return state.SkipWithError("the answers could not be found");
    std::array<int32_t, 2 * kLimit> results{};
    for (auto _ : state) {
        int32_t count = 0;
        const auto [first, last] = answers().equal_range({krv::name_code("ELBO"), 50.0F});
        // The limit keeps the writes inside the array: the last permitted count, 19, writes words
        // 38 and 39 of 40.
        for (auto at = first; at != last && count < kLimit; ++at, ++count) {
            results[static_cast<std::size_t>(2 * count)] = at->second[0];
            results[static_cast<std::size_t>(2 * count + 1)] = at->second[1];
        }
        benchmark::DoNotOptimize(results);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(ChooseForNewElbow);
BENCHMARK(SelectForNewElbow);
BENCHMARK(MultimapOfAnswers);

}  // namespace

BENCHMARK_MAIN();
