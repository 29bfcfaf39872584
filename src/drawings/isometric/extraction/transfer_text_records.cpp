// The text records of the transfer file: a section's text record turned into
// 13-character file records.
#include <algorithm>
#include <string_view>

#include "drawings/isometric/extraction/iso_shortcuts.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kLineFeed = 10;

// The whole field is compared, trailing blanks included, so any content other than the exact
// eleven-character placeholder counts as a named font file.
bool second_font_named() {
    const auto& field = iso_shared().fontFile6;
    return std::string_view(field.data(), field.size()) != kNoFontFileField;
}

std::vector<int32_t> converted(std::span<const int32_t> characters) {
    std::vector<int32_t> in(characters.begin(), characters.end());
    // Just the very last character is looked at: a text ending in two blanks keeps the first and
    // ends in " @".
    if (!in.empty() && in.back() == ' ') in.back() = '@';
    const bool fonts = second_font_named();
    // Reading past the end gives 0, which matches none of the marks, so the look-ahead below needs
    // no bounds checks.
    auto at = [&in](std::size_t i) { return i < in.size() ? in[i] : 0; };
    std::vector<int32_t> out;
    out.reserve(in.size() + in.size() / 4);
    bool alternative = false;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const int32_t c = in[i];
        // The flag turns on at the "&" of "&~" and off at the blank of " &". The marks themselves
        // are still copied, because neither test skips the push below.
        if (fonts && c == '&' && at(i + 1) == '~') alternative = true;
        if (fonts && c == ' ' && at(i + 1) == '&') alternative = false;
        if (c != kLineFeed) {
            out.push_back(c);
            continue;
        }
        // Inside a run the font is closed before the break and opened again after it: "&~A", line
        // feed, "B &" becomes "&~A & $&~B &".
        if (!alternative) {
            out.insert(out.end(), {' ', '$'});
        } else if (at(i + 1) == ' ' && at(i + 2) == '&') {
            // The run closes right after the line feed, so it is not opened again; the " &" that
            // follows is copied by the next two passes and clears the flag.
            out.insert(out.end(), {' ', '&', ' ', '$'});
        } else {
            out.insert(out.end(), {' ', '&', ' ', '$', '&', '~'});
        }
    }
    return out;
}

// The same conversion, character by character, into file records as they
// fill: each full record is handed to put before the next begins, and the
// last, even if empty, at the end; nothing is allocated.
template <typename Put>
bool put_text_file_records(int32_t kind, std::span<const int32_t> characters, Put put) {
    const std::size_t n = characters.size();
    auto at = [characters, n](std::size_t i) -> int32_t {
        if (i >= n) return 0;
        // The "@" is put in on reading because the span is const. The look-ahead uses the same
        // lookup, so both conversions see the same characters.
        return i + 1 == n && characters[i] == ' ' ? '@' : characters[i];
    };
    const bool fonts = second_font_named();
    const int32_t blank = pack_char(' ');
    IsoRecord record;
    record.fill(blank);
    record[0] = kind;
    std::size_t filled = 0;
    bool ok = true;
    auto emit = [&](int32_t c) {
        // A full record goes out when one more character arrives, not when it fills. So 13
        // characters make one record and 14 make two, and no blank continuation follows an exact
        // fit.
        if (filled == kTextRecordChars) {
            ok = ok && put(record);
            record.fill(blank);
            record[0] = kContinuationKind;
            filled = 0;
        }
        record[++filled] = pack_char(c);
    };
    bool alternative = false;
    for (std::size_t i = 0; i < n && ok; ++i) {
        const int32_t c = at(i);
        if (fonts && c == '&' && at(i + 1) == '~') alternative = true;
        if (fonts && c == ' ' && at(i + 1) == '&') alternative = false;
        if (c != kLineFeed) {
            emit(c);
            continue;
        }
        if (!alternative) {
            for (const int32_t m : {' ', '$'}) emit(m);
        } else if (at(i + 1) == ' ' && at(i + 2) == '&') {
            for (const int32_t m : {' ', '&', ' ', '$'}) emit(m);
        } else {
            for (const int32_t m : {' ', '&', ' ', '$', '&', '~'}) emit(m);
        }
    }
    // Writes the record still being filled; for an empty text that is the kind followed by 13
    // blanks.
    return ok && put(record);
}

}  // namespace

std::vector<IsoRecord> text_file_records(int32_t kind, std::span<const int32_t> characters) {
    const std::vector<int32_t> text = converted(characters);
    const int32_t blank = pack_char(' ');
    std::vector<IsoRecord> records;
    std::size_t next = 0;
    // The body runs at least once, so an empty text still gives one blank record. A text of 30
    // characters gives three records holding 13, 13 and 4.
    do {
        IsoRecord record;
        record.fill(blank);
        record[0] = records.empty() ? kind : kContinuationKind;
        for (std::size_t w = 1; w <= kTextRecordChars && next < text.size(); ++w) record[w] = pack_char(text[next++]);
        records.push_back(record);
    } while (next < text.size());
    return records;
}

bool TXTWRT(int32_t& index) {
    const int32_t section = ISOSEC(kWholeFileSection);
    const std::span<const int32_t> words = HQIXIR(section);
    // An index below 1 is read as 1.
    const auto at = static_cast<std::size_t>(std::max(index, int32_t{1}) - 1);
    if (at >= words.size()) {
        index = static_cast<int32_t>(words.size()) + 1;
        return true;
    }
    // The characters start two words after the kind; the min keeps the unsigned subtraction from
    // wrapping when the section ends at the kind word.
    const std::size_t present = words.size() - std::min(words.size(), at + 2);
    const std::size_t n = at + 1 < words.size() ? std::min(static_cast<std::size_t>(std::max(words[at + 1], int32_t{0})), present) : 0;
    const std::span<const int32_t> characters = words.subspan(std::min(words.size(), at + 2), n);
    // Moved before anything is written, so the index is past the record even when a write fails.
    // With 10 words, index 5 and a count of 9, only 4 characters are present and the index becomes
    // 11.
    index = static_cast<int32_t>(at + 2 + n) + 1;
    if (iso_shortcuts_on()) {
        return put_text_file_records(words[at], characters, [](IsoRecord& record) {
            TRACEI(record);
            return put_transfer_record(record);
        });
    }
    const std::vector<IsoRecord> records = text_file_records(words[at], characters);
    // Copied for each pass because TRACEI takes a writable span and the list is const.
    for (IsoRecord record : records) {
        TRACEI(record);
        if (!put_transfer_record(record)) return false;
    }
    return true;
}

}  // namespace krv
