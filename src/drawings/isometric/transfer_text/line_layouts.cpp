// The line layouts of the text transfer file: fixed columns, written and read
// without locale or allocation per field.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "drawings/isometric/transfer_text/transfer_text.h"

namespace krv {
namespace {

// Four blank characters packed in one word.
constexpr int32_t kFourBlanks = 0x20202020;
constexpr int32_t kSymbolKeyType = 501;
constexpr int32_t kSymbolLibraryType = 502;

using Line = std::array<char, kTransferLineChars>;

// A right-aligned decimal field from column first (from 1) of the width;
// asterisks when the value does not fit.
void put_int(Line& line, std::size_t first, std::size_t width, int32_t value) {
    std::array<char, 12> digits{};
    std::size_t n = 0;
    // Widened before the sign is changed, because the lowest 32-bit value has no positive
    // counterpart in 32 bits. Ten digits and a sign fit the buffer of 12.
    int64_t v = value < 0 ? -static_cast<int64_t>(value) : value;
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (value < 0) digits[n++] = '-';
    char* field = line.data() + first - 1;
    if (n > width) {
        std::fill_n(field, width, '*');
        return;
    }
    std::fill_n(field, width - n, ' ');
    for (std::size_t i = 0; i < n; ++i) field[width - 1 - i] = digits[i];
}

// Characters are taken from the lowest byte up, so 0x44434241 is written as ABCD; get_chars packs
// them in the same order.
void put_chars(Line& line, std::size_t first, int32_t word, std::size_t count) {
    const auto bits = static_cast<uint32_t>(word);
    for (std::size_t i = 0; i < count; ++i) line[first - 1 + i] = static_cast<char>((bits >> (8 * i)) & 0xffU);
}

void put_text(Line& line, std::size_t first, std::string_view text) {
    std::copy(text.begin(), text.end(), line.begin() + static_cast<std::ptrdiff_t>(first - 1));
}

// Trailing blanks are dropped without loss, since column reads positions past the end of a line as
// blanks.
std::string finish(const Line& line) {
    std::size_t end = line.size();
    while (end > 0 && line[end - 1] == ' ') --end;
    return std::string(line.data(), end);
}

enum class Layout { text, symbol_key, integers, general };

// Writer and reader both choose their columns here, so a type moved to another layout changes both
// together. Negative types are tested first; the types above the end type share the integer layout
// with 3, 4 and 502.
Layout layout_of(int32_t type) {
    if (type < 0) return Layout::text;
    if (type == kSymbolKeyType) return Layout::symbol_key;
    if (type == 3 || type == 4 || type == kSymbolLibraryType || type > kTransferEndType) return Layout::integers;
    return Layout::general;
}

// The columns of the general layout's words 8 to 14, new and old.
struct GeneralColumns {
    // The names count words from 1, so w10 is the column of record[9]. The old layout gives word 9
    // four columns less, which moves each later column left by four: word 10 starts at 85 instead
    // of 89.
    std::size_t w9_width, w10, w11, w12, w13, w14;
};
constexpr GeneralColumns kNewGeneral{10, 89, 96, 105, 111, 117};
constexpr GeneralColumns kOldGeneral{6, 85, 92, 101, 107, 113};

// Columns count from 1. A carriage return reads as a blank, so lines with either kind of ending
// give the same fields.
char column(std::string_view line, std::size_t c) {
    if (c == 0 || c > line.size()) return ' ';
    const char ch = line[c - 1];
    return ch == '\r' ? ' ' : ch;
}

// An integer field; blanks read as 0, anything but a sign and digits fails.
bool get_int(std::string_view line, std::size_t first, std::size_t width, int32_t& value) {
    int64_t v = 0;
    bool negative = false;
    bool digits = false;
    bool ended = false;
    for (std::size_t c = first; c < first + width; ++c) {
        const char ch = column(line, c);
        if (ch == ' ') {
            if (digits || negative) ended = true;
            continue;
        }
        if (ended) return false;
        if (ch == '-' || ch == '+') {
            if (digits || negative) return false;
            negative = ch == '-';
            if (ch == '+') negative = false;
            continue;
        }
        if (ch < '0' || ch > '9') return false;
        digits = true;
        v = v * 10 + (ch - '0');
        // Stopping here keeps the sum from overflowing on long fields. 2147483648 itself is let
        // through because it is valid with a minus sign; the range check after the loop refuses it
        // without one.
        if (v > 2147483648LL) return false;
    }
    v = negative ? -v : v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    value = static_cast<int32_t>(v);
    return true;
}

// Fills a whole word even for fewer characters: a single A gives 0x20202041, with blanks in the
// upper three bytes.
int32_t get_chars(std::string_view line, std::size_t first, std::size_t count) {
    uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto ch = static_cast<unsigned char>(i < count ? column(line, first + i) : ' ');
        word |= static_cast<uint32_t>(ch) << (8 * i);
    }
    return static_cast<int32_t>(word);
}

}  // namespace

