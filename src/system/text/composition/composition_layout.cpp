// Laying a text out into the lines of a column: word wrap at white space, at a
// delimiter character, or only at new lines.
#include <algorithm>
#include <deque>
#include <vector>

#include "support/narrow.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/charset/char_modes.h"
#include "system/text/composition/composition_tree.h"
#include "system/text/charset/escape_strings.h"
#include "system/text/composition/text_composition.h"
#include "system/text/word_text.h"

namespace krv {

namespace {

using word_text::Text;

inline constexpr std::size_t layout_code_area = 32768;
inline constexpr std::size_t delimiter_code_area = 256;

enum class Kind { blank_run = 1, line_break = 2, word = 3 };

struct TextPiece {
    Kind kind;
    std::vector<int32_t> characters;
};

struct Layout {
    int32_t delimiter;  // white_space_delimiter, 0 (none) or a character
    bool multibyte;

    int32_t columns(int32_t c) const { return multibyte && c > 256 ? 2 : 1; }

    int32_t columns(Text text) const {
        int32_t n = 0;
        for (int32_t c : text) n += columns(c);
        return n;
    }

    Kind kind_of(int32_t c) const {
        if (c == word_text::new_line) return Kind::line_break;
        if (delimiter == compose::white_space_delimiter) {
            return c == word_text::blank || c == word_text::tab ? Kind::blank_run : Kind::word;
        }
        return delimiter != 0 && c == delimiter ? Kind::blank_run : Kind::word;
    }

    // A new line is always a piece of its own, and so is a delimiter character.
    bool stands_alone(Kind kind) const {
        return kind == Kind::line_break ||
               (kind == Kind::blank_run && delimiter != compose::white_space_delimiter);
    }

    std::deque<TextPiece> pieces_of(Text text) const {
        std::deque<TextPiece> pieces;
        for (int32_t c : text) {
            const Kind kind = kind_of(c);
            if (pieces.empty() || pieces.back().kind != kind || stands_alone(kind)) {
                pieces.push_back({kind, {}});
            }
            pieces.back().characters.push_back(c);
        }
        // Blanks at the very ends of the text are kept as if they were words.
        if (delimiter == compose::white_space_delimiter && !pieces.empty()) {
            if (pieces.front().kind == Kind::blank_run) pieces.front().kind = Kind::word;
            if (pieces.back().kind == Kind::blank_run) pieces.back().kind = Kind::word;
        }
        return pieces;
    }

