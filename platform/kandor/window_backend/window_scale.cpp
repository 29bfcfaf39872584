/*
 * Turns the environment's setting into a scale and enlarges rasters by repeating pixels, without
 * smoothing.
 */
#include "platform/kandor/window_backend/window_scale.h"

#include <algorithm>

#include "platform/os/environment.h"

namespace kandor {

std::optional<int32_t> window_scale_of(std::optional<std::string_view> setting) {
    if (!setting || setting->empty()) return 1;
    // The length test refuses "10", "02" and "2 " before the digit is looked at, so this holds
    // only while kLargestWindowScale is a single digit.
    if (setting->size() != 1 || (*setting)[0] < '1' || (*setting)[0] > '0' + kLargestWindowScale) return std::nullopt;
    return (*setting)[0] - '0';
}

std::optional<int32_t> window_scale_setting(std::string& fault) {
    const std::optional<std::string> text = os::get_environment("KRV_WINDOW_SCALE");
    const std::optional<int32_t> scale = window_scale_of(text ? std::optional<std::string_view>(*text) : std::nullopt);
    // text has a value here: an unset variable gives scale 1, so only non-empty text can fail.
    if (!scale) fault = "KRV_WINDOW_SCALE is \"" + *text + "\": it is a whole number from 1 to 4";
    return scale;
}

gdi::Raster enlarged(const gdi::Raster& raster, int32_t scale) {
    if (scale <= 1) return raster;
    gdi::Raster large(raster.width * scale, raster.height * scale);
    const auto row = static_cast<std::size_t>(large.width) * 3;
    for (int32_t y = 0; y < raster.height; ++y) {
        // For width 10 and scale 3 a row is 90 bytes, so source row 2 starts at byte 540.
        uint8_t* line = large.rgb.data() + static_cast<std::size_t>(y) * scale * row;
        for (int32_t x = 0; x < raster.width; ++x) {
            const uint8_t* pixel = raster.rgb.data() + (static_cast<std::size_t>(y) * raster.width + x) * 3;
            // At scale 2, pixel 1 fills pixels 2 and 3, bytes 6 to 11.
            for (int32_t copy = 0; copy < scale; ++copy) std::copy_n(pixel, 3, line + (x * scale + copy) * 3);
        }
        // The row's other lines are the first one again.
        for (int32_t copy = 1; copy < scale; ++copy) std::copy_n(line, row, line + copy * row);
    }
    return large;
}

}  // namespace kandor
