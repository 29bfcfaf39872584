// The line algorithms of the filters: new lines and tabs, wrapping (with its
// multibyte form, which never parts a two-byte character from its escape) and
// page headings.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "runtime/output/stream_filters.h"
#include "runtime/output/streams.h"
#include "system/text/numbers/number_text.h"

void RIO_NLFilter::writeLine(std::string line) {
    // Most lines hold neither: two vectorised scans beat one character-set scan.
    if (line.find('\n') == std::string::npos && line.find('\t') == std::string::npos) {
        passOn(std::move(line));
        return;
    }
    const std::size_t tab = static_cast<std::size_t>(std::max(tab_width_, 1));
    std::string out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\n') {
            out.append(line, start, i - start);
            passOn(std::move(out));
            out.clear();
            start = i + 1;
        } else if (line[i] == '\t') {
            out.append(line, start, i - start);
            out += ' ';
            while (out.size() % tab != 0) out += ' ';
            start = i + 1;
        }
    }
    out.append(line, start);
    passOn(std::move(out));
}

namespace {

bool is_break(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The usable width and the piece length of a wrap: a continuation character
// takes one place of every broken piece.
struct WrapMeasure {
    std::size_t width;
    std::size_t piece;
};

WrapMeasure measure(int32_t width, char continuation) {
    int32_t w = std::max(width, 1);
    int32_t piece = w;
    if (continuation != 0) {
        piece = w - 1;
        if (piece < 1) {
            piece = 1;
            w = 2;
        }
    }
    return {static_cast<std::size_t>(w), static_cast<std::size_t>(piece)};
}

enum class Place { blank, plain, first, second };

struct Position {
    char byte;
    Place place;
};

// The positions of an internal text: escape markers are dropped and every
// byte inside an escape is the first or second byte of a two-byte character.
std::vector<Position> decode(const std::string& line) {
    std::vector<Position> positions;
    positions.reserve(line.size());
    bool in_escape = false;
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        const bool has_next = i + 1 < line.size();
        if (!in_escape) {
            if (c == '&' && has_next && line[i + 1] == '~') {
                in_escape = true;
                i += 2;
                continue;
            }
            positions.push_back({c, is_break(c) ? Place::blank : Place::plain});
            ++i;
            continue;
        }
        if (c == ' ' && has_next && line[i + 1] == '&') {
            in_escape = false;
            i += 2;
            continue;
        }
        if (!has_next) {  // an escape cut short: keep the stray byte as it is
            positions.push_back({c, Place::plain});
            ++i;
            continue;
        }
        positions.push_back({c, Place::first});
        positions.push_back({line[i + 1], Place::second});
        i += 2;
    }
    return positions;
}

// The positions back in escape form, complete in itself.
std::string encode(const std::vector<Position>& positions, std::size_t from, std::size_t count) {
    std::string out;
    out.reserve(count + 4);
    bool in_escape = false;
    for (std::size_t k = from; k < from + count; ++k) {
        const bool paired = positions[k].place == Place::first || positions[k].place == Place::second;
        if (paired && !in_escape) out += "&~";
        if (!paired && in_escape) out += " &";
        in_escape = paired;
        out += positions[k].byte;
    }
    if (in_escape) out += " &";
    return out;
}

}  // namespace

void RIO_FilterWrap::writeLine(std::string line) {
    if (line.empty()) {
        passOn(std::move(line));
        return;
    }
    if (krv::output_state().multibyte_conversion) {
        writeMultibyte(line);
        return;
    }
    const WrapMeasure m = measure(width_, continuation_);
    if (line.size() <= m.width) {
        passOn(std::move(line));
        return;
    }
    std::size_t p = 0;
    while (line.size() - p > m.width) {
        std::size_t take = m.piece;
        if (word_break_) {
            for (std::size_t k = p + m.piece; k-- > p;) {
                if (is_break(line[k])) {
                    take = k - p + 1;
                    break;
                }
            }
        }
        std::string out = line.substr(p, take);
        if (continuation_ != 0) out += continuation_;
        passOn(std::move(out));
        p += take;
    }
    if (p < line.size()) passOn(line.substr(p));
}

void RIO_FilterWrap::writeMultibyte(const std::string& line) {
    const std::vector<Position> positions = decode(line);
    const WrapMeasure m = measure(width_, continuation_);
    std::size_t p = 0;
    while (positions.size() - p > m.width) {
        std::size_t take = m.piece;
        if (positions[p + take - 1].place == Place::first) {
            // A piece of one place cannot be shortened: it takes the whole character.
            take = take > 1 ? take - 1 : 2;
        }
        if (word_break_) {
            for (std::size_t k = p + m.piece; k-- > p;) {
                if (positions[k].place == Place::blank) {
                    take = k - p + 1;
                    break;
                }
            }
        }
        std::string out = encode(positions, p, take);
        if (continuation_ != 0) out += continuation_;
        passOn(std::move(out));
        p += take;
    }
    if (p < positions.size()) passOn(encode(positions, p, positions.size() - p));
}

std::string RIO_PageWrap::setHeading(std::string heading) {
    std::swap(heading, heading_);
    return heading;
}

void RIO_PageWrap::writeLine(std::string line) {
    if (lines_on_page_ == 0) {
        std::string heading = "1" + heading_;
        if (page_numbers_) {
            const std::size_t before_number = static_cast<std::size_t>(std::max(page_width_ - 9, 0));
            if (heading.size() < before_number) heading.resize(before_number, ' ');
            std::array<char, 5> number{};
            krv::SYFMTI(page_number_, "IR", number);
            heading += "Page ";
            heading.append(number.data(), number.size());
        }
        passOn(std::move(heading));
        passOn(" ");
    }
    passOn(" " + line);
    ++lines_on_page_;
    // Lengths of 2 and below leave no room for a body line: every line then
    // has a page of its own.
    if (lines_on_page_ >= page_length_ - 2) {
        ++page_number_;
        lines_on_page_ = 0;
    }
}

void RIO_PageWrap::flush() {
    if (lines_on_page_ > 0) {
        passOn(" ");
        ++page_number_;
        lines_on_page_ = 0;
    }
    RIO_FilterStream::flush();
}
