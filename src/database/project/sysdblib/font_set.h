#pragma once
// The project's fonts as the system database's font set holds them: the
// start-up hands them to the graphics kernel and the font query lists them.
// Implemented in font_set.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace krv {

inline constexpr int32_t kProjectFonts = 6;
inline constexpr int32_t kDefaultFontStyleWord = 17;
inline constexpr std::size_t kFontFileNameLength = 120;

struct ProjectFont {
    int32_t family = 0;
    int32_t style = 0;
    std::array<std::string, 2> files;  // the name font's and the extended font's; empty: none
    int32_t style_word = kDefaultFontStyleWord;
};

// The fonts among the members of the font set, which is current, in their
// order and at most kProjectFonts of them; an attribute that cannot be read
// takes its default. The font set is current afterwards, the error cleared.
std::vector<ProjectFont> read_font_set();

}  // namespace krv
