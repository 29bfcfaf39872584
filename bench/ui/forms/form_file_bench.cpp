// Reading a form file of 200 gadgets (100 text fields and 100 buttons in
// frames of ten) by name through FLDFRM, as SHOW reads a form that is not
// defined: the engine runs its lines through the main grammar and the forms
// actions, each line adding its element and member, and EXIT lays the form
// out; no window is built. Against it, in the same run, a plain tokenizer
// cuts the same text into words and quoted texts. The goals: within 100
// times the tokenizer, and under 10 microseconds a line (the counter
// "per_line").
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "bench/ui/forms/headless_forms.h"
#include "database/dictionary/attlib.h"
#include "language/macro/sources/file_manager.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmutils/forms_walks.h"

namespace {

constexpr int32_t kFrames = 20;
constexpr int32_t kPerFrame = 10;

// Frames of ten text fields alternate with frames of ten buttons, the
// gadgets of a frame side by side and the frames in two columns of ten, so
// that the form fits the screen.
std::string big_form_text(int32_t& lines) {
    std::string text = "SETUP FORM !!BIG DIALOG RESIZABLE\nTITLE 'Two hundred gadgets'\n";
    lines = 2;
    for (int32_t f = 0; f < kFrames; ++f) {
        const std::string frame = std::to_string(f);
        const std::string at = f == 0            ? ""
                               : f == kFrames / 2 ? " AT XMAX .f0 + 2 YMIN .f0"
                                                  : " AT XMIN .f" + std::to_string(f - 1) + " YMAX .f" +
                                                        std::to_string(f - 1) + " + 0.5";
        text += "FRAME .f" + frame + " 'F" + frame + "'" + at + "\nPATH RIGHT\n";
        for (int32_t g = 0; g < kPerFrame; ++g) {
            const std::string name = std::to_string(f * kPerFrame + g);
            if (f % 2 == 0) {
                text += "TEXT .t" + name + " WIDTH 3 IS STRING\n";
            } else {
                text += "BUTTON .b" + name + " 'B' CALLBACK '$P pressed " + name + "'\n";
            }
        }
        text += "EXIT\n";
        lines += kPerFrame + 3;
    }
    text += "EXIT\n";
    ++lines;
    return text;
}

// The forms layer on its headless workstation in graphics mode, with the
// file in a private macro library; made once for the process.
class FormLibrary {
public:
    FormLibrary() {
        char pattern[] = "/tmp/krv_form_bench_XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr) krv::bench::fail("no scratch folder");
        dir_ = made;
        text_ = big_form_text(lines_);
        std::ofstream(dir_ / "big.zekfrm") << text_;
        setenv("ZEKLIB", dir_.c_str(), 1);

        krv::bench::start_headless_forms("/" KRV_MESSAGE_FILE);
        int32_t status = -1;
        krv::ATTOPE("/" KRV_ATTLIB_FILE, status);
        if (status != 0) krv::bench::fail("no attribute file");
        krv::zek_file_manager().reloadIndex();
    }
    ~FormLibrary() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    FormLibrary(const FormLibrary&) = delete;
    FormLibrary& operator=(const FormLibrary&) = delete;

    const std::string& text() const { return text_; }
    int32_t lines() const { return lines_; }

private:
    std::filesystem::path dir_;
    std::string text_;
    int32_t lines_ = 0;
};

FormLibrary& library() {
    static FormLibrary made;
    return made;
}

int32_t gadget_count(int32_t form, int32_t kind) {
    int32_t count = 0;
    for (int32_t gadget = 0; krv::FZNXGD(form, kind, gadget) != 0;) ++count;
    return count;
}

void ReadFormFile(benchmark::State& state) {
    FormLibrary& made = library();
    int32_t form = 0;
    for (auto _ : state) {
        form = krv::FLDFRM("BIG");
        benchmark::DoNotOptimize(form);
    }
    constexpr int32_t kHalf = kFrames * kPerFrame / 2;
    if (form == 0 || gadget_count(form, krv::forms_kind::TEXT) != kHalf ||
        gadget_count(form, krv::forms_kind::BUTTON) != kHalf) {
        state.SkipWithError("the form was not read whole");
    }
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(state.iterations() * made.lines()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Words, and texts in single quotes, as the scanner would cut them.
void ReadFormFileBaseline(benchmark::State& state) {
    const std::string& text = library().text();
    for (auto _ : state) {
        std::size_t tokens = 0;
        for (std::size_t at = 0; at < text.size();) {
            const char c = text[at];
            if (std::isspace(static_cast<unsigned char>(c)) != 0) {
                ++at;
            } else if (c == '\'') {
                const std::size_t end = text.find('\'', at + 1);
                at = end == std::string::npos ? text.size() : end + 1;
                ++tokens;
            } else {
                while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) == 0) ++at;
                ++tokens;
            }
        }
        benchmark::DoNotOptimize(tokens);
    }
}

}  // namespace

BENCHMARK(ReadFormFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadFormFileBaseline)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
