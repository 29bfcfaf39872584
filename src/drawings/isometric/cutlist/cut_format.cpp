/*
 * Reads the report settings by looking up the first field of a line in a table of keys, whose
 * entry gives the least number of fields and a function that stores them. The field count is
 * checked before that function runs, so the functions index the list without checks of their own.
 * Settings stored before a refused line stay in the object, so the code has to be tested before
 * the format is used. The stream operators print the settings as plain text.
 */
#include "drawings/isometric/cutlist/cut_format.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <limits>
#include <string_view>

#include "drawings/isometric/cutlist/cut_csv.h"

namespace krv {
namespace {

// The match is exact: "ON", "yes" or an empty field count as off.
bool on(const std::string& field) { return field == "on"; }

// Leading blanks and one sign, then digits up to the first other character;
// no digits read as 0, and a value beyond 32 bits stops at the limit.
int32_t decimal(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    int64_t value = 0;
    // The limit is 2147483648, the magnitude of the lowest 32-bit value. Clamping after each digit
    // keeps value * 10 far inside 64 bits however long the number is. "-9999999999" gives
    // -2147483648, "9999999999" gives 2147483647, and " +12mm" gives 12.
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = std::min(limit, value * 10 + (text[at] - '0'));
    }
    if (negative) return static_cast<int32_t>(-value);
    return static_cast<int32_t>(std::min(value, limit - 1));
}

struct Key {
    std::string_view name;
    // Counts the key itself, so it must be greater than the highest index that apply reads.
    std::size_t fields;
    void (*apply)(IPP_Format&, const std::vector<std::string>&);
};

// A repeated key overwrites the earlier setting, except "Column", which adds one more column, so
// the columns keep their file order. KeepCSVFile starts out as true, so only a line with another
// value than "on" turns it off.
const Key kKeys[] = {
    {"KeepCSVFile", 2, [](IPP_Format& f, const auto& v) { f.keepDataFile = on(v[1]); }},
    {"CreateFormattedReport", 2, [](IPP_Format& f, const auto& v) { f.formattedReport = on(v[1]); }},
    {"CreateZudorerData", 2, [](IPP_Format& f, const auto& v) { f.macroData = on(v[1]); }},
    {"FCC", 2, [](IPP_Format& f, const auto& v) { f.carriageControl = on(v[1]); }},
    {"Paging", 4,
     [](IPP_Format& f, const auto& v) {
         f.paging = on(v[1]);
         f.pageLength = decimal(v[2]);
         f.pageLabel = v[3];
     }},
    {"Date", 3,
     [](IPP_Format& f, const auto& v) {
         f.date = on(v[1]);
         f.dateLabel = v[2];
     }},
    {"Header", 2, [](IPP_Format& f, const auto& v) { f.title = v[1]; }},
    {"ProjectNumber", 2, [](IPP_Format& f, const auto& v) { f.projectNumber = on(v[1]); }},
    {"Pipelist", 3,
     [](IPP_Format& f, const auto& v) {
         f.pipelineList = on(v[1]);
         f.pipelineListHeading = v[2];
     }},
    {"Metric", 5,
     [](IPP_Format& f, const auto& v) {
         f.metricLengthUnits = v[2];
         f.metricSizeUnits = v[4];
     }},
    {"Imperial", 5,
     [](IPP_Format& f, const auto& v) {
         f.imperialLengthUnits = v[2];
         f.imperialSizeUnits = v[4];
     }},
    {"Subtotal", 2, [](IPP_Format& f, const auto& v) { f.subtotalLabel = v[1]; }},
    {"Column", 10, [](IPP_Format& f, const auto& v) { f.columns.emplace_back(v); }},
};

}  // namespace

// The values sit at the odd indexes 1, 3, 5, 7 and 9; the fields between them are passed over.
// at() throws on a shorter list, which the count of 10 in the key table rules out for lines read
// from a file.
IPP_Column::IPP_Column(const std::vector<std::string>& fields)
    : name(fields.at(1)), heading1(fields.at(3)), heading2(fields.at(5)), width(decimal(fields.at(7))),
      gap(decimal(fields.at(9))) {}

void IPP_Format::read(std::istream& in, int32_t& code) {
    std::vector<std::string> fields;
    while (ipp_readCsvLine(in, fields, true)) {
        // A line too long to read has no key to go by.
        if (fields.empty()) {
            code = kIppShortLine;
            return;
        }
        for (const Key& key : kKeys) {
            // A line whose first field is no known key, a blank line included, falls through the
            // table and is ignored.
            if (fields[0] != key.name) continue;
            if (ipp_needFields(fields, key.fields) != 0) {
                code = kIppShortLine;
                return;
            }
            key.apply(*this, fields);
            break;
        }
    }
}

std::ostream& operator<<(std::ostream& out, const IPP_Column& column) {
    return out << column.name << "  " << column.heading1 << " / " << column.heading2 << "  " << column.width << "  "
               << column.gap;
}

std::ostream& operator<<(std::ostream& out, const IPP_Format& f) {
    out << (f.keepDataFile ? "Keep csv file " : "Remove csv file ")
        << (f.formattedReport ? "Create formatted report " : "No formatted report ")
        << (f.macroData ? "Create zudorer macro" : "No zudorer macro") << "\n"
        << (f.carriageControl ? "FCCs on " : "FCCs off ") << (f.paging ? "Paging on " : "Paging off ") << "length "
        << f.pageLength << " text " << f.pageLabel << (f.date ? " Date on " : " Date off ") << f.dateLabel
        << (f.projectNumber ? " ProjNum on " : " ProjNum off ") << f.title << "\n"
        << (f.pipelineList ? "PipeList on " : "PipeList off ") << f.pipelineListHeading << "\n"
        << "Metric: " << f.metricLengthUnits << " " << f.metricSizeUnits << " Imperial: " << f.imperialLengthUnits
        << " " << f.imperialSizeUnits << " Subtotal: " << f.subtotalLabel << "\n";
    for (const IPP_Column& column : f.columns) out << column << "\n";
    return out;
}

}  // namespace krv
