// Splitting a text into a word list, and picking one part of it.
#include <algorithm>
#include <optional>
#include <vector>

#include "support/narrow.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"
#include "system/text/text_toolkit.h"
#include "system/text/word_text.h"

namespace krv {

namespace {

using word_text::Text;

struct Entry {
    std::size_t start;
    std::size_t length;
    bool closing;  // the empty entry after a separator that ends the text
};

bool is_white_space(int32_t c) {
    return c == word_text::blank || c == word_text::tab || c == word_text::new_line;
}

std::vector<Entry> entries_of(Text text, std::optional<int32_t> separator) {
    std::vector<Entry> entries;
    if (!separator) {
        std::size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && is_white_space(text[i])) ++i;
            const std::size_t start = i;
            while (i < text.size() && !is_white_space(text[i])) ++i;
            if (i > start) entries.push_back({start, i - start, false});
        }
        return entries;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == *separator) {
            entries.push_back({start, i - start, false});
            start = i + 1;
        }
    }
    if (start < text.size()) {
        entries.push_back({start, text.size() - start, false});
    } else if (!text.empty()) {
        entries.push_back({start, 0, true});
    }
    return entries;
}

// Appends one entry if it fits: its length plus one words, and two for the
// closing empty entry.
bool append_entry(Text characters, bool closing, std::span<int32_t> list, std::size_t& used) {
    const std::size_t needed = closing ? 2 : characters.size() + 1;
    if (list.size() - used < needed) return false;
    list[used++] = narrow<int32_t>(characters.size());
    std::copy(characters.begin(), characters.end(), list.begin() + static_cast<std::ptrdiff_t>(used));
    used += characters.size();
    return true;
}

// Restores the character mode on every way out.
class ModeRestorer {
public:
    explicit ModeRestorer(int32_t mode) : previous_(USMBYT(mode)) {}
    ~ModeRestorer() { USMBYT(previous_); }
    ModeRestorer(const ModeRestorer&) = delete;
    ModeRestorer& operator=(const ModeRestorer&) = delete;

private:
    int32_t previous_;
};

}  // namespace

void ASSPLT(Text text, Text separator, std::span<int32_t> list, int32_t& used, int32_t& status) {
    const Text separator_text = word_text::counted_characters(separator);
    std::size_t filled = 0;
    status = 0;

    if (!multibyte_edition()) {
        std::optional<int32_t> sep;
        if (!separator_text.empty()) sep = separator_text[0];
        for (const Entry& e : entries_of(text, sep)) {
            if (!append_entry(text.subspan(e.start, e.length), e.closing, list, filled)) {
                status = 1;
                break;
            }
        }
        used = static_cast<int32_t>(filled);
        return;
    }

    // A double-byte character is one code here, so it can be the separator and
    // is never split.
    std::vector<int32_t> codes(std::min(text.size(), split_code_area));
    codes.resize(static_cast<std::size_t>(CHMBT6(text, codes)));
    std::vector<int32_t> separator_codes(std::min(separator_text.size(), split_separator_area));
    separator_codes.resize(static_cast<std::size_t>(CHMBT6(separator_text, separator_codes)));
    std::optional<int32_t> sep;
    if (!separator_codes.empty()) sep = separator_codes[0];

    std::vector<int32_t> internal;
    for (const Entry& e : entries_of(codes, sep)) {
        // Back to internal format: at worst an escape's markers around every
        // other code.
        internal.assign(4 * e.length + 4, 0);
        internal.resize(static_cast<std::size_t>(
            CHMB6T(Text(codes).subspan(e.start, e.length), internal)));
        if (!append_entry(internal, e.closing, list, filled)) {
            status = 1;
            break;
        }
    }
    used = static_cast<int32_t>(filled);
}

void ASPART(Text text, int32_t part, Text separator, std::span<int32_t> result,
            int32_t& result_length) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/ASPART");
    result_length = 0;
    std::vector<int32_t> counted_separator{0};
    if (!separator.empty()) counted_separator = {1, separator[0]};
    std::vector<int32_t> list(part_list_capacity);
    int32_t used = 0;
    int32_t status = 0;
    {
        // Escapes are split as plain characters here.
        ModeRestorer single_byte(0);
        ASSPLT(text, counted_separator, list, used, status);
    }
    if (status != 0) return;

    std::vector<std::pair<std::size_t, std::size_t>> parts;  // start and length in list
    for (std::size_t i = 0; i < static_cast<std::size_t>(used);) {
        const auto length = static_cast<std::size_t>(list[i]);
        parts.emplace_back(i + 1, length);
        i += length + 1;
    }
    const int64_t count = static_cast<int64_t>(parts.size());
    const int64_t wanted = part < 0 ? count + 1 + part : part;
    if (wanted < 1 || wanted > count) return;
    const auto [start, length] = parts[static_cast<std::size_t>(wanted - 1)];
    word_text::copy_out(Text(list).subspan(start, length), result, result_length);
}

}  // namespace krv
