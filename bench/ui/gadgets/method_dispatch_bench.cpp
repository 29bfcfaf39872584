// 100,000 calls of !!f.list.selection() through the engine's method call,
// against 100,000 calls of a user-defined object method that answers a
// STRING (goal: within 1.5 times; both are chosen through the same overload
// lists, and the forms method adds the object check and one dictionary
// look-up of the list's selection).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "bench/ui/forms/headless_forms.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/fmlist/list_gadget.h"

namespace {

constexpr int32_t kCalls = 100'000;

// The user-defined method: a new STRING, as a forms method's answer is.
int32_t answer_string(std::span<const int32_t> /*arguments*/, int32_t& /*count*/, int32_t& /*error*/) {
    return krv::new_local_string("B");
}

struct DispatchFixture {
    DispatchFixture() {
        krv::bench::start_headless_forms("/" KRV_MESSAGE_FILE);
        int32_t form = 0;
        krv::FDFFRM("DISPATCHBENCH", form);
        int32_t list = 0;
        krv::FDFLIS(form, "LIST", list);
        for (const char* field : {"A", "B", "C"}) krv::FADLVD(list, field, field);
        int32_t result = 0;
        krv::FFIFRM(form, result);
        krv::FSLLFD(list, 2);
        // The reference object that !!f.list evaluates to.
        gadget = krv::FZCFMO(list, "GADGET");
        if (gadget == 0) krv::bench::fail("no list object");
        krv::ZEKHLD(gadget);

        krv::ZEKDFO("DISPATCHBENCH");
        krv::ZEKDMB("X", "REAL");
        krv::ZEKEDO();
        krv::zek_define_method("SELECTION", "DISPATCHBENCH", "", answer_string);
        user = krv::ZEKCV("DISPATCHOBJECT", 14, "DISPATCHBENCH", 13, true);
        if (user == 0) krv::bench::fail("no user object");
    }
    int32_t gadget = 0;
    int32_t user = 0;
};

DispatchFixture& fixture() {
    static DispatchFixture f;
    return f;
}

void call_selection(benchmark::State& state, int32_t object) {
    const std::array<int32_t, 1> arguments{object};
    for (auto _ : state) {
        for (int32_t i = 0; i < kCalls; ++i) {
            int32_t result = 0;
            if (krv::ZEKMIN("SELECTION", arguments, 1, result) != 1) {
                state.SkipWithError("the call failed");
                return;
            }
            benchmark::DoNotOptimize(result);
            krv::ZEKDVT(result);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

void BM_ListSelectionMethod(benchmark::State& state) { call_selection(state, fixture().gadget); }
BENCHMARK(BM_ListSelectionMethod)->Unit(benchmark::kMillisecond);

void BM_UserDefinedMethod(benchmark::State& state) { call_selection(state, fixture().user); }
BENCHMARK(BM_UserDefinedMethod)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
