// FFIGDT laying out a form of 1,000 gadgets (buttons, toggles and text
// fields in rows of 10, each row placed down from the last gadget and its
// gadgets to the right) against a plain loop that computes the same
// rectangles in a std::vector of structs. Both must give the same
// rectangles; the first reads the words, tag and metrics of each gadget
// through checked element handles.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/ui/forms/bench_forms.h"
#include "graphics/kernel/graphics_kernel.h"
#include "module/fatal_handler.h"
#include "platform/kandor/widgets.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmgadget/layout_metrics.h"
#include "ui/forms/fmscreen/workstation.h"

namespace {

// Builds one shared form whose gadgets exist twice, as forms elements and as plain structs at the
// same index, and times a full placement of each set. Both benchmarks fetch the form through
// layout_form and first run same_rectangles, which lays out both sets and compares them gadget by
// gadget, so a difference stops the timing. Both sides take their kinds from kind_of and their row
// breaks from down, which keeps the two inputs alike.
constexpr int32_t kGadgets = 1000;
constexpr int32_t kRow = 10;
constexpr int32_t kFieldWidth = 12;

struct Box {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;
    // Compares the floats exactly, with no tolerance, so a change in the rounding or order of the
    // sums on one side is enough to make same_rectangles fail.
    bool operator==(const Box&) const = default;
};

// tag is the length of the tag text, not the text itself. field is filled in for every kind but
// read only for text fields.
struct PlainGadget {
    int32_t kind = 0;
    int32_t tag = 0;
    int32_t field = 0;
    Box box;
};

// Kinds repeat in threes: gadget 0 is a button, 1 a toggle, 2 a text field, 3 a button again.
int32_t kind_of(int32_t i) {
    constexpr std::array<int32_t, 3> kKinds{krv::forms_kind::BUTTON, krv::forms_kind::TOGGLE, krv::forms_kind::TEXT};
    return kKinds[static_cast<std::size_t>(i % 3)];
}

// True for gadgets 10, 20, 30 and so on. Gadget 0 is left out because nothing precedes it to be
// placed below.
bool down(int32_t i) { return i > 0 && i % kRow == 0; }

// The form and its gadgets, made once on a started workstation.
class LayoutForm {
public:
    LayoutForm() {
        form_ = krv::bench::bench_form("BENCH", true);
        for (int32_t i = 0; i < kGadgets; ++i) {
            const std::string name = "G" + std::to_string(i);
            const std::string tag = std::string(static_cast<std::size_t>(1 + i % 7), 'T');
            int32_t gadget = 0;
            krv::HCRTEL(krv::FZMAIN(), 23, 9, gadget);
            krv::HTYPEL(gadget, kind_of(i));
            krv::HPUTS1(gadget, 1, name, static_cast<int32_t>(name.size()));
            krv::HINSEL(gadget, form_, krv::forms_tree::kLastChild);
            krv::FZGDIN(gadget, 0);
            krv::HPUTS1(gadget, krv::gadget_string::TAG, tag, static_cast<int32_t>(tag.size()));
            if (kind_of(i) == krv::forms_kind::TEXT) krv::HPUTI1(gadget, 16, kFieldWidth);
            gadgets_.push_back(gadget);
            // Pushed in step with gadgets_, since same_rectangles pairs the two vectors by index.
            plain_.push_back({kind_of(i), static_cast<int32_t>(tag.size()), kFieldWidth, {}});
        }
    }
    int32_t form() const { return form_; }
    const std::vector<int32_t>& gadgets() const { return gadgets_; }
    std::vector<PlainGadget>& plain() { return plain_; }

private:
    int32_t form_ = 0;
    std::vector<int32_t> gadgets_;
    std::vector<PlainGadget> plain_;
};

LayoutForm& layout_form() {
    static LayoutForm form;
    return form;
}

constexpr std::array<float, 2> kAutomatic{krv::kAutomaticPosition, krv::kAutomaticPosition};

// Every gadget's position back to automatic, as its definition gives it.
void reset_positions(const LayoutForm& f) {
    // Writes two reals starting at X, which covers Y as well. Without it a second pass would start
    // from the positions the pass before had stored.
    for (const int32_t gadget : f.gadgets()) krv::HPUTRA(gadget, krv::gadget_word::X, kAutomatic, 2);
}

void lay_out_with_ffigdt(const LayoutForm& f) {
    krv::start_definition_layout(f.form());
    int32_t i = 0;
    for (const int32_t gadget : f.gadgets()) {
        // The path is set before each FFIGDT call, as it changes at a row break and must change
        // back for the gadget after it.
        krv::VFPATH(down(i++) ? krv::layout_path::DOWN : krv::layout_path::RIGHT);
        krv::FFIGDT(gadget);
    }
}

// The same rules written straight: sizes by kind from the tweaks, each
// gadget after the last one.
void lay_out_plainly(std::vector<PlainGadget>& gadgets, const krv::LayoutMetrics& m) {
    // A zero box with no gap puts gadget 0 at (0, 0) by the same formula as the rest.
    Box last;
    bool first = true;
    int32_t i = 0;
    for (PlainGadget& g : gadgets) {
        const auto tag = static_cast<float>(g.tag);
        Box& b = g.box;
        switch (g.kind) {
            case krv::forms_kind::BUTTON:
                b.width = tag + m.button.horizontal / m.character_width;
                b.height = m.button.vertical / m.line_height;
                break;
            case krv::forms_kind::TOGGLE:
                b.width = tag + m.toggle.horizontal / m.character_width;
                b.height = m.toggle.vertical / m.line_height;
                break;
            default:
                // Widths count characters, so the horizontal metric is divided by the character
                // width. Gadget 2, with a tag of 3, gets 12 + 3 = 15 plus that quotient.
                b.width = static_cast<float>(g.field) + tag + m.text.horizontal / m.character_width;
                b.height = m.text.vertical / m.line_height;
                break;
        }
        const float gap = first ? 0.0F : 1.0F;
        if (down(i++)) {
            // A new row starts under the last gadget, not at the left edge: gadget 10 takes the x
            // of gadget 9, so the rows step to the right down the form.
            b.x = last.x;
            b.y = last.y + last.height + gap * 0.25F;
        } else {
            b.x = last.x + last.width + gap * 1.0F;
            b.y = last.y;
        }
        last = b;
        first = false;
    }
}

bool same_rectangles(LayoutForm& f) {
    reset_positions(f);
    lay_out_with_ffigdt(f);
    lay_out_plainly(f.plain(), krv::layout_metrics());
    for (std::size_t i = 0; i < f.gadgets().size(); ++i) {
        const int32_t g = f.gadgets()[i];
        const Box stored{krv::HGETRF(g, krv::gadget_word::X), krv::HGETRF(g, krv::gadget_word::Y),
                         krv::HGETRF(g, krv::gadget_word::WIDTH), krv::HGETRF(g, krv::gadget_word::HEIGHT)};
        if (!(stored == f.plain()[i].box)) return false;
    }
    return true;
}

void BM_FfigdtLayout(benchmark::State& state) {
    LayoutForm& f = layout_form();
    // An error set before the loop keeps its body from running. The check also leaves the gadgets
    // placed, so the loop must reset them even on its first pass.
    if (!same_rectangles(f)) state.SkipWithError("the two layouts differ");
    for (auto _ : state) {
        state.PauseTiming();
        // Done with the clock stopped, so that only the layout itself is measured.
        reset_positions(f);
        state.ResumeTiming();
        lay_out_with_ffigdt(f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kGadgets);
}
BENCHMARK(BM_FfigdtLayout);

void BM_PlainLayout(benchmark::State& state) {
    LayoutForm& f = layout_form();
    if (!same_rectangles(f)) state.SkipWithError("the two layouts differ");
    for (auto _ : state) {
        // The metrics are read each time, as each FFIGDT reads them.
        lay_out_plainly(f.plain(), krv::layout_metrics());
        // Together with the clobber below, this keeps the compiler from dropping the writes to
        // boxes that the loop never reads.
        benchmark::DoNotOptimize(f.plain().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kGadgets);
}
BENCHMARK(BM_PlainLayout);

}  // namespace

BENCHMARK_MAIN();
