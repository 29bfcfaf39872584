// TXTLEN and TXTRUN over 10,000 two-line sheet texts with multibyte
// segments ("&~" ... " &"), beside a plain std::string_view cut of each line
// that ignores the segments. Goal: within 1.5 times the plain cut, since the
// segment state is one flag per character.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drawings/isometric/extraction/iso_shortcuts.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "system/text/charset/char_modes.h"

namespace {

constexpr int32_t kTexts = 10000;
constexpr int32_t kWidth = 12;

// Two lines each, the first with a segment of pairs, the second plain.
const std::vector<std::string>& texts() {
    static const std::vector<std::string> made = [] {
        std::vector<std::string> v;
        for (int32_t i = 0; i < kTexts; ++i) {
            v.push_back("PIPE " + std::to_string(i) + " &~ABCDEFGH &X\nSPOOL LINE " + std::to_string(i % 97));
        }
        return v;
    }();
    return made;
}

const std::vector<std::vector<int32_t>>& word_texts() {
    static const std::vector<std::vector<int32_t>> made = [] {
        std::vector<std::vector<int32_t>> v;
        for (const std::string& t : texts()) v.emplace_back(t.begin(), t.end());
        return v;
    }();
    return made;
}

void SegmentAwareWidthAndCut(benchmark::State& state) {
    krv::USMBYT(2);
    std::vector<int32_t> work;
    for (auto _ : state) {
        int64_t total = 0;
        for (const std::vector<int32_t>& text : word_texts()) {
            const auto count = static_cast<int32_t>(text.size());
            total += krv::TXTLEN(text, count);
            work.assign(text.begin(), text.end());
            work.resize(text.size() + 4, 0);
            int32_t cut = count;
            krv::TXTRUN(work, cut, kWidth);
            total += cut;
        }
        benchmark::DoNotOptimize(total);
    }
    krv::USMBYT(0);
}

// The widest line and each line cut to the width, segments ignored.
void PlainLineCut(benchmark::State& state) {
    std::string work;
    for (auto _ : state) {
        int64_t total = 0;
        for (const std::string& text : texts()) {
            std::string_view rest = text;
            std::size_t widest = 0;
            work.clear();
            while (true) {
                const std::size_t end = rest.find('\n');
                const std::string_view line = rest.substr(0, end);
                widest = std::max(widest, line.size());
                work.append(line.substr(0, kWidth));
                if (end == std::string_view::npos) break;
                work.push_back('\n');
                rest.remove_prefix(end + 1);
            }
            total += static_cast<int64_t>(widest + work.size());
        }
        benchmark::DoNotOptimize(total);
    }
}

// The same with each line scanned character by character, as before plain
// lines were measured and cut in one piece.
void SegmentAwareWidthAndCutTheLongWay(benchmark::State& state) {
    krv::iso_set_shortcuts(false);
    SegmentAwareWidthAndCut(state);
    krv::iso_set_shortcuts(true);
}

BENCHMARK(SegmentAwareWidthAndCut)->Unit(benchmark::kMillisecond);
BENCHMARK(SegmentAwareWidthAndCutTheLongWay)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainLineCut)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