// 11.4, 11.5 and 11.6 share code 114. A name that is not in the table, 10.2 among them, gives 102.
int32_t transfer_version_code(std::string_view version) {
    constexpr std::array<std::pair<std::string_view, int32_t>, 9> kCodes = {{
        {"10.3", 103}, {"10.4", 104}, {"10.5", 105}, {"11.1", 111}, {"11.2", 112}, {"11.3", 113}, {"11.4", 114},
        {"11.5", 114}, {"11.6", 114},
    }};
    for (const auto& [name, code] : kCodes) {
        if (name == version) return code;
    }
    return 102;
}

bool old_transfer_layout(std::string_view version) { return version == "10.2" || version == "10.3"; }

// The order of the tests matters: a banner with 10.4shell also contains 10.4, so it must be caught
// as 10.5 before the loop. An empty banner means 10.2, and one that matches nothing means 12.1.
std::string version_of_banner(std::string_view banner) {
    if (banner.empty()) return "10.2";
    auto has = [banner](std::string_view part) { return banner.find(part) != std::string_view::npos; };
    if (has("10.3")) return "10.3";
    if (has("muvo11") || has("10.4shell")) return "10.5";
    for (std::string_view version : {"10.4", "10.5", "11.1", "11.2", "11.3", "11.4", "11.5", "11.6"}) {
        if (has(version)) return std::string(version);
    }
    return "12.1";
}

// An unlisted version gives false and an empty line. The record is not constant: in the general
// layout, zero words 10 and 12 are replaced by blanks in the caller's copy too.
bool TRFLIN(std::span<int32_t, kTransferRecordWords> record, std::string_view version, std::string& line) {
    static constexpr std::array<std::string_view, 11> kKnown = {"10.2", "10.3", "10.4", "10.5", "11.1", "11.2",
                                                                "11.3", "11.4", "11.5", "11.6", "12.1"};
    line.clear();
    if (std::find(kKnown.begin(), kKnown.end(), version) == kKnown.end()) return false;
    const bool old = old_transfer_layout(version);
    Line out;
    out.fill(' ');
    const int32_t type = record[0];
    // The type ends in column 4 in the old layout and in column 5 in the new; the fields after it
    // start at column 7 in both.
    put_int(out, 1, old ? 4 : 5, type);
    switch (layout_of(type)) {
    case Layout::text:
        // One character a word, from the low byte: record[1] goes to column 7, record[2] to column
        // 8.
        for (std::size_t w = 1; w < kTransferRecordWords; ++w) put_chars(out, 6 + w, record[w], 1);
        break;
    case Layout::symbol_key:
        put_chars(out, 7, record[1], 4);
        out[10] = ',';
        put_chars(out, 12, record[2], 4);
        out[15] = ',';
        put_chars(out, 17, record[3], 4);
        out[20] = ',';
        // Fields of eight columns with no separator: record[4] takes columns 22 to 29, record[5]
        // columns 30 to 37.
        for (std::size_t w = 4; w < kTransferRecordWords; ++w) put_int(out, 22 + 8 * (w - 4), 8, record[w]);
        break;
    case Layout::integers:
        for (std::size_t w = 1; w < kTransferRecordWords; ++w) put_int(out, 7 + 8 * (w - 1), 8, record[w]);
        break;
    case Layout::general: {
        // A zero word would put four null characters in the line, so it is written as blanks and
        // reads back as the blank word, not as 0.
        if (record[9] == 0) record[9] = kFourBlanks;
        if (record[11] == 0) record[11] = kFourBlanks;
        const GeneralColumns& c = old ? kOldGeneral : kNewGeneral;
        // Two groups of three fields of ten: columns 7 to 36 and 39 to 68. The columns between the
        // groups stay blank.
        for (std::size_t w = 1; w <= 3; ++w) put_int(out, 7 + 10 * (w - 1), 10, record[w]);
        for (std::size_t w = 4; w <= 6; ++w) put_int(out, 39 + 10 * (w - 4), 10, record[w]);
        put_int(out, 71, 6, record[7]);
        put_int(out, 77, c.w9_width, record[8]);
        // The separators fill the gaps between fields. In the new layout word 9 ends at column 86,
        // the comma and blank take 87 and 88, and word 10 starts at 89. The reader skips them
        // without checking.
        put_text(out, c.w10 - 2, ", ");
        put_chars(out, c.w10, record[9], 4);
        put_text(out, c.w11 - 3, " , ");
        put_int(out, c.w11, 7, record[10]);
        put_text(out, c.w12 - 2, " ,");
        put_chars(out, c.w12, record[11], 4);
        put_text(out, c.w13 - 2, ", ");
        put_int(out, c.w13, 6, record[12]);
        put_int(out, c.w14, 6, record[13]);
        break;
    }
    }
    line = finish(out);
    return true;
}

