// A button press from the toolkit's queue to its callback, against the same
// callback run straight through the engine with the form's object, in one
// process. The form on screen holds 10 text fields and 10 buttons; one
// button's callback counts in !!N. The press goes the whole way: the queued
// activate, the main callback and the dispatcher, the button's event routine
// (the chain of one form and its 10 unmodified fields), the callback run and
// the deferred update with nothing queued, then the idle event. The goal is
// at most twice the engine's own time. Both check !!N counted every run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bench/ui/forms/headless_forms.h"
#include "graphics/kernel/graphics_kernel.h"
#include "module/fatal_handler.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_variables.h"
#include "language/objects/system_objects.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/widgets.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fmbutton/button_gadget.h"
#include "ui/gadgets/fmtext/text_field.h"
#include "ui/gadgets/forms_objects.h"
#include "ui/gadgets/gadget_kinds.h"

namespace {

constexpr std::string_view kCallback = "!!N = !!N + 1";
constexpr int32_t kGadgets = 10;

// The engine and the forms on a started headless workstation in graphics
// mode, and the shown form; made once for the process.
class ShownForm {
public:
    ShownForm() {
        krv::bench::start_headless_forms("/" KRV_MESSAGE_FILE);
        krv::fm_register_callbacks();

        krv::FDFFRM("BENCH", form_);
        for (int32_t i = 0; i < kGadgets; ++i) {
            int32_t field = 0;
            krv::FDFTXT(form_, "T" + std::to_string(i), field);
            krv::FSGFTS(field, "STRING");
            krv::FSGFWI(field, 10);
            place(field);
        }
        for (int32_t i = 0; i < kGadgets; ++i) {
            const int32_t button = krv::FDFGAD(form_, "B" + std::to_string(i), krv::forms_kind::BUTTON);
            int32_t result = 0;
            krv::FSGBTP(button, krv::button_type::kNormal, i == 0 ? kCallback : std::string_view{}, result);
            place(button);
            if (i == 0) counting_ = button;
        }
        int32_t result = -1;
        krv::FFIFRM(form_, result);
        if (krv::FCHFDS(form_, krv::show_mode::kPlain, 0, 0) != 0 || krv::FZSHOW() != 0) {
            krv::bench::fail("form not shown");
        }
        widget_ = krv::HGETI1(counting_, krv::gadget_word::WIDGET);
        if (widget_ == 0) krv::bench::fail("button has no widget");
        run("!!N = 0");
    }

    int32_t object() const { return krv::HGETI1(form_, krv::form_word::TOKEN); }
    int32_t widget() const { return widget_; }

    static void run(std::string_view line) { krv::ZEKDO1(line, static_cast<int32_t>(line.size())); }
    static double count() {
        double value = -1.0;
        const int32_t token = krv::ZEKGTK("N", 1, true);
        if (token == 0 || !krv::ZEKGRV(token, value)) return -1.0;
        return value;
    }

private:
    static void place(int32_t gadget) {
        krv::FSGTTL(gadget, "Tag");
        krv::FSGPSN(gadget, krv::kAutomaticPosition, krv::kAutomaticPosition);
        krv::FFIGDT(gadget);
    }

    int32_t form_ = 0;
    int32_t counting_ = 0;
    int32_t widget_ = 0;
};

ShownForm& shown_form() {
    static ShownForm form;
    return form;
}

void check_counted(benchmark::State& state, double before) {
    const double counted = ShownForm::count() - before;
    if (counted != static_cast<double>(state.iterations())) state.SkipWithError("!!N did not count every run");
}

void PressToCallback(benchmark::State& state) {
    ShownForm& form = shown_form();
    const double before = ShownForm::count();
    for (auto _ : state) {
        kandor::kandor_queue_activate(form.widget());
        kandor::UISTRT();
    }
    check_counted(state, before);
}

void PressToCallbackBaseline(benchmark::State& state) {
    ShownForm& form = shown_form();
    const double before = ShownForm::count();
    const int32_t object = form.object();
    for (auto _ : state) benchmark::DoNotOptimize(krv::ZEKCBK(kCallback, object));
    check_counted(state, before);
}

}  // namespace

BENCHMARK(PressToCallback);
BENCHMARK(PressToCallbackBaseline);

BENCHMARK_MAIN();
