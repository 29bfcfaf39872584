#pragma once
// Font files and the kernel's fonts: the font table (one 13-word record per
// bound font, words counted from 0), the binding of a font id to an open font
// file, the inquiry of a bound font, and the eight current-font slots that
// the text layout reads.
// Implemented in font_binding.cpp, font_queries.cpp, font_names.cpp, current_fonts.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "graphics/kernel/geometry/kernel_texts.h"

namespace krv {

// Words of a font-table record.
namespace font_record {
enum : int32_t {
    kLength = 0,
    kId = 1,
    kToken = 2,
    kNumber = 3,
    kPerSet = 4,
    kFillMode = 5,
    kExpansion = 6,
    kSkew = 7,
    kLineWidth = 8,
    kHeader = 9,
    kTable = 10,
    kCache = 11,
    kEncoding = 12,
};
inline constexpr int32_t kWords = 13;
}  // namespace font_record

// Font file layout: 32-word records; the header is record 1.
inline constexpr int32_t kFontRecordWords = 32;
inline constexpr int32_t kFontHeaderWords = 24;
inline constexpr int32_t kLargestFontTable = 65536;
// The expected font number that is not given.
inline constexpr int32_t kFontNumberUnset = -2000000000;

// The first record of the glyph directory and of user-data record p, for the
// span m = max(h8, h9) - h7 of a font's codes.
constexpr int32_t font_directory_record(int32_t m) { return 3 + m / 32; }
constexpr int32_t font_user_data_record(int32_t m, int32_t p) { return p + m / 32 + (2 * m) / 32 + 3; }
// The font file's name for a font number: "f", ten digits, ".gfb".
std::string font_file_name(int32_t font_number);

// One current-font slot.
struct FontSlot {
    int32_t id = 0;
    int32_t token = 0;
    int32_t header = 0;
    int32_t table = 0;
    int32_t cache = 0;
    float depth = 0;              // h2
    float body_height = 0;        // h3
    float largest_width = 0;      // h13, adjusted for the line width
    float smallest_width = 0;     // h14, likewise
    float height = 0;             // h3 - h2
    float baseline = 0;           // -h2 / (h3 - h2)
    int32_t font_number = 0;      // signed, as the record holds it
    float kern_start = 0;         // |h4|, widened by the line width
    float kern_end = 0;           // |h5|
    int32_t first_code = 0;       // h7
    int32_t last_code = 0;        // h8
    int32_t default_code = 0;     // h9
    int32_t fill_capability = 0;  // h11
    int32_t bytes_per_character = 1;
    int32_t encoding = 0;  // h24
    int32_t fill_mode = 0;
    float expansion = 1;
    float slant = 0;
    int32_t kind = 1;  // the font's path, swapped 1 and 2 for a negative expansion
    float line_width = 0;
    float size_ratio = 1;
    float expansion_ratio = 1;
    float mid_line = 0;

    bool loaded() const { return id != 0; }
    // The glyph word of a code of the font's table; negative when it has none.
    int32_t glyph_word(int32_t code) const;
};

struct FontState {
    int32_t font_table = 0;           // the element of font-table records
    std::array<FontSlot, 8> slots{};  // 1 to 4 the fonts, 5 to 8 their extension fonts
    float largest_width_ratio = 0;    // largest adjusted h13 / h3 over the slots
    float largest_kerning_ratio = 0;  // largest max(|h4|, |h5|) / h3
};

FontState& font_state();

// Binds font id (negative: an extension font) to the font file of the token;
// reals: horizontal expansion, skew, line width. The pairs answer for the font
// and its extension font (0 when none was made).
bool GKFNLD(int32_t id, int32_t token, int32_t expected, int32_t filled, std::span<const float, 3> reals,
            std::array<int32_t, 2>& kinds, std::array<int32_t, 2>& per_set, std::array<int32_t, 2>& encoding);
// One item of a bound font: 1 to 24 header words, -1 to -10 the rest; texts
// go into the text element one character per word, their length into value.
bool GKFNQY(int32_t id, int32_t item, int32_t argument, std::string_view part, int32_t text_element, int32_t& value,
            float& real);
// True when the name's last component is the font file name of the number.
bool GKFNNM(std::string_view name, int32_t font_number);
// The description code of the record at the position of the font table.
void GKFNDS(int32_t position, int32_t argument, std::span<char> text1, std::span<char> text2);
// Loads the slots from four font ids; code 0, 65 (a font missing, the first
// taken instead) or 64 (no font at all, false).
bool GKFNCU(std::span<const int32_t, 4> ids, int32_t& code);

// The bytes per character and encodings of the fonts of four slots.
TextSlotTable font_slot_table(const std::array<int32_t, 4>& ids, int32_t escape);

}  // namespace krv
