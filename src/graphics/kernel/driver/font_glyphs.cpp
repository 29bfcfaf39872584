#include "graphics/kernel/driver/font_glyphs.h"

#include <array>
#include <climits>

#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "system/memory/memory_areas.h"

namespace krv {

void GKGCCH(int32_t code, int32_t slot, int32_t& position, int32_t& count, int32_t& status) {
    position = 0;
    count = 0;
    status = 0;
    if (slot < 1 || slot > static_cast<int32_t>(font_state().slots.size())) return;
    const FontSlot& s = font_state().slots[static_cast<std::size_t>(slot - 1)];
    if (!s.loaded() || s.cache == 0 || !HQEXST(s.cache)) return;
    const int64_t k = int64_t{code} - s.first_code;
    const int32_t cached_words = HQLNIR(s.cache);
    const int32_t n = HGETI1(s.cache, 1);
    // The cache holds a word per character after its first: codes outside it have no glyph.
    if (k < 0 || k + 2 > n || k + 2 > cached_words) return;
    const auto index = static_cast<int32_t>(k + 2);
    const int32_t cached = HGETI1(s.cache, index);
    if (cached >= 1 && cached < cached_words) {
        count = HGETI1(s.cache, cached) - 1;
        position = cached + 1;
        return;
    }
    // The directory pair of the character: 16 pairs to a record.
    const int64_t record = 3 + (int64_t{n} - 2) / 32 + (2 * k) / 32;
    if (record > INT32_MAX) return;
    int32_t directory = 0;
    HCRTEL(kernel_state().area, 0, 0, directory);
    const bool read = GKFRDR(s.token, kFontRecordWords, static_cast<int32_t>(record), directory, 1, kFontRecordWords);
    const auto word = static_cast<int32_t>((2 * k) % 32);
    const int32_t first_record = read ? HGETI1(directory, word + 1) : 0;
    const int32_t words = read ? HGETI1(directory, word + 2) : -1;
    HDLTEL(directory);
    // No glyph: a first record below 1, or a negative count.
    if (first_record < 1 || words < 0) return;
    // The words are read as the records arrive, so a count the file cannot
    // hold fails where its records run out.
    const int32_t p = cached_words + 1;
    if (int64_t{p} + 1 + words > INT32_MAX) {
        status = kFontUnreadable;
        return;
    }
    HPUTI1(s.cache, p, words + 1);
    if (!GKFRDR(s.token, kFontRecordWords, first_record, s.cache, p + 1, words)) {
        HLENIR(s.cache, cached_words);
        status = kFontUnreadable;
        return;
    }
    HPUTI1(s.cache, index, p);
    position = p + 1;
    count = words;
}

}  // namespace krv
