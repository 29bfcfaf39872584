// Unicode values of the code pages and the conversion of internal text to UTF-8.
#include <array>
#include <vector>

#include "support/narrow.h"
#include "system/text/charset/byte_field_writer.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/character_set.h"
#include "system/text/charset/charset_diagnostics.h"
#include "system/text/charset/code_page_diagnostics.h"
#include "system/text/charset/code_page_tables.h"
#include "system/text/charset/code_pages.h"
#include "system/text/charset/escape_walk.h"
#include "system/text/charset/local_pairs.h"

namespace krv {

namespace {

namespace tables = code_page_tables;

// Index of a code page's table in single_byte_unicode, or -1 when it has none.
int single_byte_index(int32_t code_page) {
    if (code_page >= 2 && code_page <= 10) return code_page - 2;
    if (code_page >= 13 && code_page <= 16) return code_page - 13 + 9;
    if (code_page >= 1250 && code_page <= 1258) return code_page - 1250 + 13;
    return -1;
}

enum DoubleBytePage { kJapanese, kSimplifiedChinese, kKorean, kTraditionalChinese };

int32_t double_byte_lookup(DoubleBytePage page, const tables::DoubleByteTable& table, int32_t byte) {
    int32_t& pending = code_page_state().pending_row[page];
    if (byte < 0 || byte > 255) {
        pending = 0;
        return kNoCharacter;
    }
    if (pending == 0) {
        int32_t value = table.single[byte];
        if (value >= 0 || value == kNoCharacter) return value;
        pending = -value;
        return -1;
    }
    const int32_t row = pending;
    pending = 0;
    if (byte < table.first_trail || byte > table.last_trail) return kNoCharacter;
    const int32_t width = table.last_trail - table.first_trail + 1;
    uint16_t value = table.rows[(row - 1) * width + (byte - table.first_trail)];
    return value == 0 ? kNoCharacter : value;
}

// How the pairs of escapes reach a double-byte table in CHMBIU.
struct EscapeLookup {
    int32_t (*lookup)(int32_t);
    bool shift_jis;  // pairs are JIS row and cell, looked up as Shift_JIS
    int32_t offset;  // added to every byte otherwise
};

EscapeLookup escape_lookup() {
    if (UQMBYT() == 2) {
        switch (UQCSET()) {
            case 87: return {CHJPUN, true, 0};
            case 58: return {CHCNUN, false, 128};
            case 149: return {CHKRUN, false, 128};
            case 84: return {CHTWUN, false, 0};
            default: break;
        }
    }
    return {CHCNUN, false, 0};
}

// The single-byte table for the characters outside escapes.
void select_single_byte_table() {
    int32_t table = 1;
    if (UQSBYT() == 1) {
        if (UQCSET() == 885902) {
            table = 2;
        } else if (UQCSET() == 885905) {
            table = 5;
        } else {
            charset_message("CHMBIU", "Unknown singlebyte", 2);
        }
    }
    CHSBCP(table);
}

// Appends a value's UTF-8 bytes to the field.
void put_utf8(ByteFieldWriter& out, int32_t value) {
    int32_t count = 0;
    std::array<char, 4> bytes{};
    bool error = false;
    CHUTF8(value, count, bytes, error);
    if (error) {
        charset_message("CHMBIU", "Error converting unicode scalar to UTF-8");
        return;
    }
    out.put(std::string_view(bytes.data(), static_cast<std::size_t>(count)));
}

// Converts the bytes of one escape, looked up one at a time.
void escape_to_utf8(const std::vector<int32_t>& bytes, const EscapeLookup& how, ByteFieldWriter& out) {
    for (std::size_t i = 0; i < bytes.size() && !out.full(); ++i) {
        int32_t value = how.lookup(bytes[i]);
        if (value >= 1) {
            put_utf8(out, value);
        } else if (value == -1) {
            if (i + 1 == bytes.size()) {
                how.lookup(-1);  // forget the lead byte, or the next text starts with it
                charset_message("CHMBIU", "Input string ends mid-multibyte");
                return;
            }
            value = how.lookup(bytes[++i]);
            if (value >= 0) {
                put_utf8(out, value);
            } else {
                charset_message("CHMBIU", "Invalid multibyte pair");
            }
        } else {
            charset_message("CHMBIU", "Invalid multibyte lead byte");
        }
    }
}

}  // namespace

bool CHSBCP(int32_t code_page) {
    if (code_page == 1) {
        code_page_state().single_byte_table = 0;
        return true;
    }
    if (single_byte_index(code_page) < 0) return false;
    code_page_state().single_byte_table = code_page;
    return true;
}

int32_t CHSBUN(int32_t code) {
    if (code < 0 || code > 255) return -1;
    if (code < 128) return code;
    int index = single_byte_index(code_page_state().single_byte_table);
    if (index < 0) return code;
    uint16_t value = tables::single_byte_unicode[index][code - 128];
    return value == 0 ? -1 : value;
}

int32_t CHJPUN(int32_t byte) { return double_byte_lookup(kJapanese, tables::cp932, byte); }
int32_t CHCNUN(int32_t byte) { return double_byte_lookup(kSimplifiedChinese, tables::cp936, byte); }
int32_t CHKRUN(int32_t byte) { return double_byte_lookup(kKorean, tables::cp949, byte); }
int32_t CHTWUN(int32_t byte) { return double_byte_lookup(kTraditionalChinese, tables::cp950, byte); }

void CHUTF8(int32_t value, int32_t& count, std::span<char, 4> bytes, bool& error) {
    auto byte = [](int32_t b) { return static_cast<char>(static_cast<unsigned char>(b)); };
    error = false;
    if (value < 0 || value > 2097151) {
        error = true;
        count = 0;
    } else if (value < 128) {
        bytes[0] = byte(value);
        count = 1;
    } else if (value < 2048) {
        bytes[0] = byte(192 + value / 64);
        bytes[1] = byte(128 + value % 64);
        count = 2;
    } else if (value <= 65535) {
        bytes[0] = byte(224 + value / 4096);
        bytes[1] = byte(128 + value % 4096 / 64);
        bytes[2] = byte(128 + value % 64);
        count = 3;
    } else {
        bytes[0] = byte(240 + value / 262144);
        bytes[1] = byte(128 + value % 262144 / 4096);
        bytes[2] = byte(128 + value % 4096 / 64);
        bytes[3] = byte(128 + value % 64);
        count = 4;
    }
}

int32_t CHMBIU(std::span<const int32_t> text, std::span<char> field) {
    begin_conversion_dump("CHMBIU", kInputInternal, text);
    select_single_byte_table();
    const EscapeLookup how = escape_lookup();
    ByteFieldWriter out(field);
    std::vector<int32_t> escape;  // the bytes of the escape being read, as looked up
    bool inside = false;
    fecs::Walker walker(text, "CHMBIU");
    fecs::Step step;
    while (!out.full() && walker.next(step)) {
        switch (step.piece) {
            case fecs::Piece::opener:
                inside = true;
                escape.clear();
                break;
            case fecs::Piece::closer:
                escape_to_utf8(escape, how, out);
                inside = false;
                break;
            case fecs::Piece::pair:
                if (how.shift_jis) {
                    BytePair pair = jis_to_shift_jis(step.first & 0xFF, step.second & 0xFF);
                    escape.insert(escape.end(), {pair.first, pair.second});
                } else {
                    escape.insert(escape.end(),
                                  {(step.first & 0xFF) + how.offset, (step.second & 0xFF) + how.offset});
                }
                break;
            case fecs::Piece::single:
                if (step.in_escape) {
                    escape.push_back((step.first & 0xFF) + how.offset);
                    break;
                }
                if (int32_t value = CHSBUN(step.first); value >= 0) {
                    put_utf8(out, value);
                } else {
                    charset_message("CHMBIU", "Invalid character in singlebyte string");
                }
                break;
        }
    }
    if (inside && !out.full()) escape_to_utf8(escape, how, out);
    const std::string_view written = out.finish();
    end_conversion_dump(kOutputLocal, written);
    return narrow<int32_t>(written.size());
}

}  // namespace krv
