// 100,000 reads and 100,000 assignments of a text field's VAL through the
// FMPROP methods the engine calls, against the same number of reads and
// writes of a plain global STRING variable, each read making its result
// variable as an assignment in a macro does (goal: within 3 times; a
// property read is one dictionary look-up and one string read more).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "bench/ui/forms/headless_forms.h"
#include "language/macro/macro_variables.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/forms_methods.h"

namespace {

constexpr int32_t kOperations = 100'000;

struct PropertyFixture {
    PropertyFixture() {
        krv::bench::start_headless_forms("/" KRV_MESSAGE_FILE);
        int32_t form = 0;
        krv::FDFFRM("PROPBENCH", form);
        int32_t field = 0;
        krv::FDFTXT(form, "G", field);
        int32_t result = 0;
        krv::FFIFRM(form, result);
        property = krv::FZCUNO(field, 0, krv::dictionary_entry::MEMBER, "VAL");
        if (field == 0 || krv::type_name_of(property) != "FMPROP") krv::bench::fail("no property object");
        krv::ZEKHLD(property);
        value = krv::new_local_string("a value of some length");
        krv::ZEKHLD(value);
        plain = krv::ZEKCV("PLAINBENCH", 10, "STRING", 6, true);
        const std::vector<int32_t> words{'a', ' ', 'v', 'a', 'l', 'u', 'e'};
        krv::ZEKSSV(plain, words, static_cast<int32_t>(words.size()));
    }
    int32_t property = 0;
    int32_t value = 0;
    int32_t plain = 0;
};

PropertyFixture& fixture() {
    static PropertyFixture f;
    return f;
}

void BM_PropertyReads(benchmark::State& state) {
    PropertyFixture& f = fixture();
    int32_t count = 1;
    int32_t error = 0;
    for (auto _ : state) {
        for (int32_t i = 0; i < kOperations; ++i) {
            const int32_t result = krv::FGTPRV(std::array{f.property}, count, error);
            benchmark::DoNotOptimize(result);
            krv::ZEKDVT(result);
        }
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
}
BENCHMARK(BM_PropertyReads)->Unit(benchmark::kMillisecond);

void BM_PlainVariableReads(benchmark::State& state) {
    PropertyFixture& f = fixture();
    std::vector<int32_t> words(256);
    for (auto _ : state) {
        for (int32_t i = 0; i < kOperations; ++i) {
            int32_t length = 0;
            krv::ZEKGSV(f.plain, words, 256, length);
            const int32_t result = krv::ZEKCV(" ", 1, "STRING", 6, false);
            krv::ZEKSSV(result, words, length);
            benchmark::DoNotOptimize(result);
            krv::ZEKDVT(result);
        }
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
}
BENCHMARK(BM_PlainVariableReads)->Unit(benchmark::kMillisecond);

void BM_PropertyAssignments(benchmark::State& state) {
    PropertyFixture& f = fixture();
    int32_t count = 2;
    int32_t error = 0;
    for (auto _ : state) {
        for (int32_t i = 0; i < kOperations; ++i) {
            const int32_t result = krv::FSTPST(std::array{f.property, f.value}, count, error);
            benchmark::DoNotOptimize(result);
        }
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
}
BENCHMARK(BM_PropertyAssignments)->Unit(benchmark::kMillisecond);

void BM_PlainVariableAssignments(benchmark::State& state) {
    PropertyFixture& f = fixture();
    std::vector<int32_t> words(256);
    for (auto _ : state) {
        for (int32_t i = 0; i < kOperations; ++i) {
            int32_t length = 0;
            krv::ZEKGSV(f.value, words, 256, length);
            krv::ZEKSSV(f.plain, words, length);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kOperations);
}
BENCHMARK(BM_PlainVariableAssignments)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
