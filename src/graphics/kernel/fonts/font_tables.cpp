// The font table's records, font-file headers and the text of a failed read.
#include "graphics/kernel/fonts/font_tables.h"

#include <algorithm>
#include <bit>

#include "graphics/kernel/interface/kernel_records.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Gives access to font-table records by position, to font-file headers, and to the message for a
// failed read. Positions come from find_font_record, where 0 means no record and must not be
// passed on to the read or write.
constexpr std::string_view kUserDataLength = "URL: user-data record length";
constexpr std::size_t kStatusMessageLength = 32;

}  // namespace

int32_t find_font_record(int32_t offset, int32_t key, int32_t after) {
    int32_t position = 0;
    // A table that does not exist gives the same answer as a key that is not found.
    if (!HQEXST(font_state().font_table)) return 0;
    GKRFND(font_state().font_table, after, offset, key, position);
    return position;
}

FontRecord read_font_record(int32_t position) {
    FontRecord record{};
    HGETIA(font_state().font_table, position, record, font_record::kWords);
    return record;
}

void write_font_record(int32_t position, const FontRecord& record) {
    HPUTIA(font_state().font_table, position, record, font_record::kWords);
}

bool font_header_usable(const FontHeader& header) {
    // The length is computed in 64 bits because header words may lie far apart. Codes 0 to 65535
    // give 65536, the largest length accepted.
    const int64_t n = font_table_length(header);
    return n >= 1 && n <= kLargestFontTable && header_word(header, 19) >= 2 &&
           header_word(header, 3) > header_word(header, 2) && header_word(header, 22) >= 0;
}

std::optional<FontHeader> read_font_header(int32_t token) {
    std::array<int32_t, kFontRecordWords> record{};
    if (!FHRREC(token, 1, record, kFontRecordWords)) return std::nullopt;
    FontHeader header{};
    // The header takes the first 24 of the record's 32 words; the rest are dropped.
    std::copy_n(record.begin(), kFontHeaderWords, header.begin());
    return header;
}

FontHeader held_font_header(int32_t element) {
    FontHeader header{};
    HGETIA(element, 1, header, kFontHeaderWords);
    return header;
}

std::string font_file_error(std::string_view part) {
    std::string text(part);
    text += " - ";
    if (file_status() == "AOK") {
        text += kUserDataLength;
    } else {
        std::string message = FLSTXT();
        // Shorter messages are padded with blanks and longer ones cut.
        message.resize(kStatusMessageLength, ' ');
        text += message;
    }
    return text;
}

float record_real(const FontRecord& record, int32_t word) {
    // The bits are reinterpreted, not converted: the word 0x3F800000 reads as 1.0.
    return std::bit_cast<float>(record[static_cast<std::size_t>(word)]);
}

int32_t real_word(float value) { return std::bit_cast<int32_t>(value); }

}  // namespace krv
