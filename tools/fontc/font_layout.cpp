// Laying a checked font out in 32-word records.
#include "font_layout.h"

#include <algorithm>

#include "graphics/kernel/fonts/kernel_fonts.h"

namespace fontc {
namespace {

// Puts words into the records from a record on; answers the record after them.
int32_t put_words(std::vector<Record>& records, int32_t record, const std::vector<int32_t>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Records are numbered from 1, so record 1 is index 0. Growing on demand lets the parts be
        // written in any order, with zeros in the gaps.
        const auto r = static_cast<std::size_t>(record - 1) + i / 32;
        if (records.size() <= r) records.resize(r + 1, Record{});
        records[r][i % 32] = words[i];
    }
    // Rounds up to whole records: 33 words put at record 5 answer 7.
    return record + static_cast<int32_t>((words.size() + 31) / 32);
}

// Packs four characters to a word, the first in the highest byte: "AB" becomes 0x41420000. Going
// through unsigned char stops a character above 127 from spreading its sign over the others. An
// empty text still gives one zero word.
std::vector<int32_t> packed_text(const std::string& text) {
    std::vector<int32_t> words((text.size() + 3) / 4, 0);
    if (words.empty()) words.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        words[i / 4] |=
            static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned char>(text[i])) << (24 - 8 * (i % 4)));
    }
    return words;
}

}  // namespace

// Relies on a font that read_source accepted without errors: the glyph codes are used as indexes
// here without another check.
std::vector<Record> lay_out(const Font& font) {
    const int32_t first = font.word(7);
    const int32_t last = std::max(font.word(8), font.word(9));
    const int32_t m = last - first;
    const auto n = static_cast<std::size_t>(m) + 1;
    std::vector<Record> records(1, Record{});
    std::copy(font.header.begin(), font.header.end(), records[0].begin());

    // -1 marks a code without a glyph, since 0 is a valid width.
    std::vector<int32_t> table(n, -1);
    for (const Glyph& glyph : font.glyphs) table[static_cast<std::size_t>(glyph.code - first)] = glyph.width;
    put_words(records, font.word(19), table);

    int32_t record = krv::font_user_data_record(m, 1);
    for (const std::string& text : font.user_data) {
        std::vector<int32_t> words = packed_text(text);
        words.insert(words.begin(), static_cast<int32_t>(words.size()));
        put_words(records, record, words);
        // One record a text is enough: at most 124 characters make 31 words, and the length word
        // in front brings it to 32.
        ++record;
    }

    std::vector<int32_t> directory(2 * n, 0);
    for (const Glyph& glyph : font.glyphs) {
        std::vector<int32_t> strokes;
        for (const Stroke& s : glyph.strokes) {
            // The length counts itself and the code, so a straight line of two points is stored as
            // 6, 0 and its four coordinates.
            strokes.push_back(static_cast<int32_t>(s.data.size()) + 2);
            strokes.push_back(s.code);
            strokes.insert(strokes.end(), s.data.begin(), s.data.end());
        }
        // A glyph without strokes, such as a space, keeps (0, 0) in the directory and has just its
        // width in the table.
        if (strokes.empty()) continue;
        const auto k = static_cast<std::size_t>(glyph.code - first);
        directory[2 * k] = record;
        directory[2 * k + 1] = static_cast<int32_t>(strokes.size());
        record = put_words(records, record, strokes);
    }
    // Written last because the strokes' starting records are known only now; its own place depends
    // on m alone.
    put_words(records, krv::font_directory_record(m), directory);
    return records;
}

}  // namespace fontc
