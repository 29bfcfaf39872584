#pragma once
// Text per view: the last text layout moved into a view's coordinates, its
// characters classed against the view's box, drawn from their font glyphs
// and decorated with character boxes, base lines, marks, underlines and the
// text frame.
// Implemented in text_output.cpp, text_decorations.cpp.
#include <cstdint>
#include <functional>
#include <span>

#include "graphics/kernel/driver/glyph_strokes.h"
#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

// Decoration bits of the boxing flags.
namespace text_decoration {
enum : int32_t { kBody = 1, kBaseLine = 2, kOrigin = 4, kFrame = 8, kStart = 16, kEmpty = 32 };
}
inline constexpr int32_t kCharacterDecorations = text_decoration::kBody | text_decoration::kBaseLine | text_decoration::kOrigin;

// Where the text goes: the view's box, the glyph drawing (area callback,
// fill buffer, piece output) and a routine that clips and draws a list of
// points (x, y pairs) as a line, or gathers it as an area. The fill level is
// the text's (GKTXLV) while its characters are drawn from filled fonts, 0
// otherwise: at level 4 the frame and the underlines are filled as well.
struct TextDrawing {
    KernelBox box{};
    GlyphDrawing glyphs;
    std::function<void(std::span<const float> points, bool clip, bool area)> lines;
    int32_t fill_level = 0;
};

// The area numbers of filled texts: a character's glyph takes its phase (1
// and 2 in turn), its body four times that, the frame and underlines 16, so
// that the text's area map tells overlaps apart.
inline constexpr int32_t kBodyAreaFactor = 4;
inline constexpr int32_t kFrameArea = 16;

// A character placed in the view: the origin of its glyph, the glyph axes
// times the size, its width and the bottom and top of its body (font units).
struct PlacedCharacter {
    KernelPoint origin{};
    KernelPoint x_axis{};
    KernelPoint y_axis{};
    float width = 0;
    float bottom = 0;
    float top = 0;
    int32_t code = 0;
    int32_t slot = 1;
    int32_t visibility = 0;
    int32_t level = 0;  // the font's fill mode: 4 and above its glyphs are areas
    int32_t phase = 0;  // the area number of a filled glyph, 1 or 2
};

// The driver's own text routine (mode, position, fragment element, character
// index from 1, 0 for the string) answering the precision it reached.
using DriverTextRoutine = std::function<int32_t(int32_t mode, const KernelPoint& position, int32_t fragment, int32_t index)>;

// The layout moved by the view transform, from the untransformed layout
// kept at the first view.
void GKTXTF(const KernelTransform& view, bool first_view);
// Puts the untransformed layout back.
void text_layout_restore();
// Forgets the untransformed layout kept at the first view.
void text_layout_forget();
// Writes every character's visibility; 2 some wholly inside, 1 some partly, 0 none.
int32_t GKTXCL(const KernelBox& window);
// The fill level of the fonts in use: 0 unless one of them fills.
int32_t GKTXLV();
// String and character precision through the driver's text routine.
void GKTXSL(const KernelBox& window, const DriverTextRoutine& routine, int32_t& achieved);
void GKTXCP(const KernelBox& window, const DriverTextRoutine& routine, int32_t& achieved);
// Stroke precision: every visible character's glyph, its decorations of bits
// 0 to 2, and the underlines; error 66 when a font file cannot be read.
void GKTXGL(int32_t bits, const TextDrawing& drawing, int32_t& error);
// The decorations of the whole text.
void GKTXCR(int32_t bits, const TextDrawing& drawing);
// The decorations of one character.
void GKTXUL(int32_t bits, const PlacedCharacter& character, const TextDrawing& drawing);

// An outline of points started as an area of the number and gathered into
// the fill buffer being collected.
void text_area(std::span<const float> outline, int32_t area, bool clip, const TextDrawing& drawing);

// Every character of the visible fragments of the layout, in tree order,
// with the fragment's element; visit answers false to stop.
void for_each_placed_character(const std::function<bool(int32_t fragment, const PlacedCharacter&)>& visit);

}  // namespace krv
