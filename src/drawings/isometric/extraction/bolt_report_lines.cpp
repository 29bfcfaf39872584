/*
 * Turns the bolt summary and its kept texts, both plain lists of integers, into the text rows of
 * the report. The summary entries are first merged into one line per bolt kind, with code and
 * description fetched through the caller's look-up, which can rest on the tagged-record reader
 * here. Each merged line is then set out in rows whose columns match the headings for the same
 * layout. No state is held between calls: options and heading texts arrive in the layout, and
 * paging is left to the caller.
 */
#include "drawings/isometric/extraction/bolt_report_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/catalogue/unit_settings.h"

namespace krv {
namespace {

constexpr std::size_t kFirstRowWidth = 40;
// Three less than the first row, because bolt_report_rows indents the continuation rows by three
// blanks; both kinds end in the same column.
constexpr std::size_t kContinuationWidth = 37;
// Columns count from 1. The wide layout begins with the description column, which the narrow one
// lacks, so the same value stands one place earlier in kNarrowStops.
constexpr std::array<std::size_t, 6> kWideStops{2, 44, 57, 70, 100, 108};
constexpr std::array<std::size_t, 5> kNarrowStops{4, 17, 30, 60, 68};

// Text placed at a column (from 1), the line widened with blanks.
void place(std::string& line, std::size_t column, const std::string& text) {
    const std::size_t at = column > 0 ? column - 1 : 0;
    if (line.size() < at) line.resize(at, ' ');
    // Overwrites what is already there and lets the text run past the end of the line. On a line
    // "ab", "xy" at column 5 first pads to four characters and gives "ab  xy". A text longer than
    // its column is cut by the next one placed, so columns are placed from left to right.
    line.replace(at, std::min(text.size(), line.size() - at), text);
}

std::string trimmed(std::string text) {
    // With nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Feet and inches to a sixteenth of an inch, as the unit settings write them.
std::string feet_and_inches(double millimetres, bool drop_feet) {
    std::array<int32_t, 32> words{};
    int32_t count = 0;
    MMTOFI(static_cast<float>(millimetres), 16, drop_feet, words, count);
    std::string text;
    // The words are character codes, one to a word; the clamp keeps the loop inside the array
    // whatever count comes back.
    for (int32_t i = 0; i < std::clamp(count, 0, static_cast<int32_t>(words.size())); ++i) {
        text += static_cast<char>(words[static_cast<std::size_t>(i)]);
    }
    return text;
}

// A bolt dimension under a foot loses its "0'" and then its "0." too: 5/8 for
// 0'0.5/8; a bare 0 stays.
std::string bolt_size_text(double millimetres) {
    std::string text = feet_and_inches(millimetres, true);
    if (text.size() > 1 && text.starts_with("0.")) text.erase(0, 2);
    return text;
}

std::string diameter_text(int32_t diameter, int32_t units) {
    if (units == 2) return std::to_string(diameter);
    // Sixteenths of an inch to millimetres: 10 becomes 15.875, which is written as 5/8.
    return bolt_size_text(diameter * 25.4 / 16.0);
}

// Differs from the diameter on purpose of the units: under units 0 a diameter is in sixteenths but
// a length is in whole millimetres, so only units 1 converts here.
std::string report_length_text(int32_t length, int32_t units) {
    if (units == 1) return bolt_size_text(length * 25.4 / 16.0);
    return std::to_string(length);
}

}  // namespace

// Steps through the tagged records and returns the texts of the first one for this pipe and item.
// When the list breaks off or holds an unknown tag, consistent becomes false and the result tells
// whether the record had been met by then. The consistent pointer may be null.
bool bolt_texts_of(std::span<const int32_t> words, int32_t pipe, int32_t item, std::string& code,
                   std::string& description, bool* consistent) {
    if (consistent != nullptr) *consistent = true;
    const auto broken = [&](bool found_so_far) {
        if (consistent != nullptr) *consistent = false;
        return found_so_far;
    };
    code.clear();
    description.clear();
    bool found = false;
    bool matching = false;
    std::size_t at = 0;
    auto text_at = [&](std::size_t start, std::size_t count) {
        std::string text;
        for (std::size_t k = 0; k < count; ++k) text.push_back(static_cast<char>(words[start + k]));
        return text;
    };
    while (at < words.size()) {
        const int32_t tag = words[at];
        if (tag == 1) {
            if (at + 2 >= words.size()) return broken(found);
            // The head of the next record closes the one that matched, so a later duplicate of the
            // same pipe and item is not read.
            if (found) return true;
            matching = words[at + 1] == pipe && words[at + 2] == item;
            found = matching;
            at += 3;
        } else if (tag == 2 || tag == 3) {
            if (at + 1 >= words.size()) return broken(found);
            const int32_t count = words[at + 1];
            // The subtraction cannot wrap, since the test above ensures that at + 2 is within the
            // size. A negative length, or one reaching past the end, stops the reading before
            // text_at could index outside the words.
            if (count < 0 || static_cast<std::size_t>(count) > words.size() - at - 2) return broken(found);
            if (matching) {
                std::string text = text_at(at + 2, static_cast<std::size_t>(count));
                if (tag == 2) {
                    code = text;
                } else {
                    description = text.substr(0, kBoltTextCapacity);
                }
            }
            // Texts of other records are stepped over by their length, so character codes of 1, 2
            // or 3 inside a text are not taken for tags.
            at += 2 + static_cast<std::size_t>(count);
        } else {
            return broken(found);
        }
    }
    return found;
}

std::vector<BoltReportLine> merge_bolt_summary(std::span<const int32_t> summary, bool positions,
                                               const BoltTextLookup& texts) {
    std::vector<BoltReportLine> lines;
    // Words after the last whole entry are left out. Of an entry, words 0 and 2 are the pipe and
    // item for the texts, 1 the diameter, 4 the quantity, 6 the length, 7 the fabrication mark and
    // 8 to 10 the position.
    for (std::size_t k = 0; k + kBoltSummaryWords <= summary.size(); k += kBoltSummaryWords) {
        const std::span<const int32_t> entry = summary.subspan(k, kBoltSummaryWords);
        BoltReportLine line;
        line.diameter = entry[1];
        line.length = entry[6];
        if (positions) line.position = {entry[8], entry[9], entry[10]};
        texts(entry[0], entry[2], line.code, line.description);
        const int32_t quantity = entry[4];
        const bool fabrication = entry[7] == 1;
        // The description is not compared, so the first one met stands for the kind. Two entries
        // alike in diameter, length and code, 4 for fabrication and 8 for erection, give one line
        // with 4 and 8. With positions on, bolts at different places stay apart.
        auto same = std::find_if(lines.begin(), lines.end(), [&](const BoltReportLine& held) {
            return held.diameter == line.diameter && held.length == line.length && held.code == line.code &&
                   (!positions || held.position == line.position);
        });
        if (same == lines.end()) {
            lines.push_back(line);
            // The iterator is taken again because push_back may move the lines.
            same = lines.end() - 1;
        }
        (fabrication ? same->fabrication : same->erection) += quantity;
    }
    return lines;
}

std::vector<std::string> bolt_description_rows(std::string description) {
    description = description.substr(0, std::min(description.size(), kBoltTextCapacity));
    description = trimmed(description);
    // One closing @ is dropped, together with the blanks on either side of it.
    if (!description.empty() && description.back() == '@') {
        description.pop_back();
        description = trimmed(description);
    }
    std::vector<std::string> rows;
    // A view into description, which must therefore stay unchanged while the rows are cut.
    std::string_view rest = description;
    std::size_t width = kFirstRowWidth;
    while (!rest.empty()) {
        if (rest.size() <= width) {
            rows.emplace_back(rest);
            break;
        }
        std::size_t cut = width;
        std::size_t skip = 0;
        // A blank just behind the width lets the row be full. Otherwise the cut falls at the last
        // blank inside it: with that blank at index 35 the first row has 35 characters and the
        // next begins at 36. A word with no blank before it is split at the width.
        if (rest[width] == ' ') {
            skip = 1;
        } else if (const std::size_t blank = rest.substr(0, width).find_last_of(' '); blank != std::string_view::npos) {
            cut = blank;
            skip = 1;
        }
        rows.emplace_back(rest.substr(0, cut));
        rest.remove_prefix(std::min(rest.size(), cut + skip));
        width = kContinuationWidth;
    }
    return rows;
}

// The unit under each heading follows the same tests as diameter_text and report_length_text, so
// units 0 shows an imperial diameter beside a metric length. Negative numbers ask for the
// underlines of the third row.
std::vector<std::string> bolt_column_headings(const BoltReportLayout& layout) {
    const auto text = [&](int32_t number) { return layout.headingText ? layout.headingText(number) : std::string(); };
    std::array<std::string, 3> rows;
    const std::string metric = "(" + text(331) + ")";
    const std::string imperial = "(" + text(330) + ")";
    if (layout.narrow) {
        place(rows[0], kNarrowStops[0], text(304));
        place(rows[0], kNarrowStops[1], text(325));
        place(rows[0], kNarrowStops[3], text(306));
        place(rows[0], kNarrowStops[4], text(306));
        place(rows[1], kNarrowStops[0], layout.units == 2 ? metric : imperial);
        place(rows[1], kNarrowStops[1], layout.units == 1 ? imperial : metric);
        place(rows[1], kNarrowStops[2], text(305));
        place(rows[1], kNarrowStops[3], text(351));
        place(rows[1], kNarrowStops[4], text(352));
        place(rows[2], kNarrowStops[0], text(-304));
        place(rows[2], kNarrowStops[1], text(-325));
        place(rows[2], kNarrowStops[2], text(-305));
        place(rows[2], kNarrowStops[3], text(-351));
        place(rows[2], kNarrowStops[4], text(-352));
    } else {
        place(rows[0], kWideStops[1], text(304));
        place(rows[0], kWideStops[2], text(325));
        place(rows[0], kWideStops[4], text(306));
        place(rows[0], kWideStops[5], text(306));
        place(rows[1], kWideStops[0], std::string(8, ' ') + text(353));
        place(rows[1], kWideStops[1], layout.units == 2 ? metric : imperial);
        place(rows[1], kWideStops[2], layout.units == 1 ? imperial : metric);
        place(rows[1], kWideStops[3], text(305));
        place(rows[1], kWideStops[4], text(351));
        place(rows[1], kWideStops[5], text(352));
        place(rows[2], kWideStops[0], std::string(8, ' ') + text(-353));
        place(rows[2], kWideStops[1], text(-304));
        place(rows[2], kWideStops[2], text(-325));
        place(rows[2], kWideStops[3], text(-305));
        place(rows[2], kWideStops[4], text(-351));
        place(rows[2], kWideStops[5], text(-352));
    }
    // The empty fourth row sets the headings off from the bolts and counts as a line of the page.
    return {rows[0], rows[1], rows[2], std::string()};
}

std::vector<std::string> bolt_report_rows(const BoltReportLine& line, const BoltReportLayout& layout) {
    const auto text = [&](int32_t number) { return layout.headingText ? layout.headingText(number) : std::string(); };
    std::vector<std::string> rows(1);
    const std::vector<std::string> pieces =
        layout.narrow ? std::vector<std::string>{} : bolt_description_rows(line.description);
    // Counts places as in the wide layout, where 0 is the description; the narrow stops are read
    // one lower, so k must be at least 1.
    const auto stop = [&](std::size_t k) { return layout.narrow ? kNarrowStops[k - 1] : kWideStops[k]; };
    if (!pieces.empty()) place(rows[0], kWideStops[0], pieces[0]);
    place(rows[0], stop(1), diameter_text(line.diameter, layout.units));
    place(rows[0], stop(2), report_length_text(line.length, layout.units));
    place(rows[0], stop(3), line.code);
    place(rows[0], stop(4), std::to_string(line.fabrication));
    place(rows[0], stop(5), std::to_string(line.erection));
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        std::string row;
        place(row, kWideStops[0], "   " + pieces[k]);
        rows.push_back(row);
    }
    if (layout.positions) {
        std::string row = "  ";
        constexpr std::array<std::array<int32_t, 2>, 3> headings{{{201, 203}, {202, 204}, {205, 206}}};
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const int32_t value = line.position[axis];
            // The sign is shown by the choice of text and the number is written without it: -1200
            // on the second axis takes text 204 and 1200. Zero counts as positive.
            row += " " + text(value >= 0 ? headings[axis][0] : headings[axis][1]);
            row += layout.feetAndInches ? feet_and_inches(std::abs(value), false) : std::to_string(std::abs(value));
        }
        rows.push_back(row);
    }
    for (std::string& row : rows) row = trimmed(row);
    return rows;
}

}  // namespace krv
