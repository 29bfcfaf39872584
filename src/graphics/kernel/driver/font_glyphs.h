#pragma once
// The font glyph cache: a character's strokes read from its font file the
// first time it is drawn, kept in the font slot's cache element.
// Implemented in font_glyphs.cpp.
#include <cstdint>

namespace krv {

// Status of a glyph whose words the font file cannot give.
inline constexpr int32_t kFontUnreadable = 66;

// The position of a character's strokes in the cache element of font slot
// 1 to 8 and their word count; position 0 when the font has none (or its
// directory cannot be read); status 0, or 66 when its strokes cannot be read.
void GKGCCH(int32_t code, int32_t slot, int32_t& position, int32_t& count, int32_t& status);

}  // namespace krv
