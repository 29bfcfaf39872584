#pragma once
// What the font routines share: the records of the font table, the header of
// a font file and the text of a failed font-file read.
// Implemented in font_tables.cpp.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/kernel/fonts/kernel_fonts.h"

namespace krv {

// Error 66 ("B"): a font file that cannot be read.
inline constexpr int32_t kFontReadFailed = 'B';

using FontRecord = std::array<int32_t, font_record::kWords>;
using FontHeader = std::array<int32_t, kFontHeaderWords>;  // h1 at [0]

// The position of the first record after `after` whose word at the offset
// holds the key, 0 when none.
int32_t find_font_record(int32_t offset, int32_t key, int32_t after = 0);
FontRecord read_font_record(int32_t position);
void write_font_record(int32_t position, const FontRecord& record);

// Header word k (1 to 24).
constexpr int32_t header_word(const FontHeader& header, int32_t k) { return header[static_cast<std::size_t>(k - 1)]; }
// The last code of the font's table, max(h8, h9), and the table's length.
constexpr int32_t font_last_table_code(const FontHeader& h) { return std::max(header_word(h, 8), header_word(h, 9)); }
constexpr int64_t font_table_length(const FontHeader& h) {
    return int64_t{font_last_table_code(h)} - header_word(h, 7) + 1;
}
// True when the header describes a table the kernel can hold and read.
bool font_header_usable(const FontHeader& header);

// The header of the file of a token; nothing when it cannot be read.
std::optional<FontHeader> read_font_header(int32_t token);
// The header held in a header element.
FontHeader held_font_header(int32_t element);

// "part - " and the file layer's last status message, or the user-data
// length message when the file layer reports no error.
std::string font_file_error(std::string_view part);

// Real words of a record.
float record_real(const FontRecord& record, int32_t word);
int32_t real_word(float value);

}  // namespace krv
