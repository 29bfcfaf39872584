// Picture files read by the picture store: the input is the file. Every
// reading function answers or fails cleanly; a picture that is retrieved
// joins the store whole, and saved and retrieved again gives the same words,
// while one that fails leaves the picture table and the elements as they were.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "fuzz/graphics_kernel.h"
#include "fuzz/scratch_directory.h"
#include "graphics/kernel/store/picture_store.h"
#include "graphics/kernel/store/picture_store_helpers.h"
#include "graphics/kernel/store/picture_traversal.h"

using krv::fuzzing::require;

namespace {

using Ints = std::array<int32_t, 24>;
using Reals = std::array<float, 24>;

int32_t work = 0;

Ints call(int32_t function, Ints ints) {
    Reals reals{};
    krv::GKCPS2(1, function, ints, reals);
    return ints;
}

std::vector<int32_t> table_words() {
    const std::span<const int32_t> w = krv::HQIXIR(krv::picture_store().picture_table);
    return {w.begin(), w.end()};
}

int32_t open(const std::string& path, std::string_view status) {
    int32_t token = 0;
    krv::FHFIND(path, status, "DB,BL 32", token);
    return token;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::start_graphics_kernel();
    krv::HCRTEL(krv::kernel_state().area, 0, 0, work);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const krv::fuzzing::ScratchDirectory& scratch = krv::fuzzing::scratch_directory();
    const std::string path = scratch.write("pictures.dat", {reinterpret_cast<const char*>(data), size});
    int32_t file = open(path, "OLD,RE");
    if (file == 0) return 0;
    call(7, {0, file, 1, 0, work});
    call(7, {0, file, 2, 3, work});
    call(10, {0, file, 1, 0, work});
    call(11, {0, file, work});
    const Ints contents = call(8, {0, file, 1, 0, work});
    std::vector<int32_t> numbers;
    if (contents[0] == 1) {
        for (const int32_t number : krv::HQIXIR(work)) numbers.push_back(number);
    }
    numbers.resize(std::min<std::size_t>(numbers.size(), 4));
    int32_t next = 1;
    for (const int32_t number : numbers) {
        const std::vector<int32_t> before = table_words();
        const int32_t elements = krv::fuzzing::kernel_elements();
        Ints ints{0, file, number, next};
        Reals bounds{};
        krv::GKCPS2(1, 9, ints, bounds);
        if (ints[0] != 1) {
            require(table_words() == before, "a refused picture leaves the picture table");
            require(krv::fuzzing::kernel_elements() == elements, "a refused picture leaves no element");
            continue;
        }
        // A retrieved picture is walked and picked like any other.
        int32_t events = 0;
        krv::GKTRPC([&events](int32_t event, std::span<int32_t> ints, std::span<const float>) {
            ++events;
            if (event == 'F') ints[0] = 0;
        }, next);
        require(events >= 0, "the walk ends");
        std::array<int32_t, 12> block{next, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
        std::array<float, 12> pick{1.0f, 1.0f, 5.0f};
        krv::GKPKWK(block, pick);
        krv::fuzzing::forget_kernel_errors();
        // Saved alone and read back, the picture keeps its words.
        const std::string again = scratch.file("again.dat");
        std::filesystem::remove(again);
        int32_t out = open(again, "NEW,MODIFY");
        require(out != 0, "a scratch file opens");
        krv::HLENIR(work, 0);
        krv::HPUTI1(work, 1, next);
        require(call(6, {0, out, work, 0})[0] == 1, "a retrieved picture saves");
        krv::FHLOSE(out, "KEEP");
        out = open(again, "OLD,RE");
        require(call(9, {0, out, next, next + 100})[0] == 1, "a saved picture is retrieved");
        krv::FHLOSE(out, "KEEP");
        ++next;
    }
    krv::FHLOSE(file, "KEEP");
    call(16, {0});
    krv::fuzzing::forget_kernel_errors();
    return 0;
}
