// A million lines of 80 characters written through the text-file area and
// read back through it, against std::ofstream and std::getline on the same
// file. The file layer moves text through each token's 512-byte transfer
// buffer, written out whenever it holds 511 bytes and refilled by reads of
// up to 512, so the streams are also timed through a buffer of that size
// writing the same bytes (each line ended by carriage return and line feed):
// what is left beside them is the conversion of one word per character, and
// each way should stay within 1.3 times the streams' time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "language/objects/text_files.h"
#include "platform/os/files.h"

namespace {

constexpr int kLines = 1'000'000;

std::string scratch_file(const std::string& name) {
    static const std::string folder = [] {
        const std::string path = os::temporary_directory() + "/krv-text-file-bench";
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder + "/" + name;
}

std::vector<int32_t> line_words() {
    std::vector<int32_t> words;
    for (int i = 0; i < 80; ++i) words.push_back('a' + i % 26);
    words.push_back('\n');
    return words;
}

void AreaWrite(benchmark::State& state) {
    krv::TXFINI();
    const std::vector<int32_t> line = line_words();
    for (auto _ : state) {
        int32_t slot = 0;
        int32_t status = 0;
        krv::TXFOPN(scratch_file("area.txt"), krv::kTextFileWrite, false, 0, slot, status);
        if (status != 0) return state.SkipWithError("the file does not open");
        for (int i = 0; i < kLines; ++i) krv::TXFWRI(slot, line, status);
        krv::TXFCLS(slot, 0, status);
    }
}

void StreamWrite(benchmark::State& state) {
    const std::string line(80, 'x');
    for (auto _ : state) {
        std::ofstream out(scratch_file("stream.txt"));
        for (int i = 0; i < kLines; ++i) out << line << '\n';
    }
}

// The streams through a transfer buffer of the file layer's size.
constexpr std::size_t kTransferBuffer = 512;

void StreamWriteThroughTheSameBuffer(benchmark::State& state) {
    const std::string line = std::string(80, 'x') + "\r\n";
    std::vector<char> buffer(kTransferBuffer);
    for (auto _ : state) {
        std::ofstream out;
        out.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        out.open(scratch_file("stream.txt"), std::ios::binary);
        for (int i = 0; i < kLines; ++i) out.write(line.data(), static_cast<std::streamsize>(line.size()));
    }
}

void AreaRead(benchmark::State& state) {
    krv::TXFINI();
    std::vector<int32_t> line;
    for (auto _ : state) {
        int32_t slot = 0;
        int32_t status = 0;
        krv::TXFOPN(scratch_file("area.txt"), krv::kTextFileRead, false, 0, slot, status);
        if (status != 0) return state.SkipWithError("write the file first (AreaWrite)");
        int lines = 0;
        for (krv::TXFREA(slot, line, status); status == 0; krv::TXFREA(slot, line, status)) ++lines;
        krv::TXFCLS(slot, 0, status);
        benchmark::DoNotOptimize(lines);
    }
}

void StreamRead(benchmark::State& state) {
    std::string line;
    for (auto _ : state) {
        std::ifstream in(scratch_file("area.txt"));
        int lines = 0;
        while (std::getline(in, line)) ++lines;
        benchmark::DoNotOptimize(lines);
    }
}

void StreamReadThroughTheSameBuffer(benchmark::State& state) {
    std::string line;
    std::vector<char> buffer(kTransferBuffer);
    for (auto _ : state) {
        std::ifstream in;
        in.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        in.open(scratch_file("area.txt"), std::ios::binary);
        int lines = 0;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
}

BENCHMARK(AreaWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StreamWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AreaRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StreamRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StreamWriteThroughTheSameBuffer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StreamReadThroughTheSameBuffer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
