#pragma once
// Drawing into a toolkit raster: pixels, filled and outlined rectangles and
// text in the 8 x 16 font, clipped to the raster. Shared by the widgets'
// drawing and the alerts'. Internal to platform/kandor/.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/widgets.h"

namespace kandor {

inline constexpr gdi::Colour kBlack = 0x000000;
inline constexpr gdi::Colour kWhite = 0xFFFFFF;
inline constexpr gdi::Colour kGrey = 0x808080;

struct Canvas {
    gdi::Raster raster;

    void put(int32_t x, int32_t y, gdi::Colour colour) {
        if (x < 0 || y < 0 || x >= raster.width || y >= raster.height) return;
        const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(raster.width) +
                         static_cast<std::size_t>(x)) * 3;
        raster.rgb[at] = static_cast<uint8_t>(colour & 0xFF);
        raster.rgb[at + 1] = static_cast<uint8_t>((colour >> 8) & 0xFF);
        raster.rgb[at + 2] = static_cast<uint8_t>((colour >> 16) & 0xFF);
    }

    // Clipped once, then a row made and copied down: windows are filled
    // whole every time they are drawn.
    void fill(const WidgetRect& r, gdi::Colour colour) {
        const int64_t left = std::max<int64_t>(r.x, 0);
        const int64_t top = std::max<int64_t>(r.y, 0);
        const int64_t right = std::min<int64_t>(static_cast<int64_t>(r.x) + r.width, raster.width);
        const int64_t bottom = std::min<int64_t>(static_cast<int64_t>(r.y) + r.height, raster.height);
        if (left >= right || top >= bottom) return;
        const auto row_bytes = static_cast<std::size_t>(right - left) * 3;
        const auto at = [&](int64_t y) {
            return raster.rgb.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(raster.width) +
                                        static_cast<std::size_t>(left)) * 3;
        };
        uint8_t* first = at(top);
        for (std::size_t i = 0; i < row_bytes; i += 3) {
            first[i] = static_cast<uint8_t>(colour & 0xFF);
            first[i + 1] = static_cast<uint8_t>((colour >> 8) & 0xFF);
            first[i + 2] = static_cast<uint8_t>((colour >> 16) & 0xFF);
        }
        for (int64_t y = top + 1; y < bottom; ++y) std::memcpy(at(y), first, row_bytes);
    }

    void outline(const WidgetRect& r) {
        if (r.width < 1 || r.height < 1) return;
        const int32_t right = r.x + r.width - 1;
        const int32_t bottom = r.y + r.height - 1;
        for (int32_t x = r.x; x <= right; ++x) {
            put(x, r.y, kBlack);
            put(x, bottom, kBlack);
        }
        for (int32_t y = r.y; y <= bottom; ++y) {
            put(r.x, y, kBlack);
            put(right, y, kBlack);
        }
    }

    void text(int32_t x, int32_t y, std::string_view characters, gdi::Colour colour) {
        for (const char c : characters) {
            const uint8_t* glyph = font_glyph(c);
            if (glyph != nullptr) {
                for (int32_t row = 0; row < kCharacterHeight; ++row) {
                    for (int32_t column = 0; column < kCharacterWidth; ++column) {
                        if ((glyph[row] & (0x80U >> static_cast<uint32_t>(column))) != 0) {
                            put(x + column, y + row, colour);
                        }
                    }
                }
            }
            x += kCharacterWidth;
        }
    }

    void picture(int32_t x, int32_t y, const gdi::Raster& picture) {
        for (int32_t row = 0; row < picture.height; ++row) {
            for (int32_t column = 0; column < picture.width; ++column) {
                put(x + column, y + row, picture.pixel(column, row));
            }
        }
    }
};

}  // namespace kandor
