// PLDRAW of a plot of a million draws in runs of 1,000 points against a
// plain loop that reads the same file, swaps the bytes, decodes the
// records and pushes the points into a vector.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_interface.h"
#include "platform/os/files.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "ui/gadgets/plplot/plot_files.h"

namespace {

// A synthetic plot file is written once, on first use, and both benchmarks then read it from disk
// in every iteration. One gives it to PLDRAW through a file token, the other decodes it with a
// plain loop that knows just the record codes the writer uses. Opening and closing the file is
// timed on both sides. The writer and the plain loop must agree on block size, byte order and
// record lengths, so a change to one needs the same change in the other.
constexpr int32_t kRuns = 1001;
constexpr int32_t kDrawsPerRun = 999;
constexpr std::size_t kBlockValues = 440;

// A report with a count of zero is let through, and pairs is read only after that test.
void stop_on_report(std::span<const char>, int32_t, int32_t, int32_t count, std::span<const int32_t> pairs) {
    if (count == 0) return;
    std::fprintf(stderr, "kernel error %d\n", pairs[0]);
    std::abort();
}

void stop_on_area_error(int32_t, int32_t, std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

// The plot file, written once.
class PlotFile {
public:
    PlotFile() {
        krv::fh_configure();
        krv::HINIT(stop_on_area_error);
        krv::GOPEN("", stop_on_report);
        path_ = os::temporary_directory() + "/krv-plot-bench-" + std::to_string(::getpid()) + ".plt";
        // These three values lead the file, and the plain reader skips them by starting at index
        // 3.
        std::vector<int32_t> values{8, 10000, 10000};
        for (int32_t run = 0; run < kRuns; ++run) {
            // A run is one code 3 record and 999 code 4 records, so 1,000 points in 3,000 values.
            // Coordinates must fit a signed 16-bit value; the largest here is 999 * 9 = 8991.
            values.insert(values.end(), {3, run % 9000, 0});
            for (int32_t d = 1; d <= kDrawsPerRun; ++d) values.insert(values.end(), {4, run % 9000 + d % 7, d * 9});
        }
        // Code 1 ends the records. It brings the count to 3,003,004 values, and the padding then
        // fills the last block, giving 6,826 blocks of 440.
        values.push_back(1);
        while (values.size() % kBlockValues != 0) values.push_back(15301);
        std::string bytes;
        for (const int32_t v : values) {
            // Values go out high byte first whatever the machine's own order: 10000 is 0x2710 and
            // is written as 27 10.
            const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
            bytes += static_cast<char>(u >> 8);
            bytes += static_cast<char>(u & 0xFF);
        }
        std::FILE* out = std::fopen(path_.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    ~PlotFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const PlotFile& plot() {
    static const PlotFile made;
    return made;
}

void read_with_pldraw(benchmark::State& state) {
    const std::string& path = plot().path();
    for (auto _ : state) {
        int32_t token = 0;
        if (!krv::FHFIND(path, "OLD,RE", "SB", token)) return state.SkipWithError("the plot does not open");
        std::array<float, 4> extent{};
        // Starting at -1 makes a status that PLDRAW leaves unset count as a failure.
        int32_t status = -1;
        krv::PLDRAW(1, token, 1, extent, status);
        krv::FHLOSE(token, "KEEP");
        if (status != 0) return state.SkipWithError("the plot is not read");
        // GDLPIC runs with the clock stopped, so its cost is not charged to PLDRAW.
        state.PauseTiming();
        krv::GDLPIC(1);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRuns * (kDrawsPerRun + 1));
}

void read_plainly(benchmark::State& state) {
    const std::string& path = plot().path();
    std::vector<float> points;
    for (auto _ : state) {
        points.clear();
        std::FILE* in = std::fopen(path.c_str(), "rb");
        if (in == nullptr) return state.SkipWithError("the plot does not open");
        std::vector<int32_t> values;
        std::array<unsigned char, 2 * kBlockValues> block{};
        // Only whole blocks are taken, which is why the writer pads: without padding the last 4
        // values would be dropped.
        while (std::fread(block.data(), 1, block.size(), in) == block.size()) {
            for (std::size_t i = 0; i < kBlockValues; ++i) {
                values.push_back(static_cast<int16_t>(static_cast<uint16_t>(block[2 * i] << 8 | block[2 * i + 1])));
            }
        }
        std::fclose(in);
        for (std::size_t i = 3; i < values.size();) {
            const int32_t code = values[i];
            if (code == 1) break;
            // Both codes carry two coordinates, so the step is 3 values; 8991 becomes about 899.1.
            if (code == 3 || code == 4) {
                points.push_back(static_cast<float>(values[i + 1]) * 0.1f);
                points.push_back(static_cast<float>(values[i + 2]) * 0.1f);
                i += 3;
            } else {
                i += 1;
            }
        }
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * kRuns * (kDrawsPerRun + 1));
}

}  // namespace

BENCHMARK(read_with_pldraw)->Unit(benchmark::kMillisecond);
BENCHMARK(read_plainly)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
