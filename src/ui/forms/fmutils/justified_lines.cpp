// Texts broken into lines of a width and justified. Widths are counted in
// logical characters: in a multibyte edition an escape sequence is one.
#include <algorithm>
#include <string>
#include <vector>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/escape_strings.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_utilities.h"

namespace krv {
namespace {

// Which gaps of a justified line get the blanks left over; it changes from
// one justified line to the next, so that a paragraph does not lean to one
// side.
struct JustifyRecord {
    bool first_gaps = true;
};

JustifyRecord& justify_record() {
    static JustifyRecord record;
    return record;
}

int32_t logical_length(std::string_view text) {
    return UQMBYT() > 1 ? CHMBCL(text) : narrow<int32_t>(text.size());
}

struct Word {
    std::size_t begin;
    std::size_t end;
    int32_t characters;
};

std::string joined(std::string_view text, const std::vector<Word>& words, const std::vector<int32_t>& gaps) {
    std::string line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) line.append(static_cast<std::size_t>(gaps[i - 1]), ' ');
        line.append(text.substr(words[i].begin, words[i].end - words[i].begin));
    }
    return line;
}

// The blanks of each gap of a justified line of the words.
std::vector<int32_t> justified_gaps(const std::vector<Word>& words, int32_t width, int32_t filled) {
    const auto gaps = narrow<int32_t>(words.size()) - 1;
    const int32_t missing = width - filled;
    const int32_t each = 1 + missing / gaps;
    const int32_t remainder = missing % gaps;
    bool& first_gaps = justify_record().first_gaps;
    std::vector<int32_t> blanks(static_cast<std::size_t>(gaps), each);
    for (int32_t g = 0; g < remainder; ++g) {
        blanks[static_cast<std::size_t>(first_gaps ? g : gaps - 1 - g)] += 1;
    }
    first_gaps = !first_gaps;
    return blanks;
}

void add_string(int32_t element, std::string_view text) { HPUTS1(element, 0, text, narrow<int32_t>(text.size())); }

}  // namespace

void UTNXLN(int32_t width, std::string_view text, int32_t& used, std::span<char> line, int32_t& line_length) {
    // A width below 1 would take nothing and never come to an end.
    width = std::max(width, 1);
    std::vector<Word> words;
    int32_t filled = 0;
    std::size_t position = 0;
    bool text_ended = false;
    while (true) {
        const std::size_t begin = text.find_first_not_of(' ', position);
        if (begin == std::string_view::npos) {
            text_ended = true;
            break;
        }
        std::size_t end = text.find(' ', begin);
        if (end == std::string_view::npos) end = text.size();
        const int32_t characters = logical_length(text.substr(begin, end - begin));
        const int32_t needed = words.empty() ? characters : filled + 1 + characters;
        if (needed > width) break;
        words.push_back({begin, end, characters});
        filled = needed;
        position = end;
    }
    std::string result;
    if (words.empty()) {
        const std::size_t begin = text_ended ? text.size() : text.find_first_not_of(' ', position);
        result = std::string(text.substr(begin, static_cast<std::size_t>(width)));
        used = narrow<int32_t>(std::min(text.size(), begin + static_cast<std::size_t>(width)));
    } else {
        const bool last_line = text_ended || text.find_first_not_of(' ', position) == std::string_view::npos;
        result = last_line || words.size() == 1
                     ? joined(text, words, std::vector<int32_t>(words.size() - 1, 1))
                     : joined(text, words, justified_gaps(words, width, filled));
        used = narrow<int32_t>(position);
    }
    put_padded(line, result);
    line_length = narrow<int32_t>(std::min(result.size(), line.size()));
}

void UTTBLK(int32_t element, std::string_view paragraph) {
    const int32_t width = std::max(forms_word(element, 1), 1);
    if (trim_right(paragraph).empty()) {
        add_string(element, " ");
        return;
    }
    const int32_t characters = logical_length(paragraph);
    if (characters <= width) {
        // Escape sequences take more bytes than they show characters: pad so
        // that the line shows the full width.
        std::string text(paragraph);
        if (characters < narrow<int32_t>(paragraph.size())) text.append(static_cast<std::size_t>(width - characters), ' ');
        add_string(element, text);
        return;
    }
    std::string line(paragraph.size() + static_cast<std::size_t>(width), ' ');
    std::string_view rest = paragraph;
    while (!trim_right(rest).empty()) {
        int32_t used = 0;
        int32_t length = 0;
        UTNXLN(width, rest, used, line, length);
        add_string(element, std::string_view(line).substr(0, static_cast<std::size_t>(length)));
        rest.remove_prefix(static_cast<std::size_t>(used));
    }
}

void UTTBLD(std::string_view text, int32_t element) {
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find('\n', from);
        if (at == std::string_view::npos) break;
        UTTBLK(element, text.substr(from, at - from));
        from = at + 1;
    }
    UTTBLK(element, text.substr(from));
}

}  // namespace krv
