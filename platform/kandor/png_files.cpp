// PNG files through libpng's simplified interface, which reports a failure
// as a result instead of a long jump through our frames. The header is read
// first, so a file claiming a huge image is refused before any memory is set
// aside for it.
#include <png.h>

#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_state.h"
#include "platform/kandor/widget_drawing.h"

namespace kandor {
namespace {

bool write_raster(const gdi::Raster& raster, const std::string& path) {
    if (raster.width < 1 || raster.height < 1) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(raster.width);
    image.height = static_cast<png_uint_32>(raster.height);
    image.format = PNG_FORMAT_RGB;
    const int done = png_image_write_to_file(&image, path.c_str(), 0, raster.rgb.data(), 0, nullptr);
    png_image_free(&image);
    return done != 0;
}

// Finishes a read begun on the image: an RGB raster, or false.
bool finish_read(png_image& image, gdi::Raster& raster) {
    if (image.width == 0 || image.height == 0 || image.width > kLargestPixmapSide ||
        image.height > kLargestPixmapSide) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    gdi::Raster read(static_cast<int32_t>(image.width), static_cast<int32_t>(image.height));
    // A transparent pixel shows the white of a widget's face.
    png_color background{255, 255, 255};
    if (png_image_finish_read(&image, &background, read.rgb.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    raster = std::move(read);
    return true;
}

}  // namespace

bool kandor_write_png(int32_t token, const std::string& path) {
    if (find_widget(token) != nullptr) return write_raster(draw_window(token), path);
    const gdi::Raster* raster = gdi::window_raster(kandor_canvas_window(token));
    return raster != nullptr && write_raster(*raster, path);
}

bool kandor_write_raster_png(const gdi::Raster& raster, const std::string& path) {
    return raster.width <= kLargestDrawnSide && raster.height <= kLargestDrawnSide && write_raster(raster, path);
}

bool kandor_read_png(const std::string& path, gdi::Raster& raster) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
    return finish_read(image, raster);
}

bool kandor_read_png_memory(const uint8_t* data, std::size_t size, gdi::Raster& raster) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (size == 0 || png_image_begin_read_from_memory(&image, data, size) == 0) return false;
    return finish_read(image, raster);
}

}  // namespace kandor
