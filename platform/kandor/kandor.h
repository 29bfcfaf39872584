#pragma once
// Our stand-in for the parts of the user-interface toolkit that the canvas
// driver reaches: canvas windows registered under a toolkit token in token
// table 0, the colour table, and PNG files of a window's raster.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/gdi/gdi.h"

namespace kandor {

inline constexpr int32_t kColourTableSize = 255;

// A canvas window of width x height (black); token is its toolkit token, 0
// when it could not be registered.
void kandor_create_canvas(int32_t width, int32_t height, int32_t& token);
void kandor_destroy_canvas(int32_t token);
// The window of a canvas token, null when unknown.
gdi::HWND kandor_canvas_window(int32_t token);

// The colour table: entries 1 to 255, black until set. CTCRGB sets an entry's
// red, green and blue fractions (0 to 1; others are clamped) and answers
// false for an index outside the table; CT_get_actual_rgb answers them (black
// outside the table).
bool CTCRGB(int32_t index, float red, float green, float blue);
void CT_get_actual_rgb(int32_t index, float& red, float& green, float& blue);
// Entries' names: CTCNAM names an entry (false outside the table); CTQNAM
// copies the name into the field, blank-padded, and answers its length (0
// for an entry without a name or outside the table).
bool CTCNAM(int32_t index, std::string_view name);
int32_t CTQNAM(int32_t index, std::span<char> name);
// Every entry black and without a name again.
void CTRSET();

// Widget properties by code (a one-character code is its character's code):
// integers and texts, 0 and empty until set. Until the toolkit keeps a table
// of widgets these are stand-ins in src/ui/forms/pending.cpp.
void UI_set_int(int32_t widget, int32_t property, int32_t value);
int32_t UI_get_int(int32_t widget, int32_t property);
void UI_set_char(int32_t widget, int32_t property, std::string_view text);
std::string UI_get_char(int32_t widget, int32_t property);

// Writes the window raster of a canvas as an 8-bit RGB PNG; false when the
// canvas is unknown or the file cannot be written.
bool kandor_write_png(int32_t token, const std::string& path);
// Reads an 8-bit RGB PNG (as written above) into a raster; false for a file
// that is missing or not such a PNG.
bool kandor_read_png(const std::string& path, gdi::Raster& raster);

}  // namespace kandor
