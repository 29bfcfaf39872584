#pragma once
// The canvas driver's lowest layer: GDI canvases (a window, its device
// context and an off-screen bitmap) and pens, addressed by tokens of the
// layer's own token table, drawn in device coordinates (origin at the bottom
// left pixel, y up).
// Implemented in gdi_layer.cpp, gdi_pens.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/gdi/gdi.h"

namespace krv {

inline constexpr int32_t kGdiPointBuffer = 1000;
inline constexpr std::size_t kGdiFirstPenFlags = 100;

// Pen flags.
inline constexpr uint8_t kPenRealised = 1;
inline constexpr uint8_t kPenChanged = 2;

struct GdiCanvas {
    gdi::HWND window = nullptr;
    gdi::HDC window_dc = nullptr;
    gdi::HDC memory_dc = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    gdi::HGDIOBJ bitmap = nullptr;
    gdi::HGDIOBJ selected_pen = nullptr;  // the GDI pen realised in both contexts
};

struct GdiPen {
    int32_t mode = 0;  // 1: exclusive-or
    gdi::Colour colour = 0;
    gdi::Colour second_colour = 0;
    int32_t width = 1;
    std::vector<uint32_t> dashes;
};

struct GdiLayerState {
    int32_t token_table = 0;
    std::vector<uint8_t> pen_flags;
    int32_t direct_drawing = 0;
    GdiCanvas* canvas = nullptr;
    GdiPen* pen = nullptr;
    int32_t pen_token = 0;
    gdi::HDC dc = nullptr;
    std::array<gdi::Point, kGdiPointBuffer> points{};
    // The number of calls of each operation 0 to 29, for the counts that
    // show what the layers above send.
    std::array<int64_t, 30> calls{};
    // The records the token table points at.
    std::vector<std::unique_ptr<GdiCanvas>> canvases;
    std::vector<std::unique_ptr<GdiPen>> pens;
};

GdiLayerState& gdi_layer();

// The layer's entry: op block (operation, ints passed, reals passed, points
// per polyline for operation 6), ints and reals in and out.
void GKGDI(std::span<const int32_t> op_block, std::span<int32_t> ints, std::span<float> reals);
// Realises a pen in the current canvas's contexts.
void GKGDIP(GdiPen& pen, int32_t token);

// The colour value of a colour-table index (bit 25 set).
gdi::Colour gdi_colour(int32_t index);
// Sends one operation with its ints and reals, the op block made from them.
void gdi_call(int32_t operation, std::span<int32_t> ints, std::span<float> reals, int32_t points_per_line = 0);

}  // namespace krv
