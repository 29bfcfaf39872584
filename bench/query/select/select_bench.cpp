// "ALL BOX WITH XLEN GT 200 FOR /S" evaluated by EVAATT with each scan engine
// (trace flag 29: 0 the hierarchy walk, 1 the iterator creator's engine, 2
// the raw iterator) on a model of 100,000 BOX elements (100 EQUI of 1,000
// under one zone of the site /S, XLEN cycling 1 to 400), beside a plain walk
// of the same elements through the kernel's moves with the same test, its
// references collected in a vector. Both sides find the same 50,000 boxes.
// Goal: engine 0 within 5 times the plain walk.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench/module/sample_session.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/macro/command_engine.h"
#include "query/selection_results.h"
#include "query/stored_selection.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kPassword = "Bench-selection-8";
constexpr int32_t kEquipment = 100;
constexpr int32_t kBoxesEach = 1000;
constexpr int32_t kSelected = kEquipment * kBoxesEach / 2;
constexpr int32_t kBox = krv::name_code("BOX");
constexpr int32_t kXlen = krv::name_code("XLEN");

std::array<int32_t, 2> reference_of(std::string_view name) {
    std::array<int32_t, 2> reference{};
    krv::MDENCO(name, reference);
    krv::db_clear_error();
    return reference;
}

// The boxes made through the kernel: a hundred thousand command lines would
// take longer than the runs.
bool make_model() {
    const std::string lines = "/*\nNEW SITE /S\nNEW ZONE\n";
    if (krv::ZEKDO1(lines, static_cast<int32_t>(lines.size())) != 0) return false;
    krv::SWOVWR();
    krv::db_clear_error();
    int32_t length = 0;
    for (int32_t e = 0; e < kEquipment; ++e) {
        krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("EQUI"));
        for (int32_t b = 0; b < kBoxesEach; ++b) {
            krv::DCREAT(krv::kDbDirectionFromEnd, kBox);
            krv::DPUTR(kXlen, static_cast<float>(length % 400 + 1));
            ++length;
            krv::DRETUR();
        }
        krv::DRETUR();
    }
    const bool made = krv::db_last_error() == 0;
    krv::db_clear_error();
    return made;
}

krv::bench::SampleSession& session() {
    static krv::bench::SampleSession made("krv-select-bench-", kPassword, false);
    static const bool model = made.ready && make_model();
    made.ready = made.ready && model;
    return made;
}

// The stored words: the class ALL BOX, the expression XLEN GT 200 (the
// attribute operand, the number 200 as a value block, the comparison) and
// the hierarchy FOR /S (a name item).
std::vector<int32_t> selection_words() {
    const std::vector<int32_t> with{18,  1,    106,   2, kXlen, 1, 1, 0, 1601, 1701,
                                    101, 6, 25600, 0,     8,    0, 6, 601};
    std::vector<int32_t> words{0, krv::kSelectionMarker, krv::kSelectionVersion, krv::kItemClass, 3, krv::kSubType,
                               kBox, krv::kItemWith};
    words.insert(words.end(), with.begin(), with.end());
    words.insert(words.end(), {krv::kItemHierarchy, 8, krv::kSubElement, 6, 0, '/', 'S', 2, 4});
    words[0] = static_cast<int32_t>(words.size());
    return words;
}

void Engine(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the model could not be made");
    const std::vector<int32_t> words = selection_words();
    krv::MTRSFL(krv::kModelSelectorFlag, static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        int32_t status = 0;
        krv::EVAATT(words, false, status);
        if (status != 0) return state.SkipWithError("the selection was refused");
    }
    krv::MTRSFL(krv::kModelSelectorFlag, 0);
    if (krv::EVACNT() != kSelected) return state.SkipWithError("the selection found another number of boxes");
    state.SetItemsProcessed(state.iterations() * kSelected);
}

// Depth first below /S in member order, with the kernel's moves.
void PlainWalk(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the model could not be made");
    const std::array<int32_t, 2> site = reference_of("/S");
    std::vector<std::array<int32_t, 2>> found;
    for (auto _ : state) {
        found.clear();
        krv::DGOTO(site);
        int32_t depth = 0;
        bool down = true;
        for (;;) {
            if (down) {
                krv::DFIND(krv::kDbDirectionFromStart, 1);
            } else {
                krv::DFIND(krv::kDbDirectionForward, 1);
            }
            if (krv::db_last_error() == 0) {
                ++depth;
                int32_t type = 0;
                krv::DGETI(krv::name_code("TYPE"), type);
                if (type == kBox) {
                    float length = 0;
                    krv::DGETR(kXlen, length);
                    if (length > 200.0F) {
                        std::array<int32_t, 2> here{};
                        krv::DGETF(krv::name_code("REF"), here);
                        found.push_back(here);
                    }
                    down = false;
                    krv::DRETUR();
                    --depth;
                } else {
                    down = true;
                }
                continue;
            }
            krv::db_clear_error();
            if (depth == 0) break;
            krv::DRETUR();
            --depth;
            down = false;
        }
        benchmark::DoNotOptimize(found.data());
    }
    if (static_cast<int32_t>(found.size()) != kSelected) return state.SkipWithError("the walk found another number");
    state.SetItemsProcessed(state.iterations() * kSelected);
}

BENCHMARK(PlainWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(Engine)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
