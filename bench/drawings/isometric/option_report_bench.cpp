// The full option report (QOPT in mode 0) into the query buffer, beside the
// same lines written with std::snprintf into a std::string, in one run.
// Goal: within 2.5 times the plain writer, since each value is one message
// format and one append.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/option_queries.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_routines.h"
#include "runtime/output/routing.h"
#include "system/files/file_tokens.h"

namespace {

void start() {
    static const bool started = [] {
        krv::fh_configure();
        krv::RIOSET();
        MR_Message::Open(KRV_MESSAGE_FILE);
        krv::QUSETU();
        krv::DATINI();
        krv::iso_option_defaults();
        return true;
    }();
    benchmark::DoNotOptimize(started);
}

// The report's lines once, split into a label and a value where a blank parts them.
const std::vector<std::pair<std::string, std::string>>& report_lines() {
    static const std::vector<std::pair<std::string, std::string>> lines = [] {
        start();
        krv::QUINI();
        krv::QOPT(0);
        std::string text;
        for (const int32_t code : krv::query_level_codes()) text.push_back(static_cast<char>(code));
        krv::QUFIN();
        std::vector<std::pair<std::string, std::string>> split;
        std::size_t from = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
            const std::string line = text.substr(from, end - from);
            const std::size_t blank = line.rfind(' ');
            split.emplace_back(blank == std::string::npos ? line : line.substr(0, blank),
                               blank == std::string::npos ? std::string() : line.substr(blank + 1));
            from = end + 1;
        }
        return split;
    }();
    return lines;
}

void FullReportIntoTheQueryBuffer(benchmark::State& state) {
    start();
    for (auto _ : state) {
        krv::QUINI();
        krv::QOPT(0);
        benchmark::DoNotOptimize(krv::query_level_codes().size());
        krv::QUFIN();
    }
    state.counters["lines"] = static_cast<double>(report_lines().size());
}

void SameLinesWithSnprintf(benchmark::State& state) {
    const auto& lines = report_lines();
    std::array<char, 256> field{};
    for (auto _ : state) {
        std::string text;
        for (const auto& [label, value] : lines) {
            const int n = std::snprintf(field.data(), field.size(), "%s %s\n", label.c_str(), value.c_str());
            text.append(field.data(), static_cast<std::size_t>(n));
        }
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

BENCHMARK(FullReportIntoTheQueryBuffer)->Unit(benchmark::kMicrosecond);
BENCHMARK(SameLinesWithSnprintf)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
