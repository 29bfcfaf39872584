// The toolkit's PNG pixmap reader: the input is the file. A picture that is
// read is an RGB raster of at most 4,096 x 4,096 whose pixels fill it; any
// other input is refused without a crash.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "platform/kandor/kandor.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    gdi::Raster picture;
    if (!kandor::kandor_read_png_memory(data, size, picture)) {
        require(picture.width == 0 && picture.rgb.empty(), "a refused picture leaves the raster alone");
        return 0;
    }
    require(picture.width >= 1 && picture.height >= 1 && picture.width <= kandor::kLargestPixmapSide &&
                picture.height <= kandor::kLargestPixmapSide,
            "a picture read is at most 4,096 x 4,096");
    const auto pixels = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    require(picture.rgb.size() == 3 * pixels, "the pixels fill the raster");
    return 0;
}
