// GKFNQY: the items of a bound font, read from its file where they live there.
#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "graphics/kernel/fonts/font_tables.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Answers one item of a bound font, chosen by number. GKFNQY looks up the record by font id and
// reads the file's header before it considers the item, so even values held in the record are
// refused when the file cannot be read. Positive items come from that header, negative ones from
// user-data records, the file name or the table record. Failures go through GKERR before false is
// returned.
constexpr int32_t kUnknownFont = 'A';
constexpr int32_t kUnknownItem = 127;
constexpr int32_t kLongestUserText = 32;
constexpr std::size_t kDescriptionLength = 8;

enum class Read { ok, failed, missing };

// User-data record p of the file: its text, cut at a zero byte.
Read user_text(int32_t token, const FontHeader& header, int32_t p, std::string& text) {
    if (p < 1 || p > header_word(header, 23)) return Read::missing;
    // With h7 = 32 and a last code of 255, m is 223, and user-data record 1 is file record 1 + 6 +
    // 13 + 3 = 23.
    const int32_t m = font_last_table_code(header) - header_word(header, 7);
    std::array<int32_t, kFontRecordWords> record{};
    if (!FHRREC(token, font_user_data_record(m, p), record, kFontRecordWords)) return Read::failed;
    const int32_t length = record[0];
    // The length counts words of four bytes, not characters. A bad length is a failure although
    // the read itself worked.
    if (length < 1 || length > kLongestUserText) return Read::failed;
    text.clear();
    // A length of 32 words claims one word more than the record holds after it.
    for (int32_t w = 1; w <= std::min(length, kFontRecordWords - 1); ++w) {
        const auto word = static_cast<uint32_t>(record[static_cast<std::size_t>(w)]);
        // Characters are packed from the high byte down: 0x41420000 yields "AB" and ends the text
        // at the third byte.
        for (int shift = 24; shift >= 0; shift -= 8) {
            const auto byte = static_cast<char>((word >> shift) & 0xFF);
            if (byte == '\0') return Read::ok;
            text += byte;
        }
    }
    return Read::ok;
}

void put_text(int32_t element, std::string_view text, int32_t& value) {
    // The element is emptied first because the bytes are appended to it.
    HLENIR(element, 0);
    kestro_append_bytes(element, text);
    value = static_cast<int32_t>(text.size());
}

std::string held_text(int32_t element) {
    std::string text;
    for (const int32_t code : HQIXIR(element)) text += static_cast<char>(code & 0xFF);
    return text;
}

// The whole path, however deep the font folder: a name cut to a field
// would answer another file's name, and its last component another font.
std::string full_name(int32_t token) { return token_full_name(token); }

}  // namespace

bool GKFNQY(int32_t id, int32_t item, int32_t argument, std::string_view part, int32_t text_element, int32_t& value,
            float& real) {
    const int32_t position = find_font_record(font_record::kId, id);
    if (position == 0) {
        GKERR(kUnknownFont, kKernelFails, part);
        return false;
    }
    const FontRecord record = read_font_record(position);
    const int32_t token = record[font_record::kToken];
    // Resetting the status lets font_file_error tell a failed read from a bad user-data length,
    // which leaves the status at "AOK".
    FHSETS("AOK");
    const std::optional<FontHeader> header = read_font_header(token);
    if (!header) {
        GKERR(kFontReadFailed, kKernelFails, font_file_error(part));
        return false;
    }
    auto failed_read = [&] {
        GKERR(kFontReadFailed, kKernelFails, font_file_error(part));
        return false;
    };
    auto unknown = [&] {
        GKERR(kUnknownItem, kKernelFails, part);
        return false;
    };
    if (item >= 1 && item <= kFontHeaderWords) {
        value = header_word(*header, item);
        return true;
    }
    switch (item) {
        case -1: {
            std::string text;
            const Read read = user_text(token, *header, argument, text);
            if (read == Read::missing) return unknown();
            if (read == Read::failed) return failed_read();
            put_text(text_element, text, value);
            return true;
        }
        case -2: {
            // The wanted prefix is copied out before put_text replaces it in the same element. The
            // first record that starts with it wins, so an empty prefix matches record 1.
            const std::string wanted = held_text(text_element);
            for (int32_t p = 1; p <= header_word(*header, 23); ++p) {
                std::string text;
                // The loop keeps p within the header's count, so missing cannot occur here. An
                // unreadable record ends the search even if a later one would match.
                if (user_text(token, *header, p, text) == Read::failed) return failed_read();
                if (text.compare(0, wanted.size(), wanted) == 0) {
                    put_text(text_element, text, value);
                    return true;
                }
            }
            return unknown();
        }
        case -3:
            value = token;
            return true;
        case -4: {
            // The number comes from the file's header, whereas GKFNDS compares the name with the
            // number in the table record.
            const int32_t number = header_word(*header, 21);
            value = GKFNNM(full_name(token), number < 0 ? -number : number) ? 1 : 0;
            return true;
        }
        case -5:
            put_text(text_element, full_name(token), value);
            return true;
        case -6: {
            std::array<char, kDescriptionLength> text1{};
            std::array<char, kDescriptionLength> text2{};
            GKFNDS(position, argument, text1, text2);
            std::string description(view_of(text1));
            // The parts join as in "FLB16901.E8200007"; a blank second part adds neither dot nor
            // text.
            if (!trim_right(view_of(text2)).empty()) {
                description += '.';
                description += view_of(text2);
            }
            put_text(text_element, description, value);
            return true;
        }
        case -7:
            // Real items leave value untouched, so the caller must read real for items -7 to -9.
            real = record_real(record, font_record::kLineWidth);
            return true;
        case -8:
            real = record_real(record, font_record::kExpansion);
            return true;
        case -9:
            real = record_real(record, font_record::kSkew);
            return true;
        case -10:
            value = record[font_record::kFillMode];
            return true;
        default:
            return unknown();
    }
}

}  // namespace krv
