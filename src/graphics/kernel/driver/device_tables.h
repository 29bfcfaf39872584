#pragma once
// The canvas driver's device attribute tables: six record lists in the
// kernel area (each record begins with its length, then its entry number),
// filled with built-in entries when the picture store opens and changed by
// the workstation manager's definition operations.
// Implemented in device_tables.cpp, glyph_definition.cpp and the table that
// devtabc makes from data/graphics/device_tables.txt.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

// The lists in their order.
inline constexpr int32_t kLinePictureList = 1;
inline constexpr int32_t kLinePatternList = 2;
inline constexpr int32_t kPixelPatternList = 3;
inline constexpr int32_t kHatchList = 4;
inline constexpr int32_t kGlyphList = 5;
inline constexpr int32_t kBoxingList = 6;
inline constexpr int32_t kDeviceTableLists = 6;

// Entry numbers: 8192 + k the built-in entry k, 8291 none.
inline constexpr int32_t kBuiltInEntry = 8192;
inline constexpr int32_t kNoEntry = 8291;

// Glyph stroke codes and the fill codes a path-starting stroke is raised by.
inline constexpr int32_t kStrokePolyline = 0;
inline constexpr int32_t kStrokePolylineOn = 1;
inline constexpr int32_t kStrokePolyconic = 2;
inline constexpr int32_t kStrokePolyconicOn = 3;
inline constexpr int32_t kStrokeFill = 100;
inline constexpr int32_t kStrokeNoFill = 200;

// The built-in words of one list (1 to 6), as devtabc compiled them.
std::span<const int32_t> built_in_device_table(int32_t list);

// The element of a list (0 before the tables are set up).
int32_t device_table(int32_t list);
// The words of entry n of a list (its whole record), empty when missing.
std::vector<int32_t> device_table_record(int32_t list, int32_t entry);

// One stroke of a glyph record: code and data words.
struct GlyphStroke {
    int32_t code = 0;
    std::span<const int32_t> data;
};
// The strokes of a glyph record's words (from word 4 on). A count below 2
// or one running past the record ends the glyph.
std::vector<GlyphStroke> glyph_strokes(std::span<const int32_t> record);

}  // namespace krv
