#pragma once
// The font file a comparison picture's font specification names: the
// identifier after its IDFONT keyword, of letters, digits, "_" and "-"
// alone, so that a picture file cannot point anywhere but into the fonts
// folder.
// Implemented in picture_loading.cpp.
#include <optional>
#include <string>
#include <string_view>

namespace krv {

// "/%MUVOEXE%/f" + identifier + ".gfb"; nothing for a specification without
// an identifier or with one of other characters.
std::optional<std::string> comparison_font_file(std::string_view specification);

}  // namespace krv
