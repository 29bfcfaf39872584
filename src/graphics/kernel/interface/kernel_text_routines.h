#pragma once
// The interface routines of texts: fonts added to the kernel's font list,
// the text attributes and geometry of the open picture set and queried,
// font properties queried, and text output and measured in the open picture.
// Implemented in text_routines.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

bool GADTXF(int32_t source, std::string_view options);
void GSTTXA(std::string_view attributes);
// The values are taken in the order of the keywords.
void GSTTXG(std::string_view keywords, std::span<const float> values);
// A 68-character text that GSTTXA reads, and height, up vector, character
// and line spacing.
void GQUTXA(int32_t picture, std::span<char> text, std::array<float, 5>& values);
bool GQUTXF(int32_t font, std::string_view keyword, int32_t& length, float& value, std::span<char> text);
void GOPTXS(const std::array<float, 2>& position, std::string_view text);
void GQUTXE(const std::array<float, 2>& position, std::string_view text, std::array<float, 8>& corners,
            float& start_kerning, float& end_kerning, std::array<float, 2>& point1, std::array<float, 2>& point2);

// The font text of fonts, path and alignments ("FONT", the fonts from
// column 9 six wide, then ",KEYWORD" eight wide for those set).
std::string font_text(const std::array<int32_t, 4>& fonts, int32_t path, int32_t horizontal, int32_t vertical);

}  // namespace krv