// A header has no type field: its words fill eight columns each from column 1, so it must be read
// with read_header_line and not LINREC.
std::string header_line(std::span<const int32_t, kTransferRecordWords> record) {
    Line out;
    out.fill(' ');
    for (std::size_t w = 0; w < kTransferRecordWords; ++w) put_int(out, 1 + 8 * w, 8, record[w]);
    return finish(out);
}

// Needs no version: a blank fifth column marks the four-column type field, otherwise five columns
// are read. The caller can so learn the type before choosing how to read the rest.
bool line_type(std::string_view line, int32_t& type) {
    return column(line, 5) == ' ' ? get_int(line, 1, 4, type) : get_int(line, 1, 5, type);
}

// Takes the type as already read and does not look at columns 1 to 5 again. A false answer means
// that at least one integer field was bad; the record is still filled with the fields that could
// be read.
bool LINREC(std::string_view line, int32_t type, std::string_view version, TransferRecord& record) {
    // Cleared first, so a field that cannot be read is left as 0 and not as a value from an
    // earlier line.
    record.fill(0);
    record[0] = type;
    bool ok = true;
    auto integer = [&](std::size_t w, std::size_t first, std::size_t width) {
        // get_int stands before ok, so the remaining fields are still read after one has failed.
        ok = get_int(line, first, width, record[w]) && ok;
    };
    switch (layout_of(type)) {
    case Layout::text:
        for (std::size_t w = 1; w < kTransferRecordWords; ++w) record[w] = get_chars(line, 6 + w, 1);
        break;
    case Layout::symbol_key:
        record[1] = get_chars(line, 7, 4);
        record[2] = get_chars(line, 12, 4);
        record[3] = get_chars(line, 17, 4);
        for (std::size_t w = 4; w < kTransferRecordWords; ++w) integer(w, 22 + 8 * (w - 4), 8);
        break;
    case Layout::integers:
        for (std::size_t w = 1; w < kTransferRecordWords; ++w) integer(w, 7 + 8 * (w - 1), 8);
        break;
    case Layout::general: {
        // The version matters for this layout alone; the columns of the other three are the same
        // in old and new files.
        const GeneralColumns& c = old_transfer_layout(version) ? kOldGeneral : kNewGeneral;
        for (std::size_t w = 1; w <= 3; ++w) integer(w, 7 + 10 * (w - 1), 10);
        for (std::size_t w = 4; w <= 6; ++w) integer(w, 39 + 10 * (w - 4), 10);
        integer(7, 71, 6);
        integer(8, 77, c.w9_width);
        record[9] = get_chars(line, c.w10, 4);
        integer(10, c.w11, 7);
        record[11] = get_chars(line, c.w12, 4);
        integer(12, c.w13, 6);
        integer(13, c.w14, 6);
        break;
    }
    }
    return ok;
}

bool read_header_line(std::string_view line, TransferRecord& record) {
    bool ok = true;
    // The record is not cleared here, so a bad field keeps the value the caller had in it; the
    // fields after it are still read.
    for (std::size_t w = 0; w < kTransferRecordWords; ++w) ok = get_int(line, 1 + 8 * w, 8, record[w]) && ok;
    return ok;
}

}  // namespace krv
