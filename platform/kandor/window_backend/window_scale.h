#pragma once
// Large screens: the windows show each of the toolkit's pixels as a square
// of the scale that KRV_WINDOW_SCALE sets (a whole number from 1 to 4), and
// the user's points on them are the toolkit's pixels under them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/gdi.h"

namespace kandor {

inline constexpr int32_t kLargestWindowScale = 4;

// The scale of the setting's text (1 when there is none or it is empty);
// none for any other text than a whole number from 1 to 4.
std::optional<int32_t> window_scale_of(std::optional<std::string_view> setting);

// The environment's KRV_WINDOW_SCALE; why it is none.
std::optional<int32_t> window_scale_setting(std::string& fault);

// The raster with each pixel a square of scale pixels each way.
gdi::Raster enlarged(const gdi::Raster& raster, int32_t scale);

}  // namespace kandor
