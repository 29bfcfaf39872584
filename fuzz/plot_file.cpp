// Plot files read into kernel pictures: the input is the file. A plot that
// is read gives a picture of the kernel; one that fails leaves the kernel's
// pictures and their elements as they were, whether the reader defined the
// picture or added to the open one.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/graphics_kernel.h"
#include "fuzz/scratch_directory.h"
#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "ui/gadgets/plplot/plot_files.h"

using krv::fuzzing::require;

namespace {

constexpr int32_t kHost = 1;

std::vector<int32_t> picture_numbers() {
    std::array<int32_t, 8> numbers{};
    int32_t total = 0;
    krv::GQUPIL(1, 8, numbers, total);
    return {numbers.begin(), numbers.begin() + std::min(total, 8)};
}

int32_t top_segment(int32_t picture) {
    int32_t top = 0;
    krv::GQUREL("PICTURE", picture, "DFIRST", top);
    return top;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    krv::fuzzing::start_graphics_kernel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string path =
        krv::fuzzing::scratch_directory().write("plot.dat", {reinterpret_cast<const char*>(data), size});
    // A picture of the reader's own, then the segments of one added to an open picture.
    for (const int32_t picture : {2, 0}) {
        krv::GDFPIC(kHost, {0, 0, 1, 1});
        krv::GSTPIC(kHost);
        const std::vector<int32_t> before = picture_numbers();
        const int32_t elements = krv::fuzzing::kernel_elements();
        int32_t file = 0;
        if (!krv::FHFIND(path, "OLD,RE", "SB", file)) return 0;
        std::array<float, 4> extent{};
        int32_t status = 0;
        krv::PLDRAW(picture, file, 1, extent, status);
        krv::FHLOSE(file, "KEEP");
        if (status == 0) {
            require(extent[2] > 0 && extent[3] > 0, "a plot read has its extent");
            require(picture == 0 ? top_segment(kHost) != 0 : picture_numbers().size() == before.size() + 1,
                    "a plot read is in the kernel");
        } else {
            require(picture_numbers() == before, "a failed plot leaves the pictures");
            require(krv::fuzzing::kernel_elements() == elements, "a failed plot leaves no element");
            require(top_segment(kHost) == 0, "a failed plot leaves the open picture");
        }
        krv::GDLPIC(0);
    }
    return 0;
}
