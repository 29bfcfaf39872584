// 10,000 lines written on the channel "RQUEST" routed to the request window,
// an alpha window bound to the channel whose driver writes each line into it
// (FZALWR), against appending the same lines to a std::vector<std::string>.
// Both must end with the same last lines. The window keeps its default 1,000
// lines, so the oldest give way as a real window's do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/ui/forms/bench_forms.h"
#include "system/memory/memory_areas.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "runtime/output/streams.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/gadgets/fmalpha/alpha_window.h"
#include "ui/gadgets/gadget_kinds.h"

namespace {

constexpr int32_t kLines = 10'000;
constexpr std::size_t kCompared = 1000;

// What the request channel's window driver does with a line.
class WindowDriver : public RIO_GUIDriver {
public:
    explicit WindowDriver(int32_t window) : window_(window) {}
    void write(const char* bytes, int32_t length) override {
        krv::FZALWR(window_, std::string_view(bytes, static_cast<std::size_t>(length)));
    }

private:
    int32_t window_;
};

// A request window on a built form, bound to "RQUEST", made once.
class RequestWindow {
public:
    RequestWindow() {
        form_ = krv::bench::bench_form("BENCH", true);
        int32_t status = 0;
        krv::HPUTI1(form_, krv::form_word::WINDOW, kandor::UICRPN(0, "!!BENCH", 0, 0, 800, 600, "BENCH", 0));
        krv::FDFALP(form_, "REQ", window_);
        krv::FSGACH(window_, krv::kRequestChannel);
        krv::FZBGAL(window_, status);
        krv::FZALIN();
        krv::VUSTIO(window_, krv::kRequestChannel);
        krv::RIOSET();
        krv::RIOWIN();
        driver_ = std::make_unique<WindowDriver>(window_);
        krv::output_state().request_window = driver_.get();
        krv::OCSEL("RQUEST");
        for (int32_t i = 0; i < kLines; ++i) lines_.push_back("Line " + std::to_string(i) + " of the listing /E1 ZONE");
    }
    int32_t widget() const { return krv::HGETI1(window_, krv::gadget_word::WIDGET); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    int32_t form_ = 0;
    int32_t window_ = 0;
    std::unique_ptr<WindowDriver> driver_;
    std::vector<std::string> lines_;
};

RequestWindow& request_window() {
    static RequestWindow window;
    return window;
}

bool same_last_lines(const std::vector<std::string>& shown, const std::vector<std::string>& lines) {
    if (shown.size() != kCompared || lines.size() < kCompared) return false;
    return std::equal(shown.begin(), shown.end(), lines.end() - static_cast<std::ptrdiff_t>(kCompared));
}

void BM_RequestChannelToAlphaWindow(benchmark::State& state) {
    RequestWindow& w = request_window();
    for (auto _ : state) {
        for (const std::string& line : w.lines()) {
            krv::OCTEXT(line);
            krv::OCFLSH();
        }
    }
    if (!same_last_lines(kandor::kandor_tty_lines(w.widget()), w.lines())) {
        state.SkipWithError("the window does not end with the lines written");
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_RequestChannelToAlphaWindow);

void BM_LinesToVector(benchmark::State& state) {
    const RequestWindow& w = request_window();
    std::vector<std::string> kept;
    for (auto _ : state) {
        kept.clear();
        for (const std::string& line : w.lines()) kept.push_back(line);
        benchmark::DoNotOptimize(kept.data());
    }
    std::vector<std::string> last(kept.end() - static_cast<std::ptrdiff_t>(kCompared), kept.end());
    if (!same_last_lines(last, w.lines())) state.SkipWithError("the vector does not end with the lines");
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_LinesToVector);

}  // namespace

BENCHMARK_MAIN();
