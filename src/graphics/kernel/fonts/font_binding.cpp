// GKFNLD: a font id bound to the font file of a token.
#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/kernel/fonts/font_tables.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kNoBaseFont = 132;
constexpr int32_t kWrongNumber = 'P';
constexpr int32_t kCannotFill = 'r';
constexpr int32_t kLineTooWide = 130;
constexpr std::string_view kPart = "CPS";

// The three elements of a loaded file.
struct FontElements {
    int32_t header = 0;
    int32_t table = 0;
    int32_t cache = 0;
};

FontElements elements_of(const FontRecord& r) {
    return {r[font_record::kHeader], r[font_record::kTable], r[font_record::kCache]};
}

// Accepts a partly filled set: elements that are 0 or no longer exist are skipped.
void delete_elements(const FontElements& e) {
    for (const int32_t element : {e.header, e.table, e.cache}) {
        if (element != 0 && HQEXST(element)) HDLTEL(element);
    }
}

// Reads the header, the per-character table and makes the empty glyph cache;
// nothing is left behind when a read fails.
bool load_file(int32_t token, FontElements& made) {
    const int32_t area = kernel_state().area;
    // Each element is entered in made as soon as it is created, so after a failure the caller can
    // delete exactly what exists. GKFNLD does that; this function deletes nothing itself.
    HCRTEL(area, 0, 0, made.header);
    if (!GKFRDR(token, kFontRecordWords, 1, made.header, 1, kFontHeaderWords)) return false;
    const FontHeader header = held_font_header(made.header);
    // The header has to pass this test before the table length and position are taken from it.
    if (!font_header_usable(header)) return false;
    const auto n = static_cast<int32_t>(font_table_length(header));
    HCRTEL(area, 0, 0, made.table);
    if (!GKFRDR(token, kFontRecordWords, header_word(header, 19), made.table, 1, n)) return false;
    HCRTEL(area, n + 1, 0, made.cache);
    // The cache begins with its own length: a table of 256 entries gets a cache of 257 words with
    // 257 in the first.
    HPUTI1(made.cache, 1, n + 1);
    return true;
}

// Stores the record of an id at its place or at the end, then deletes the
// elements it named before when no record names them any more.
void store_record(const FontRecord& record) {
    const int32_t position = find_font_record(font_record::kId, record[font_record::kId]);
    if (position == 0) {
        write_font_record(HQLNIR(font_state().font_table) + 1, record);
        return;
    }
    const FontElements old = elements_of(read_font_record(position));
    // The new record is written before the search below, so the replaced one no longer counts as a
    // user of the old elements. They may be shared by records of the same token or by an id and
    // its negative, and the header alone identifies the set because the three are always copied
    // together.
    write_font_record(position, record);
    if (old.header != record[font_record::kHeader] && find_font_record(font_record::kHeader, old.header) == 0) {
        delete_elements(old);
    }
}

// The warning of a line width too large for a quarter of the characters.
void check_line_width(const FontHeader& header, int32_t table, float expansion, float line_width) {
    if (line_width < 0.05f || expansion == 0.0f) return;
    const float t = std::trunc(static_cast<float>(header_word(header, 3)) * line_width / expansion);
    // Only a limit between the smallest and the largest width is worth counting for. Height 700,
    // line width 0.5 and expansion 1 give a limit of 350.
    if (!(header_word(header, 14) <= t && t < header_word(header, 13))) return;
    const std::span<const int32_t> widths = HQIXIR(table);
    const auto quarter = static_cast<int64_t>(widths.size()) / 4;
    int64_t count = 0;
    for (const int32_t width : widths) {
        // With 256 characters the warning comes at the 64th that is wider than the limit, and the
        // rest are not examined.
        if (width > t && ++count >= quarter) {
            GKERR(kLineTooWide, kKernelWarning, kPart);
            return;
        }
    }
}

// The kind reported to the caller must agree with the exchange that fill_slot makes for a negative
// expansion.
int32_t swapped_kind(int32_t kind, float expansion) {
    if (expansion >= 0.0f) return kind;
    return kind == 1 ? 2 : kind == 2 ? 1 : kind;
}

}  // namespace

// Binds in a fixed order: elements found or loaded, font number checked, record stored. Failures
// come before the store, so they leave the font table as it was; the results stay zero then.
bool GKFNLD(int32_t id, int32_t token, int32_t expected, int32_t filled, std::span<const float, 3> reals,
            std::array<int32_t, 2>& kinds, std::array<int32_t, 2>& per_set, std::array<int32_t, 2>& encoding) {
    kinds = {};
    per_set = {};
    encoding = {};
    // A negative id extends the font of the matching positive id, which must be bound already: -3
    // needs 3.
    if (id < 0 && find_font_record(font_record::kId, -id) == 0) {
        GKERR(kNoBaseFont, kKernelFails, kPart);
        return false;
    }
    FHSETS("AOK");
    FontElements elements;
    bool made = false;
    // A file that some record already uses is not read again. The flag made keeps the two cases
    // apart, because a later failure may delete only elements loaded by this call and not those
    // other records name.
    if (const int32_t shared = find_font_record(font_record::kToken, token)) {
        elements = elements_of(read_font_record(shared));
    } else {
        made = true;
        if (!load_file(token, elements)) {
            GKERR(kFontReadFailed, kKernelFails, font_file_error(kPart));
            delete_elements(elements);
            return false;
        }
    }
    const FontHeader header = held_font_header(elements.header);
    const int32_t number = header_word(header, 21);
    // An expected number of 0 or kFontNumberUnset accepts any font.
    if (expected != 0 && expected != kFontNumberUnset && expected != number) {
        GKERR(kWrongNumber, kKernelFails, kPart);
        if (made) delete_elements(elements);
        return false;
    }
    const float expansion = reals[0];
    const int32_t fill_capability = header_word(header, 11);
    // A font that cannot be filled is still bound, with mode 0 and a warning.
    int32_t fill_mode = 0;
    if (filled != 0) {
        if (fill_capability >= 4) {
            fill_mode = fill_capability;
        } else {
            GKERR(kCannotFill, kKernelWarning, kPart);
        }
    }
    const int32_t characters_per_set = std::max(header_word(header, 22), 1);
    // The stored number takes its sign from the id, not from the file: number 12 bound to id -3 is
    // stored as -12.
    const int32_t magnitude = number < 0 ? -number : number;
    FontRecord record{font_record::kWords,
                      id,
                      token,
                      id < 0 ? -magnitude : magnitude,
                      characters_per_set,
                      fill_mode,
                      real_word(expansion),
                      real_word(reals[1]),
                      real_word(reals[2]),
                      elements.header,
                      elements.table,
                      elements.cache,
                      header_word(header, 24)};
    store_record(record);
    const int32_t kind = swapped_kind(header_word(header, 1), expansion);
    kinds = {kind, 0};
    per_set = {characters_per_set, 0};
    encoding = {header_word(header, 24), 0};
    // A font with one character per set and codes above 127 gets a second record under the
    // negative id, naming the same elements. GKFNCU finds it there for the extension slot, and the
    // second entries of the three results describe it.
    if (characters_per_set <= 1 && header_word(header, 8) > 127 && id > 0) {
        record[font_record::kId] = -id;
        record[font_record::kNumber] = -magnitude;
        store_record(record);
        kinds[1] = kind;
        per_set[1] = characters_per_set;
        encoding[1] = header_word(header, 24);
    }
    // This can only warn; the binding is already stored and stands.
    check_line_width(header, elements.table, expansion, reals[2]);
    return true;
}

}  // namespace krv
