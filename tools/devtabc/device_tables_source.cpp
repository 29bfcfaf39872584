/*
 * Turns the text source of the device tables into lists of 32-bit words, and those lists into a
 * C++ source that holds them as one constant array. read_device_tables takes a line at a time,
 * picks the reader by the line's first word and appends the record it makes to that table's list.
 * Each record starts with its own length in words, that word included, so a list can be walked
 * without an index. Errors gather in the source with their line numbers and reading goes on, so
 * one run reports every bad line; device_tables_cpp does not look at them, which leaves that check
 * to its caller.
 */
#include "device_tables_source.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace krv_tools {
namespace {

// Indices into source.lists. The generated built_in_device_table takes them plus 1, so
// kLinePictures is list 1 and kBoxing list 6; a changed order would move tables to other numbers.
constexpr std::size_t kLinePictures = 0;
constexpr std::size_t kLinePatterns = 1;
constexpr std::size_t kPixelPatterns = 2;
constexpr std::size_t kHatches = 3;
constexpr std::size_t kGlyphs = 4;
constexpr std::size_t kBoxing = 5;
// The error text in entry_number spells this limit out, so both change together.
constexpr int32_t kLastEntry = 8291;

// Takes the words of one source line in turn. It writes into the caller's error list by reference,
// so that list has to outlive it.
class LineReader {
public:
    LineReader(const std::string& text, int32_t line, std::vector<DeviceTableError>& errors)
        : in_(text), line_(line), errors_(errors) {}

    bool integer(int32_t& value, const char* what) {
        std::string word;
        if (!(in_ >> word)) return fail(std::string("missing ") + what);
        char* end = nullptr;
        const long v = std::strtol(word.c_str(), &end, 10);
        // A word must be a number to its last character, so "12x" is refused. Numbers too long for
        // strtol come back as its extreme values, which the range test refuses where long is wider
        // than the limits, as it is everywhere.
        if (*end != '\0' || v < -1000000 || v > 1000000) return fail(std::string("bad ") + what + " \"" + word + "\"");
        value = static_cast<int32_t>(v);
        return true;
    }

    bool real(float& value, const char* what) {
        std::string word;
        if (!(in_ >> word)) return fail(std::string("missing ") + what);
        char* end = nullptr;
        const float v = std::strtof(word.c_str(), &end);
        // Words such as "inf" and "nan", and numbers too large for a float, get through strtof and
        // are stopped here.
        if (*end != '\0' || !std::isfinite(v)) return fail(std::string("bad ") + what + " \"" + word + "\"");
        value = v;
        return true;
    }

    // The integers up to the next "|" or the end of the line.
    std::vector<int32_t> integers_to_bar(bool& bar, bool& ok) {
        // With "1 2 | 3" left on the line this returns 1 and 2 with bar true, and the next call
        // returns 3 with bar false. ok is only ever lowered, so the caller sets it to true first.
        std::vector<int32_t> values;
        bar = false;
        std::string word;
        while (in_ >> word) {
            if (word == "|") {
                bar = true;
                break;
            }
            char* end = nullptr;
            const long v = std::strtol(word.c_str(), &end, 10);
            if (*end != '\0' || v < -1000000 || v > 1000000) {
                ok = fail("bad number \"" + word + "\"");
                return values;
            }
            values.push_back(static_cast<int32_t>(v));
        }
        return values;
    }

    bool bar() {
        std::string word;
        // The end of the line is no error here: it means that no stroke follows. Another word also
        // gives false, but with an error added.
        if (!(in_ >> word)) return false;
        if (word != "|") return fail("\"|\" expected before \"" + word + "\"");
        return true;
    }

    bool at_end() {
        std::string word;
        if (in_ >> word) return fail("unexpected \"" + word + "\"");
        return true;
    }

