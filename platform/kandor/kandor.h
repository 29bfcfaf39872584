#pragma once
// Our stand-in for the user-interface toolkit: canvas windows registered
// under a toolkit token in token table 0, the colour table, and PNG files of
// a canvas's raster or a widget window. The widget table is widgets.h, the
// toolkit calls of the forms layer toolkit_calls.h.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/gdi/gdi.h"
#include "platform/kandor/widgets.h"

namespace kandor {

inline constexpr int32_t kColourTableSize = 255;

// A canvas window of width x height (black); token is its toolkit token, 0
// when it could not be registered.
void kandor_create_canvas(int32_t width, int32_t height, int32_t& token);
void kandor_destroy_canvas(int32_t token);
// The window of a canvas token, null when unknown.
gdi::HWND kandor_canvas_window(int32_t token);
// Shows the part (x0, y0) to (x1, y1), corners included, of a picture of
// the canvas's size in the canvas; false for an unknown token.
bool kandor_show_picture(int32_t token, const gdi::Raster& picture, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// The same from 0xRRGGBB words, width x height, rows from the top.
bool kandor_show_colours(int32_t token, std::span<const uint32_t> colours, int32_t width, int32_t height, int32_t x0,
                         int32_t y0, int32_t x1, int32_t y1);
// How many times the canvas's window was written (gdi::window_writes).
uint64_t kandor_canvas_writes(int32_t token);

// The 8 x 16 glyph of a printable ASCII character: 16 rows, bit 7 leftmost;
// null for any other character.
const uint8_t* font_glyph(char c);

// The colour table: entries 1 to 255, black until set. CTCRGB sets an entry's
// red, green and blue fractions (0 to 1; others are clamped), drops its
// name and answers false for an index outside the table; CT_get_actual_rgb answers them (black
// outside the table).
bool CTCRGB(int32_t index, float red, float green, float blue);
void CT_get_actual_rgb(int32_t index, float& red, float& green, float& blue);
// Changes with every change of the table (an entry set, named, or the table
// reset), so that colours read from it can be kept until it changes.
uint64_t CT_revision();
// Entries' names: CTCNAM gives an entry the colour of a known name (letter
// case ignored) and the name as given, and answers false outside the table,
// for a name it does not know or one the test hook refuses; CTQNAM
// copies the name into the field, blank-padded, and answers its length (0
// for an entry without a name or outside the table).
bool CTCNAM(int32_t index, std::string_view name);
int32_t CTQNAM(int32_t index, std::span<char> name);
// The entry's fractions and its name (empty without one) as the object
// layer reads them; outside the table black and no name.
void CT_get_rgb(int32_t index, float& red, float& green, float& blue);
std::string CT_get_colourname(int32_t index);
// The code of the last redefinition CTCNAM or CTCRGB refused: 1 an index
// outside the table, 2 a name the table does not know or refuses; 0 before any.
inline constexpr int32_t kColourOutsideTable = 1;
inline constexpr int32_t kColourNameUnknown = 2;
int32_t CTQERR();
// Every entry black and without a name again.
void CTRSET();

// Writes a canvas's raster, or a widget window's client area as drawn (see
// widget_drawing.h), as an 8-bit RGB PNG; false when the token names
// neither, the window is empty or over 16,384 pixels a side, or the file
// cannot be written.
bool kandor_write_png(int32_t token, const std::string& path);
// The same for a raster of our own.
bool kandor_write_raster_png(const gdi::Raster& raster, const std::string& path);
// Reads a PNG of any colour type into an RGB raster; false for a file that is
// missing, malformed, cut short or larger than 4,096 x 4,096.
bool kandor_read_png(const std::string& path, gdi::Raster& raster);
// The same from memory.
bool kandor_read_png_memory(const uint8_t* data, std::size_t size, gdi::Raster& raster);
inline constexpr int32_t kLargestPixmapSide = 4096;

}  // namespace kandor
