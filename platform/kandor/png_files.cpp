// PNG files through libpng's simplified interface, which reports a failure
// as a result instead of a long jump through our frames.
#include <png.h>

#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"

namespace kandor {
namespace {

constexpr uint64_t kLargestImage = 1ULL << 26;

}  // namespace

bool kandor_write_png(int32_t token, const std::string& path) {
    const gdi::Raster* raster = gdi::window_raster(kandor_canvas_window(token));
    if (raster == nullptr || raster->width < 1 || raster->height < 1) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(raster->width);
    image.height = static_cast<png_uint_32>(raster->height);
    image.format = PNG_FORMAT_RGB;
    const int done = png_image_write_to_file(&image, path.c_str(), 0, raster->rgb.data(), 0, nullptr);
    png_image_free(&image);
    return done != 0;
}

bool kandor_read_png(const std::string& path, gdi::Raster& raster) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
    if (static_cast<uint64_t>(image.width) * image.height > kLargestImage || image.width == 0 || image.height == 0) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    gdi::Raster read(static_cast<int32_t>(image.width), static_cast<int32_t>(image.height));
    if (png_image_finish_read(&image, nullptr, read.rgb.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    raster = std::move(read);
    return true;
}

}  // namespace kandor