    bool fail(const std::string& text) {
        // The constant false result lets a caller report and leave in one statement.
        errors_.push_back({line_, text});
        return false;
    }

private:
    std::istringstream in_;
    int32_t line_;
    std::vector<DeviceTableError>& errors_;
};

bool entry_number(LineReader& r, int32_t& entry) {
    if (!r.integer(entry, "entry")) return false;
    if (entry < 1 || entry > kLastEntry) return r.fail("entry outside 1 to 8291");
    return true;
}

bool read_line_picture(LineReader& r, std::vector<int32_t>& record) {
    int32_t entry = 0;
    float size = 0;
    float repeat = 0;
    float gap = 0;
    int32_t mode = 0;
    int32_t placement = 0;
    if (!entry_number(r, entry) || !r.real(size, "SIZE") || !r.real(repeat, "REPEAT") || !r.real(gap, "GAP") ||
        !r.integer(mode, "MODE") || !r.integer(placement, "placement") || !r.at_end()) {
        return false;
    }
    if (placement != 0 && placement != 1) return r.fail("placement is 0 or 1");
    // The three reals are stored as their bit patterns, so the list stays all integers: a SIZE of
    // 1.0 becomes 1065353216.
    record = {7, entry, std::bit_cast<int32_t>(size), std::bit_cast<int32_t>(repeat), std::bit_cast<int32_t>(gap), mode,
              placement};
    return true;
}

bool read_line_pattern(LineReader& r, std::vector<int32_t>& record) {
    int32_t entry = 0;
    int32_t length = 0;
    if (!entry_number(r, entry) || !r.integer(length, "L")) return false;
    bool bar = false;
    bool ok = true;
    const std::vector<int32_t> segments = r.integers_to_bar(bar, ok);
    if (!ok) return false;
    if (bar) return r.fail("unexpected \"|\"");
    if (segments.empty() || segments.size() > 15) return r.fail("a line pattern has 1 to 15 segments");
    for (int32_t s : segments) {
        if (s < 0) return r.fail("a segment length is not negative");
    }
    // The 3 counts the length word, the entry and L: four segments make a record of 7 words.
    record = {static_cast<int32_t>(segments.size() + 3), entry, length};
    record.insert(record.end(), segments.begin(), segments.end());
    return true;
}

bool read_hatch(LineReader& r, std::vector<int32_t>& record) {
    int32_t entry = 0;
    int32_t offset = 0;
    int32_t separation = 0;
    int32_t angle = 0;
    if (!entry_number(r, entry) || !r.integer(offset, "OFFSET") || !r.integer(separation, "SEPARATION") ||
        !r.integer(angle, "ANGLE") || !r.at_end()) {
        return false;
    }
    if (angle < -360 || angle > 360) return r.fail("a hatch angle lies within -360 to 360");
    record = {5, entry, offset, separation, angle};
    return true;
}

bool check_point(LineReader& r, int32_t x, int32_t y, int32_t extent) {
    if (std::abs(x) > extent || std::abs(y) > extent) {
        return r.fail("point (" + std::to_string(x) + ", " + std::to_string(y) + ") outside the extent");
    }
    return true;
}

// One stroke (code, data) checked against the extent and the pen state.
bool check_stroke(LineReader& r, const std::vector<int32_t>& stroke, int32_t extent, bool& has_point, int32_t& last_x,
                  int32_t& last_y) {
    if (stroke.empty()) return r.fail("empty stroke");
    const int32_t code = stroke[0];
    // The hundreds are split off and the rest gives the kind: 0 starts a polyline, 1 continues
    // with one, 2 starts a polyconic, 3 continues with one. Hundreds go only with the starting
    // kinds, which leaves 0, 1, 2, 3, 100, 102, 200 and 202 as valid codes.
    const int32_t base = code % 100;
    if (code < 0 || code > 202 || base > 3 || (code >= 100 && base % 2 != 0)) {
        return r.fail("bad stroke code " + std::to_string(code));
    }
    const std::size_t data = stroke.size() - 1;
    if ((base == 1 || base == 3) && !has_point) return r.fail("a continuation stroke needs a path before it");
    if (base <= 1) {
        // A starting polyline needs two points, a continuing one only one, since it goes on from
        // the last point. The even count also keeps stroke[i + 1] within the stroke below.
        if (data % 2 != 0 || data < (base == 0 ? 4u : 2u)) return r.fail("a polyline stroke has whole points");
        for (std::size_t i = 1; i < stroke.size(); i += 2) {
            if (!check_point(r, stroke[i], stroke[i + 1], extent)) return false;
        }
    } else {
        // Spans are five words each: a middle point, a bulge and an end point. Code 2 puts a start
        // point before them, so its spans begin at index 3 and its data count is 7, 12, 17 and so
        // on; for code 3 it is 5, 10, 15.
        const std::size_t first = base == 2 ? 3 : 1;
        if (data < first - 1 + 5 || (data - (first - 1)) % 5 != 0) return r.fail("a polyconic stroke has whole spans");
        if (base == 2) {
            if (!check_point(r, stroke[1], stroke[2], extent)) return false;
            last_x = stroke[1];
            last_y = stroke[2];
        }
        for (std::size_t i = first; i < stroke.size(); i += 5) {
            const int32_t mx = stroke[i];
            const int32_t my = stroke[i + 1];
            const int32_t bulge = stroke[i + 2];
            const int32_t ex = stroke[i + 3];
            const int32_t ey = stroke[i + 4];
            if (!check_point(r, mx, my, extent) || !check_point(r, ex, ey, extent)) return false;
            // The chord runs from the previous end point, which may belong to the stroke before.
            // From (0, 0) to (6, 8) it is 10 long, so a bulge of -5 to 5 passes; a span that ends
            // where it began allows only 0.
            const double chord = std::hypot(double(ex - last_x), double(ey - last_y));
            if (2.0 * std::abs(double(bulge)) > chord) return r.fail("a bulge exceeds half its chord");
            last_x = ex;
            last_y = ey;
        }
    }
    // Both kinds of stroke end with the x and y of their final point, where a continuation stroke
    // takes over.
    last_x = stroke[stroke.size() - 2];
    last_y = stroke[stroke.size() - 1];
    has_point = true;
    return true;
}

bool read_glyph(LineReader& r, std::vector<int32_t>& record) {
    int32_t entry = 0;
    int32_t extent = 0;
    if (!entry_number(r, entry) || !r.integer(extent, "extent")) return false;
    if (extent < 1) return r.fail("the extent is at least 1");
    // The leading 0 holds the place of the record length, known only after the last stroke.
    record = {0, entry, extent};
    bool has_point = false;
    int32_t last_x = 0;
    int32_t last_y = 0;
    bool more = r.bar();
    while (more) {
        bool ok = true;
        // A "|" promises another stroke, so one at the end of the line yields an empty stroke and
        // an error. A glyph without any "|" is valid and has no strokes.
        const std::vector<int32_t> stroke = r.integers_to_bar(more, ok);
        if (!ok || !check_stroke(r, stroke, extent, has_point, last_x, last_y)) return false;
        // Each stroke carries its own length too, that word included. "glyph 65 10 | 0 0 0 6 8 | 1
        // 3 4" gives 13, 65, 10, then 6, 0, 0, 0, 6, 8, then 4, 1, 3, 4.
        record.push_back(static_cast<int32_t>(stroke.size() + 1));
        record.insert(record.end(), stroke.begin(), stroke.end());
    }
    record[0] = static_cast<int32_t>(record.size());
    return true;
}

bool read_boxing(LineReader& r, std::vector<int32_t>& record) {
    int32_t entry = 0;
    int32_t level = 0;
    if (!entry_number(r, entry) || !r.integer(level, "level")) return false;
    if (level < 0 || level > 3) return r.fail("a boxing level is 0 to 3");
    // Level 0 takes no flags, and a flags word after it is an error; its record is one word
    // shorter, which readers can tell from the length.
    if (level == 0) {
        if (!r.at_end()) return false;
        record = {3, entry, 0};
        return true;
    }
    int32_t flags = 0;
    if (!r.integer(flags, "flags") || !r.at_end()) return false;
    if (flags < 0 || flags > 63) return r.fail("boxing flags are bits 0 to 5");
    record = {4, entry, level, flags};
    return true;
}

}  // namespace

