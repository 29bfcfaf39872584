// TXTLEN and TXTRUN over 10,000 two-line sheet texts with multibyte
// segments ("&~" ... " &"), beside a plain one-pass cut of the same word
// texts with the segments honoured (PlainWordCutWithSegments). Goal: within
// 1.5 times the plain cut, since the segment state is one flag per
// character. PlainLineCut, a std::string_view cut of 8-bit lines that
// ignores the segments, is kept beside them.
#include <benchmark/benchmark.h>

#include <algorithm>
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

// The same work done plainly: each word text read once, one flag for the
// open segment, the widest line measured and every line cut into a word
// buffer with the segments honoured as the routines honour them.
int64_t plain_word_cut(const std::vector<int32_t>& text, std::vector<int32_t>& work) {
    constexpr int32_t kLineEnd = '\n';
    work.clear();
    const std::size_t n = text.size();
    int32_t widest = 0;
    std::size_t i = 0;
    while (true) {
        int32_t width = 0;
        int32_t shown = 0;
        bool open = false;
        bool copying = true;
        bool cut_open = false;  // the segment open where the copy stopped
        std::size_t opened_at = 0;
        std::size_t in_segment = 0;
        for (; i < n && text[i] != kLineEnd; ++i) {
            const int32_t c = text[i];
            const bool next_mark = i + 1 < n && text[i + 1] == '&';
            if (c == '&' && !open && i + 1 < n && text[i + 1] == '~') {
                if (copying && shown >= kWidth) {
                    copying = false;
                    cut_open = false;
                }
                open = true;
                if (copying) {
                    opened_at = work.size();
                    in_segment = 0;
                    work.push_back('&');
                    work.push_back('~');
                }
                ++i;
                continue;
            }
            if (open && c == ' ' && next_mark) {
                open = false;
                if (copying) {
                    work.push_back(' ');
                    work.push_back('&');
                }
                ++i;
                continue;
            }
            if (c == '&') {
                if (copying) work.push_back(c);
                continue;
            }
            ++width;
            if (!copying) continue;
            if (shown >= kWidth) {
                copying = false;
                cut_open = open;
                continue;
            }
            work.push_back(c);
            ++shown;
            if (open) ++in_segment;
        }
        if (copying) cut_open = open;
        if (cut_open) {
            if (in_segment % 2 == 1) work.pop_back();
            if (work.size() == opened_at + 2 && in_segment <= 1) {
                work.resize(opened_at);
            } else {
                work.push_back(' ');
                work.push_back('&');
            }
        }
        widest = std::max(widest, width);
        if (i >= n) break;
        work.push_back(kLineEnd);
        ++i;
    }
    if (work.empty()) work.push_back(' ');
    return widest + static_cast<int64_t>(work.size());
}

void PlainWordCutWithSegments(benchmark::State& state) {
    // It must answer what the routines answer, or it does other work.
    krv::USMBYT(2);
    std::vector<int32_t> work;
    std::vector<int32_t> routine;
    for (const std::vector<int32_t>& text : word_texts()) {
        const auto count = static_cast<int32_t>(text.size());
        const int32_t widest = krv::TXTLEN(text, count);
        routine.assign(text.begin(), text.end());
        routine.resize(text.size() + 4, 0);
        int32_t cut = count;
        krv::TXTRUN(routine, cut, kWidth);
        routine.resize(static_cast<std::size_t>(cut));
        if (plain_word_cut(text, work) != widest + cut || work != routine) {
            krv::USMBYT(0);
            return state.SkipWithError("the plain cut differs from TXTLEN and TXTRUN");
        }
    }
    krv::USMBYT(0);
    for (auto _ : state) {
        int64_t total = 0;
        for (const std::vector<int32_t>& text : word_texts()) total += plain_word_cut(text, work);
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
BENCHMARK(PlainWordCutWithSegments)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
