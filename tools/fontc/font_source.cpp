// Reading and checking a font source.
#include "font_source.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "graphics/kernel/fonts/kernel_fonts.h"

namespace fontc {
namespace {

constexpr int32_t kWidestCharacter = 999;
// One 32-word record less its length word, at four characters a word; lay_out counts on this
// limit.
constexpr std::size_t kLongestUserText = 31 * 4;
constexpr int32_t kFilledPath = 100;
constexpr int32_t kUnfilledPath = 200;

// Takes the source line by line through line() and then needs one call of finish(), which makes
// the checks that span lines and hands the glyphs over. Mistakes are collected in the font's
// errors and reading goes on, so one run can report several.
class Reader {
public:
    explicit Reader(Font& font) : font_(font) {}

    void line(int number, const std::string& text) {
        line_ = number;
        std::istringstream in(text);
        std::string keyword;
        if (!(in >> keyword) || keyword[0] == '#') return;
        if (keyword == "header") return header(in);
        if (keyword == "userdata") {
            std::string rest;
            std::getline(in, rest);
            // For a line with nothing after the keyword, find_first_not_of gives npos and the
            // erase clears the text, which is then stored as an empty one.
            rest.erase(0, rest.find_first_not_of(' '));
            if (rest.size() > kLongestUserText) return error("a user-data text longer than 124 characters");
            font_.user_data.push_back(rest);
            return;
        }
        if (keyword == "glyph") return glyph(in);
        if (keyword == "L" || keyword == "l" || keyword == "A" || keyword == "a") return stroke(keyword[0], 0, in);
        // A start stroke raised to the first path of a filled (F) or an
        // unfilled (N) outline.
        if (keyword == "FL" || keyword == "FA") return stroke(keyword[1], kFilledPath, in);
        if (keyword == "NL" || keyword == "NA") return stroke(keyword[1], kUnfilledPath, in);
        error("unknown line \"" + keyword + "\"");
    }

    void finish() {
        const int32_t first = font_.word(7);
        const int32_t last = std::max(font_.word(8), font_.word(9));
        // Computed in 64 bits because header words may be any 32-bit value and their difference
        // could overflow.
        const int64_t n = int64_t{last} - first + 1;
        line_ = 0;
        // Returns at once because the 32-bit arithmetic below is valid only for a range of this
        // size.
        if (n < 1 || n > krv::kLargestFontTable)
            return error("the codes from header word 7 to 8 or 9 are not 1 to 65536");
        if (font_.word(3) <= font_.word(2)) return error("header word 3 is not above word 2");
        if (font_.word(22) < 0) error("header word 22 is negative");
        if (font_.word(23) != static_cast<int32_t>(font_.user_data.size())) {
            error("header word 23 does not count the user-data texts");
        }
        const int32_t m = last - first;
        const int32_t table_end = font_.word(19) + static_cast<int32_t>((n + 31) / 32);
        // table_end is the first record after the table and may equal the directory's first. With
        // 100 codes from record 2 the table takes 4 records and ends at 6, and the directory
        // starts at 3 + 99 / 32 = 6.
        if (font_.word(19) < 2 || table_end > krv::font_directory_record(m)) {
            error("the per-character table from header word 19 runs into the glyph directory");
        }
        for (const auto& [code, glyph] : glyphs_) {
            if (code < first || code > last) error("glyph " + std::to_string(code) + " outside the font's codes");
            check_cell(glyph);
        }
        if (glyphs_.find(font_.word(9)) == glyphs_.end()) error("the default code (header word 9) has no glyph");
        // The map hands the glyphs over in ascending code order, whatever their order in the
        // source. They are moved out, so this can be done once.
        for (auto& [code, glyph] : glyphs_) font_.glyphs.push_back(std::move(glyph));
    }

private:
    void error(const std::string& text) { font_.errors.push_back({line_, text}); }

    void header(std::istringstream& in) {
        int k = 0;
        int64_t value = 0;
        // Reading into 64 bits lets a value beyond 32 bits be refused by the range test.
        if (!(in >> k >> value) || k < 1 || k > 24 || value < INT32_MIN || value > INT32_MAX) {
            return error("a header line is \"header <1 to 24> <value>\"");
        }
        font_.header[static_cast<std::size_t>(k - 1)] = static_cast<int32_t>(value);
    }

    void glyph(std::istringstream& in) {
        int32_t code = 0;
        int32_t width = 0;
        if (!(in >> code >> width)) return error("a glyph line is \"glyph <code> <width>\"");
        if (width < 0 || width > kWidestCharacter) error("a width outside 0 to 999");
        if (glyphs_.count(code) != 0) error("glyph " + std::to_string(code) + " defined twice");
        // After a repeated code this is the earlier glyph again: its width is replaced and further
        // strokes are added to it, with the error already noted.
        current_ = &glyphs_[code];
        current_->code = code;
        current_->width = width;
        lines_[code] = line_;
    }

