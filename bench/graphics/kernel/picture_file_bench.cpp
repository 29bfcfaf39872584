// "Save pictures" and "Retrieve picture" of a picture of 100,000 ten-point
// polylines (about 8.4 MB of segment words), beside fwrite and fread of the
// same number of bytes to a file of the same folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/store/picture_store.h"
#include "kernel_bench.h"
#include "platform/os/files.h"

namespace {

// Times saving a large picture to a file and retrieving it, next to plain transfers of equally
// many bytes. The Pictures object opens the kernel, builds picture 1 and makes a folder for this
// process, all on the first call of pictures(). The benchmarks make that call before their timed
// loops. The plain transfers get their length from a real save, so all four report rates over the
// same amount of data.
constexpr int32_t kPolylines = 100'000;
constexpr int32_t kPoints = 10;
constexpr int32_t kPerGroup = 700;  // 700 records of 21 words fit a group

using Ints = std::array<int32_t, 8>;
using Reals = std::array<float, 8>;

// The picture, made once, and the folder its files go to.
class Pictures {
public:
    // The order matters: the kernel must be open before its area is used, and the source element
    // must hold its coordinates before the polylines refer to it. Assigning a short list to ints
    // sets the remaining words to zero, so no call sees values left from the one before.
    Pictures() {
        krv::bench::open_kernel();
        folder_ = os::temporary_directory() + "/krv-picture-bench-" + std::to_string(::getpid());
        std::filesystem::create_directories(folder_);
        int32_t source = 0;
        krv::HCRTEL(krv::kernel_state().area, 0, 0, source);
        // The element holds integer words, so each coordinate is stored as the bit pattern of its
        // float. The 20 values 0 to 19 make the points (0, 1), (2, 3) and so on to (18, 19).
        for (int32_t i = 0; i < 2 * kPoints; ++i) krv::HPUTI1(source, 0, std::bit_cast<int32_t>(static_cast<float>(i)));
        Reals reals{0, 0, 100, 100};
        Ints ints{1};
        krv::GKCPS2(1, 2, ints, reals);
        ints = {1};
        krv::GKCPS1(2, 1, ints, reals);
        ints = {0, 6};
        krv::GKCPS1(2, 5, ints, reals);
        for (int32_t line = 0; line < kPolylines; ++line) {
            if (line % kPerGroup == 0) {
                ints = {line / kPerGroup + 1};
                krv::GKCPS1(2, 6, ints, reals);
            }
            ints = {1, source, 1, 2 * kPoints};
            krv::GKCPS1(5, 63, ints, reals);
        }
        ints = {};
        krv::GKCPS1(2, 2, ints, reals);
        krv::HLENIR(source, 0);
        // The polylines no longer need the coordinates, so the same element serves as the data
        // element that save passes on.
        data_ = source;
    }
    // Runs at program exit, because the object is static. The error code overload keeps a failed
    // removal from throwing out of the destructor.
    ~Pictures() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string file(std::string_view name) const { return folder_ + "/" + std::string(name); }

    bool save(const std::string& path) const {
        // The file is opened as NEW, so one left by the previous pass is removed first. That
        // removal is part of the time save_pictures measures.
        std::filesystem::remove(path);
        int32_t token = 0;
        if (!krv::FHFIND(path, "NEW,MODIFY", "DB,BL 32", token)) return false;
        // ints[0] goes in as 0 and must come back as 1, so a call that leaves it untouched counts
        // as a failure. The file is closed before the result is returned, on failure too.
        Ints ints{0, token, data_, 0};
        Reals reals{};
        krv::GKCPS2(1, 6, ints, reals);
        krv::FHLOSE(token, "KEEP");
        return ints[0] == 1;
    }

    bool retrieve(const std::string& path, int32_t number) const {
        int32_t token = 0;
        if (!krv::FHFIND(path, "OLD,RE", "DB,BL 32", token)) return false;
        Ints ints{0, token, 1, number};
        Reals bounds{};
        krv::GKCPS2(1, 9, ints, bounds);
        krv::FHLOSE(token, "KEEP");
        return ints[0] == 1;
    }

    void remove_picture(int32_t number) const {
        Ints ints{number};
        Reals reals{};
        krv::GKCPS2(1, 16, ints, reals);
    }

private:
    std::string folder_;
    int32_t data_ = 0;
};

const Pictures& pictures() {
    static const Pictures made;
    return made;
}

void save_pictures(benchmark::State& state) {
    const std::string path = pictures().file("saved.dat");
    for (auto _ : state) {
        if (!pictures().save(path)) return state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}

void retrieve_picture(benchmark::State& state) {
    const std::string path = pictures().file("retrieved.dat");
    if (!pictures().save(path)) return state.SkipWithError("save failed");
    for (auto _ : state) {
        if (!pictures().retrieve(path, 2)) return state.SkipWithError("retrieve failed");
        // Removing picture 2 outside the timing leaves its number free for the next pass and keeps
        // the store from growing. Picture 1, the one being saved, stays.
        state.PauseTiming();
        pictures().remove_picture(2);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}

// The size of the saved file, in bytes, for the plain transfers.
std::size_t saved_size() {
    const std::string path = pictures().file("size.dat");
    pictures().save(path);
    return static_cast<std::size_t>(std::filesystem::file_size(path));
}

void fwrite_same_bytes(benchmark::State& state) {
    const std::vector<char> bytes(saved_size(), 'x');
    const std::string path = pictures().file("plain.dat");
    for (auto _ : state) {
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (out == nullptr) return state.SkipWithError("fopen failed");
        // Opening and closing are timed here as they are in save. Nothing forces the bytes to the
        // disk, so this measures the transfer to the system.
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void fread_same_bytes(benchmark::State& state) {
    std::vector<char> bytes(saved_size(), 'x');
    const std::string path = pictures().file("plain.dat");
    {
        // The file is written here first, so this benchmark also works when it is run alone
        // through a filter.
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (out == nullptr) return state.SkipWithError("fopen failed");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    for (auto _ : state) {
        std::FILE* in = std::fopen(path.c_str(), "rb");
        if (in == nullptr) return state.SkipWithError("fopen failed");
        benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

}  // namespace

BENCHMARK(save_pictures)->Unit(benchmark::kMillisecond);
BENCHMARK(fwrite_same_bytes)->Unit(benchmark::kMillisecond);
BENCHMARK(retrieve_picture)->Unit(benchmark::kMillisecond);
BENCHMARK(fread_same_bytes)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