DeviceTablesSource read_device_tables(std::istream& in) {
    DeviceTablesSource source;
    // No table word leads to this list, so it stays the single word 0.
    source.lists[kPixelPatterns] = {0};
    std::string text;
    int32_t line = 0;
    while (std::getline(in, text)) {
        ++line;
        const std::size_t hash = text.find('#');
        // Comments go before the line is split; a line left blank is skipped but still counted,
        // which keeps reported line numbers true.
        if (hash != std::string::npos) text.erase(hash);
        std::istringstream first(text);
        std::string table;
        if (!(first >> table)) continue;
        // Only white space can stand before the first word, so find meets that word itself and the
        // body starts right behind it.
        LineReader body(text.substr(text.find(table) + table.size()), line, source.errors);
        std::vector<int32_t> record;
        bool ok = false;
        std::size_t list = 0;
        if (table == "line_picture") {
            ok = read_line_picture(body, record), list = kLinePictures;
        } else if (table == "line_pattern") {
            ok = read_line_pattern(body, record), list = kLinePatterns;
        } else if (table == "hatch") {
            ok = read_hatch(body, record), list = kHatches;
        } else if (table == "glyph") {
            ok = read_glyph(body, record), list = kGlyphs;
        } else if (table == "boxing") {
            ok = read_boxing(body, record), list = kBoxing;
        } else {
            source.errors.push_back({line, "unknown table \"" + table + "\""});
        }
        // Records keep the order of the source; a line whose reader failed adds nothing.
        if (ok) source.lists[list].insert(source.lists[list].end(), record.begin(), record.end());
    }
    return source;
}

