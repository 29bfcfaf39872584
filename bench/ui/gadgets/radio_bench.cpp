// 10,000 FSTRGI switches on a shown radio group of 20 buttons, against the
// toolkit calls alone that show the same selections: the group's own work
// is one container read and the value kept (goal: within 1.5 times).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/ui/forms/bench_forms.h"
#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/gadget_kinds.h"

namespace {

// One shown form with a radio group of 20 buttons is built on first use and serves both
// benchmarks. One switches the selection through FSTRGI, the other sets the value property of the
// group's widget directly with UISTIN. Both go through the buttons in the same cyclic order, so
// the difference in time is what FSTRGI adds.
constexpr int32_t kButtons = 20;
constexpr int32_t kSwitches = 10'000;

class ShownGroup {
public:
    ShownGroup() {
        form_ = krv::bench::bench_form("RADIOBENCH", true);
        group_ = krv::FDFGAD(form_, "UNITS", krv::forms_kind::RGROUP);
        for (int32_t k = 1; k <= kButtons; ++k) {
            const std::string tag = "B" + std::to_string(k);
            krv::FADRGB(group_, tag, tag, "");
        }
        // The group is finished after its last button and before the form that holds it; the
        // widget word is read last, after the display calls.
        krv::FFIGDT(group_);
        int32_t result = 0;
        krv::FFIFRM(form_, result);
        if (krv::FCHFDS(form_, krv::show_mode::kPlain, 0, 0) == 0) static_cast<void>(krv::FZSHOW());
        widget_ = krv::forms_word(group_, krv::gadget_word::WIDGET);
    }
    int32_t group() const { return group_; }
    int32_t widget() const { return widget_; }

private:
    int32_t form_ = 0;
    int32_t group_ = 0;
    int32_t widget_ = 0;
};

const ShownGroup& shown_group() {
    static const ShownGroup group;
    return group;
}

void BM_FstrgiSwitches(benchmark::State& state) {
    const ShownGroup& g = shown_group();
    // An error set before the loop keeps the loop from running, so no switch is timed without a
    // widget.
    if (g.widget() == 0) state.SkipWithError("the group has no widget");
    int64_t refused = 0;
    for (auto _ : state) {
        // FSTRGI numbers buttons from 1, the widget value below from 0. As 10,000 is a multiple of
        // 20, an iteration ends on button 20 and the next starts on 1, so successive switches
        // always name different buttons.
        for (int32_t i = 0; i < kSwitches; ++i) refused += krv::FSTRGI(g.group(), 1 + i % kButtons);
        benchmark::DoNotOptimize(refused);
    }
    if (refused != 0) state.SkipWithError("a switch was refused");
    state.SetItemsProcessed(state.iterations() * kSwitches);
}
BENCHMARK(BM_FstrgiSwitches);

void BM_ToolkitCallsAlone(benchmark::State& state) {
    const ShownGroup& g = shown_group();
    for (auto _ : state) {
        for (int32_t i = 0; i < kSwitches; ++i) kandor::UISTIN(g.widget(), krv::widget_property::VALUE, i % kButtons);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSwitches);
}
BENCHMARK(BM_ToolkitCallsAlone);

}  // namespace

BENCHMARK_MAIN();
