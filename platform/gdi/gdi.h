#pragma once
// Our headless stand-in for the GDI subset the canvas driver draws with:
// windows with a raster, device contexts, bitmaps, pens and brushes.
// Rasters are 8-bit RGB, row 0 at the top; new ones are black. Pixels drawn
// outside a raster are dropped.
//
// Polyline draws each segment by Bresenham from its first pixel and leaves
// out its last, so each vertex is drawn once and the last point not at all.
// A cosmetic pen is one pixel; a geometric pen of width w > 1 draws, at each
// step, a run of w pixels across the major axis (offsets -(w - 1)/2 to w/2)
// with flat ends. A user-styled pen's dashes count pixel steps along the
// major axis, starting on, carried across the segments of one Polyline call.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gdi {

// Red in bits 0 to 7, green 8 to 15, blue 16 to 23; bit 25 (palette-relative)
// is ignored.
using Colour = uint32_t;
inline constexpr Colour kPaletteRelative = 1u << 25;

struct Raster {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgb;  // width x height x 3, row by row from the top

    Raster() = default;
    Raster(int32_t w, int32_t h);
    // The pixel as a colour value (0 outside the raster).
    Colour pixel(int32_t x, int32_t y) const;
    bool operator==(const Raster&) const = default;
};

struct Window;
struct DeviceContext;
struct Object;
using HWND = Window*;
using HDC = DeviceContext*;
using HGDIOBJ = Object*;

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

// Pen styles (combined with |).
enum PenStyle : uint32_t {
    kPenSolid = 0,
    kPenUserStyle = 1,
    kPenEndFlat = 2,
    kPenCosmetic = 0,
    kPenGeometric = 4,
};

// Raster mixes.
enum Mix : int32_t { kMixCopyPen = 1, kMixXorPen = 2 };

// Windows (what the toolkit makes for a canvas gadget).
HWND create_window(int32_t width, int32_t height);
void destroy_window(HWND window);
// Changes the client size; the raster is cleared to black.
void resize_window(HWND window, int32_t width, int32_t height);
const Raster* window_raster(HWND window);
// Copies the part of the source (clipped to both rasters) into the window's
// raster at the same place; false for an unknown window.
bool copy_into_window(HWND window, const Raster& source, const Rect& part);
// The same from a picture of 0xRRGGBB words, width x height, rows from the
// top.
bool copy_colours_into_window(HWND window, std::span<const uint32_t> colours, int32_t width, int32_t height,
                              const Rect& part);
// The count 0xRRGGBB words as bytes red, green, blue, one after another
// (the top byte of each word is left out).
void colours_to_rgb(const uint32_t* from, uint8_t* to, std::size_t count);
// With on, colours_to_rgb writes each byte alone, as before it wrote four
// pixels' bytes three words at a time (tests compare the two).
void set_bytewise_colour_copies(bool on);
// How many times the window's raster was made anew or written (copied into,
// or drawn on through a device context); 0 for an unknown window.
uint64_t window_writes(HWND window);

HDC GetDC(HWND window);
int32_t ReleaseDC(HWND window, HDC dc);
bool GetClientRect(HWND window, Rect& rect);

HDC CreateCompatibleDC(HDC dc);
bool DeleteDC(HDC dc);
// A black bitmap; null for an empty or oversized one.
HGDIOBJ CreateCompatibleBitmap(HDC dc, int32_t width, int32_t height);
// Selects a bitmap, pen or brush; answers the object of that kind selected
// before (null when none or on failure).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
bool DeleteObject(HGDIOBJ object);

// A pen: style, width, the colour of its brush and, for a user style, the
// dash pattern (dash and gap lengths in turn).
HGDIOBJ ExtCreatePen(uint32_t style, int32_t width, Colour colour, std::span<const uint32_t> dashes);
HGDIOBJ CreateSolidBrush(Colour colour);
// Answers the mix in force before (0 on failure).
int32_t SetROP2(HDC dc, int32_t mix);

bool Polyline(HDC dc, std::span<const Point> points);
// Covers columns left to right - 1 and rows top to bottom - 1.
bool FillRect(HDC dc, const Rect& rect, HGDIOBJ brush);
// Copies width x height pixels of the source at (sx, sy) to (x, y).
bool BitBlt(HDC target, int32_t x, int32_t y, int32_t width, int32_t height, HDC source, int32_t sx, int32_t sy);

// What a pen selected into a context is made of.
struct PenInfo {
    uint32_t style = 0;
    int32_t width = 0;
    Colour colour = 0;
    std::vector<uint32_t> dashes;
};
// The pen selected into a context; false when none.
bool selected_pen(HDC dc, PenInfo& info);
// A log of Polyline calls (point count and first point), kept while on;
// switching it on empties it.
struct PolylineCall {
    int32_t count = 0;
    Point first;
};
void log_polylines(bool on);
const std::vector<PolylineCall>& polyline_log();

// What a device context draws into (the window's raster, or its selected
// bitmap's; null for a memory context without one).
const Raster* dc_raster(HDC dc);
// The number of windows, contexts and objects alive, for leak checks.
int32_t live_objects();

}  // namespace gdi
