#pragma once
// The project's fonts for the graphics kernel: the settings that FONINI reads
// from the system database (the character set, its text mode and up to six
// fonts), the built-in table of standard font files that FNTINX looks a
// font's family and style up in, and the font files that the kernel's font
// index keeps open.
// Implemented in krvmain/project_fonts.cpp and krvmain/font_table.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <string_view>

#include "database/project/sysdblib/font_set.h"

namespace krv {

inline constexpr std::size_t kFontDirectoryLength = 33;

// One record, shared by the readers of the settings and the index.
struct ProjectFontRecord {
    int32_t character_set = 0;
    int32_t text_mode = 0;
    int32_t count = 0;  // fonts read from the system database
    std::array<ProjectFont, kProjectFonts> fonts{};
    std::string directory;
    std::vector<int32_t> open_files;  // the tokens of the index's font files
};
ProjectFontRecord& project_fonts();

// Reads the project's font settings from the status element of the system
// database, applies its character set and, in graphics mode, hands the text
// mode and set to the workstation.
void FONINI();
// The directory of the font files FONINI found; blank while none is known.
std::string_view font_file_directory();
// Forgets the project's fonts (no font defined).
void clear_font_count();
// Closes the font files that FNTINX opened and forgets them.
void CLFNTF();

// ---- The built-in font table ---------------------------------------------------
inline constexpr int32_t kFontTableEntries = 60;
inline constexpr int32_t kFontTableNames = 4;
inline constexpr std::size_t kFontTableNameLength = 11;
inline constexpr std::size_t kFontTableAttributeLength = 8;
// The family that stands for no font.
inline constexpr int32_t kNoFontFamily = 888;
// The name of a font-table file that is not there.
inline constexpr std::string_view kNoFontFile = "NO FILE";

// Looks the family and style up in the built-in table: the entry's font type,
// its four file names (name_width characters each, blank-padded) and its four
// attribute texts (attribute_width each), in the order of the names. False
// for family or style 0 and for a key the table does not hold; family 888
// prints (1, 95) first.
bool LGTFFD(int32_t family, int32_t style, int32_t& type, std::span<char> names, int32_t name_width,
            std::span<char> attributes, int32_t attribute_width);

}  // namespace krv
