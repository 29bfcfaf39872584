// FSHMFS of every field of a menu of 500 fields, against a plain linear scan
// of the same names with one case-blind comparison each: the look-up is a
// walk of the menu's children, and should add little to the scan (goal:
// within 1.2 times).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/ui/forms/bench_forms.h"
#include "ui/gadgets/fmmenu/menu_fields.h"
#include "ui/gadgets/fmmenu/menus.h"

namespace {

// A menu of 500 fields is built once, on first use, and shared by both benchmarks, which ask for
// the same 500 names in the same order. One benchmark hands each name to FSHMFS, the other scans
// the vector of names kept beside the menu. The names asked for differ in case from those stored,
// so neither look-up can succeed on an exact comparison. Both sum their hits over the whole run
// and report an error if the sum falls short.
constexpr int32_t kFields = 500;

// The four-iterator std::equal also requires equal lengths, so Field1 does not match FIELD10. The
// casts keep std::toupper defined where char is signed and a character is negative.
bool same_ignoring_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

class BigMenu {
public:
    BigMenu() {
        const int32_t form = krv::bench::bench_form("MENUBENCH", false);
        int32_t result = 0;
        krv::FDFMNU(form, "BIG", krv::menu_type::MAIN, menu_, result);
        for (int32_t i = 0; i < kFields; ++i) {
            const std::string name = "Field" + std::to_string(i);
            int32_t field = 0;
            krv::FAPMFL(menu_, name, name, "$P x", "CALLBACK", field, result);
            names_.push_back(name);
            asked_.push_back("FIELD" + std::to_string(i));
        }
    }
    int32_t menu() const { return menu_; }
    const std::vector<std::string>& names() const { return names_; }
    const std::vector<std::string>& asked() const { return asked_; }

private:
    int32_t menu_ = 0;
    std::vector<std::string> names_;
    std::vector<std::string> asked_;
};

const BigMenu& big_menu() {
    static const BigMenu menu;
    return menu;
}

void BM_FshmfsEveryField(benchmark::State& state) {
    const BigMenu& m = big_menu();
    int64_t found = 0;
    for (auto _ : state) {
        for (const std::string& name : m.asked()) {
            found += krv::FSHMFS(m.menu(), static_cast<int32_t>(name.size()), name, krv::menu_field_string::NAME) != 0;
        }
        benchmark::DoNotOptimize(found);
    }
    // The count is never reset between iterations, so 3 iterations must give 1500 hits.
    if (found != static_cast<int64_t>(state.iterations()) * kFields) state.SkipWithError("a field was not found");
    state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_FshmfsEveryField);

void BM_PlainScanEveryName(benchmark::State& state) {
    const BigMenu& m = big_menu();
    int64_t found = 0;
    for (auto _ : state) {
        for (const std::string& name : m.asked()) {
            // The scan stops at its first match: the name at index i costs i + 1 comparisons, and
            // a pass over all 500 costs 125,250.
            const auto at = std::find_if(m.names().begin(), m.names().end(),
                                         [&](const std::string& field) { return same_ignoring_case(field, name); });
            found += at != m.names().end();
        }
        benchmark::DoNotOptimize(found);
    }
    if (found != static_cast<int64_t>(state.iterations()) * kFields) state.SkipWithError("a name was not found");
    state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_PlainScanEveryName);

}  // namespace

BENCHMARK_MAIN();
