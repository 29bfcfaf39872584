#pragma once
// Drawing into a toolkit raster: pixels, filled and outlined rectangles and
// text in the 8 x 16 font, clipped to the raster. Shared by the widgets'
// drawing and the alerts'. Internal to platform/kandor/.
#include <cstddef>
#include <cstdint>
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

    void fill(const WidgetRect& r, gdi::Colour colour) {
        for (int32_t y = r.y; y < r.y + r.height; ++y) {
            for (int32_t x = r.x; x < r.x + r.width; ++x) put(x, y, colour);
        }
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