    // Checks one stroke line and adds it to the current glyph. Capital letters start a path at a
    // point of their own, small ones go on from the end of the previous stroke.
    void stroke(char kind, int32_t outline, std::istringstream& in) {
        if (current_ == nullptr) return error("a stroke before the first glyph");
        std::vector<int32_t> values;
        int32_t v = 0;
        while (in >> v) values.push_back(v);
        // The loop ends at the first thing that is not an integer in range; only a line read to
        // its end has set eof.
        if (!in.eof()) return error("a stroke holds integers only");
        const bool polyline = kind == 'L' || kind == 'l';
        const bool starts = kind == 'L' || kind == 'A';
        if (!starts && current_->strokes.empty()) return error("a glyph's first stroke goes on from no point");
        Stroke s;
        // L, l, A and a give 0, 1, 2 and 3. An outline start adds its 100 or 200, so FA is 102 and
        // NL is 200; a continuing stroke takes no outline.
        s.code = (polyline ? 0 : 2) + (starts ? outline : 1);
        if (polyline) {
            if (values.size() % 2 != 0 || values.size() < (starts ? 4u : 2u)) {
                return error("a polyline needs pairs of integers, two points to start a path");
            }
            s.data = values;
        } else {
            const std::size_t lead = starts ? 2 : 0;
            if (values.size() < lead + 4 || (values.size() - lead) % 4 != 0) {
                return error("half circles need a start point (A) and spans of a middle and an end point");
            }
            int32_t x = 0;
            int32_t y = 0;
            if (starts) {
                x = values[0];
                y = values[1];
            } else {
                // Polylines and half circles both end their data with the end point's x and y, so
                // the last two values are where the pen stands.
                const std::vector<int32_t>& before = current_->strokes.back().data;
                x = before[before.size() - 2];
                y = before[before.size() - 1];
            }
            s.data.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(lead));
            for (std::size_t i = lead; i < values.size(); i += 4) {
                const int32_t mx = values[i], my = values[i + 1], ex = values[i + 2], ey = values[i + 3];
                // A half circle: the middle point at half the chord from its
                // midpoint, square to it.
                const int64_t cx = ex - x, cy = ey - y;
                // Twice the vector from the chord's midpoint to the middle point; doubling avoids
                // fractions. From 0,0 through 5,5 to 10,0 the chord is (10, 0) and this is (0,
                // 10): square to it and equally long, as a half circle requires.
                const int64_t dx = 2 * int64_t{mx} - x - ex, dy = 2 * int64_t{my} - y - ey;
                const int64_t chord = cx * cx + cy * cy;
                if (chord == 0 || dx * cx + dy * cy != 0 || dx * dx + dy * dy != chord || chord % 4 != 0) {
                    return error("a span that is not a half circle with a chord of even length");
                }
                // A whole-number square root by counting up: a squared chord of 100 gives 5, since
                // 4 * 25 = 100. A squared chord of 8 passes the test for a multiple of 4 but stops
                // at 1, and is refused below.
                int64_t half = 0;
                while ((half + 1) * (half + 1) * 4 <= chord) ++half;
                if (half * half * 4 != chord) return error("a half circle whose chord is not a whole number long");
                // Four source values become five, with the radius between the middle and the end
                // point.
                s.data.insert(s.data.end(), {mx, my, static_cast<int32_t>(half), ex, ey});
                x = ex;
                y = ey;
            }
        }
        // Reached only when the whole line is valid, so a refused line leaves no partial stroke
        // behind.
        current_->strokes.push_back(std::move(s));
    }

    // Runs from finish() because the cell limits come from header lines that may follow the
    // glyphs. Errors carry the line of the glyph statement, and checking a glyph stops at its
    // first point outside.
    void check_cell(const Glyph& glyph) {
        line_ = lines_[glyph.code];
        const int32_t low = font_.word(2);
        const int32_t high = font_.word(3);
        auto inside = [&](int32_t x, int32_t y) { return x >= 0 && x <= glyph.width && y >= low && y <= high; };
        for (const Stroke& s : glyph.strokes) {
            // Drops the 100 or 200 of an outline, leaving 0 to 3.
            const int32_t form = s.code % 100;
            const bool conic = form >= 2;
            std::size_t i = 0;
            // Form 2 has a start point ahead of its spans; form 3 begins directly with a span.
            if (form == 2) {
                if (!inside(s.data[0], s.data[1])) return error("a stroke outside the character cell");
                i = 2;
            }
            // A half circle span is x, y of the middle, the radius, then x, y of the end, so the
            // points are at i and i + 3 and the radius is skipped.
            for (; i + 1 < s.data.size(); i += conic ? 5 : 2) {
                const bool ok = conic ? inside(s.data[i], s.data[i + 1]) && inside(s.data[i + 3], s.data[i + 4])
                                      : inside(s.data[i], s.data[i + 1]);
                if (!ok) return error("a stroke outside the character cell");
            }
        }
    }

    Font& font_;
    int line_ = 0;
    std::map<int32_t, Glyph> glyphs_;
    std::map<int32_t, int> lines_;
    // Points into glyphs_, where a std::map keeps its elements in place as more are added.
    Glyph* current_ = nullptr;
};

}  // namespace

// Does not fail on a bad source: the caller has to look at the font's errors before using the
// rest. Lines are counted from 1.
Font read_source(std::istream& in) {
    Font font;
    Reader reader(font);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) reader.line(number, text);
    reader.finish();
    return font;
}

}  // namespace fontc