    // Takes the next line off the front of the pieces.
    std::vector<int32_t> next_line(std::deque<TextPiece>& pieces, int32_t width) const;
};

std::vector<int32_t> Layout::next_line(std::deque<TextPiece>& pieces, int32_t width) const {
    enum class Stop { none, line_break, fits_exactly, overflows };
    Stop stop = Stop::none;
    std::size_t at = 0;    // the piece where the line stops
    std::size_t fit = 0;   // characters of that piece that fit (overflows)
    int32_t used = 0;
    for (; at < pieces.size(); ++at) {
        const TextPiece& p = pieces[at];
        if (p.kind == Kind::line_break) {
            stop = Stop::line_break;
            break;
        }
        const int32_t cols = columns(p.characters);
        if (width < 0 || used + cols < width) {
            used += cols;
            continue;
        }
        if (used + cols == width) {
            stop = Stop::fits_exactly;
            break;
        }
        stop = Stop::overflows;
        int32_t room = width - used;
        while (fit < p.characters.size() && columns(p.characters[fit]) <= room) {
            room -= columns(p.characters[fit]);
            ++fit;
        }
        break;
    }

    // What the line takes: whole pieces [0, whole), then part characters of
    // piece whole; pieces dropped at the break are listed apart.
    std::size_t whole = at;
    std::size_t part = 0;
    std::vector<std::size_t> dropped;
    const bool white_space = delimiter == compose::white_space_delimiter;
    const bool follows_blank_run = at > 0 && pieces[at - 1].kind == Kind::blank_run;
    switch (stop) {
        case Stop::none:
            whole = pieces.size();
            break;
        case Stop::line_break:
            dropped.push_back(at);
            break;
        case Stop::fits_exactly:
            if (white_space && pieces[at].kind == Kind::blank_run) {
                dropped.push_back(at);
            } else {
                whole = at + 1;
                // A word that ends the line takes the break after it along,
                // so that the next line does not start with it.
                const bool next_is_break =
                    at + 1 < pieces.size() &&
                    (pieces[at + 1].kind == Kind::line_break ||
                     (white_space && pieces[at + 1].kind == Kind::blank_run));
                if (pieces[at].kind == Kind::word && delimiter != 0 && next_is_break) {
                    dropped.push_back(at + 1);
                }
            }
            break;
        case Stop::overflows:
            if (pieces[at].kind == Kind::blank_run) {
                if (white_space) dropped.push_back(at);
            } else if (follows_blank_run && white_space) {
                whole = at - 1;
                dropped.push_back(at - 1);
            } else if (!(follows_blank_run && delimiter != 0)) {
                part = fit;
            }
            break;
    }
    // Never stand still: a line that would take nothing and drop nothing takes
    // one character.
    if (whole == 0 && part == 0 && dropped.empty() && !pieces.empty()) part = 1;

    std::vector<int32_t> line;
    for (std::size_t i = 0; i < whole; ++i) {
        line.insert(line.end(), pieces[i].characters.begin(), pieces[i].characters.end());
    }
    if (part > 0) {
        auto& rest = pieces[whole].characters;
        part = std::min(part, rest.size());
        line.insert(line.end(), rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(part));
        rest.erase(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(part));
    }
    // Remove from the back so that the indexes stay good.
    std::vector<std::size_t> gone = dropped;
    for (std::size_t i = 0; i < whole; ++i) gone.push_back(i);
    if (part > 0 && pieces[whole].characters.empty()) gone.push_back(whole);
    std::sort(gone.begin(), gone.end());
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    return line;
}

}  // namespace

void CMPLAY(Text text, int32_t width, Text delimiter, int32_t area, int32_t column,
            int32_t line_type) {
    if (width == 0) {
        compose::append_line(area, column, line_type, 0, {});
        return;
    }
    const bool multibyte = multibyte_edition();
    Layout layout{compose::white_space_delimiter, multibyte};
    std::vector<int32_t> characters(text.begin(), text.end());
    const int32_t count = delimiter.empty() ? 0 : delimiter[0];
    const Text delimiter_text = word_text::counted_characters(delimiter);
    if (count <= 0) {
        layout.delimiter = count < 0 ? compose::white_space_delimiter : 0;
    } else if (!multibyte) {
        layout.delimiter = delimiter_text.empty() ? 0 : delimiter_text[0];
    }
    if (multibyte) {
        // Codes, so that a double-byte character is one unit to wrap.
        characters.assign(std::min(text.size(), layout_code_area), 0);
        characters.resize(static_cast<std::size_t>(CHMBT6(text, characters)));
        if (count > 0) {
            std::vector<int32_t> codes(std::min(delimiter_text.size(), delimiter_code_area));
            codes.resize(static_cast<std::size_t>(CHMBT6(delimiter_text, codes)));
            layout.delimiter = codes.empty() ? 0 : codes[0];
        }
        const bool has_pair = std::any_of(characters.begin(), characters.end(),
                                          [](int32_t c) { return c > 256; });
        if (width == 1 && has_pair) width = 2;
    }

    std::deque<TextPiece> pieces = layout.pieces_of(characters);
    std::vector<int32_t> internal;
    while (!pieces.empty()) {
        std::vector<int32_t> line = layout.next_line(pieces, width);
        const int32_t line_width = layout.columns(line);
        if (multibyte) {
            internal.assign(layout_code_area, 0);
            internal.resize(static_cast<std::size_t>(CHMB6T(line, internal)));
            line.swap(internal);
        }
        compose::append_line(area, column, line_type, line_width, line);
        if (line_width > HGETI1(column, compose::column_width_used)) {
            HPUTI1(column, compose::column_width_used, line_width);
        }
    }
}

void CMPSTL(int32_t width, Text delimiter, bool indexed, bool rules, Text text, int32_t area,
            int32_t column) {
    RoutineTrace<kQueryLibrariesFlag> trace("ascii/CMPSTL");
    const bool ruled = indexed && rules;
    if (ruled) {
        const int32_t length = std::max(width, narrow<int32_t>(text.size()));
        const std::vector<int32_t> rule(static_cast<std::size_t>(length), '-');
        compose::append_line(area, column, compose::heading_line_type, length, rule);
    }
    CMPLAY(text, width, delimiter, area, column, compose::heading_line_type);
    if (ruled) compose::append_line(area, column, compose::heading_line_type, 0, {});
}

}  // namespace krv