std::string device_tables_cpp(const DeviceTablesSource& source) {
    std::ostringstream out;
    out << "// Made by devtabc from data/graphics/device_tables.txt.\n"
           "#include <array>\n#include <cstdint>\n#include <span>\n\n"
           "#include \"graphics/kernel/driver/device_tables.h\"\n\n"
           "namespace krv {\nnamespace {\n\n"
           "constexpr std::array<int32_t, ";
    std::size_t total = 0;
    for (const auto& list : source.lists) total += list.size();
    out << total << "> kBuiltInTableWords{\n";
    for (const auto& list : source.lists) {
        out << "   ";
        for (int32_t w : list) out << " " << w << ",";
        out << "\n";
    }
    // One start per list plus the end of the last, so the 7 here and the 6 in the function below
    // both rest on there being six lists.
    out << "};\nconstexpr std::array<std::size_t, 7> kBuiltInTableStarts{";
    std::size_t at = 0;
    out << at;
    // Lists of 7, 0, 1, 5, 0 and 4 words give the starts 0, 7, 7, 8, 13, 13, 17; an empty list has
    // equal neighbours and so an empty span.
    for (const auto& list : source.lists) out << ", " << (at += list.size());
    out << "};\n\n}  // namespace\n\n"
           "std::span<const int32_t> built_in_device_table(int32_t list) {\n"
           "    if (list < 1 || list > 6) return {};\n"
           "    const std::size_t first = kBuiltInTableStarts[static_cast<std::size_t>(list - 1)];\n"
           "    const std::size_t last = kBuiltInTableStarts[static_cast<std::size_t>(list)];\n"
           "    return std::span<const int32_t>(kBuiltInTableWords).subspan(first, last - first);\n"
           "}\n\n}  // namespace krv\n";
    return out.str();
}

}  // namespace krv_tools
