/*
 * Builds column layouts and rows in memory, so that a report can be checked without any data or
 * format file. A test joins rows with data_of, passes them with a format to report, and splits the
 * resulting text with lines_of.
 */
#pragma once
// Formats and data made in code for the cut-list tests.
#include <sstream>
#include <string>
#include <vector>

#include "drawings/isometric/cutlist/cut_data.h"
#include "drawings/isometric/cutlist/cut_format.h"

namespace krv::testing {

inline IPP_Column column(std::string name, std::string heading1, std::string heading2, int32_t width, int32_t gap) {
    IPP_Column c;
    c.name = std::move(name);
    c.heading1 = std::move(heading1);
    c.heading2 = std::move(heading2);
    c.width = width;
    c.gap = gap;
    return c;
}

// Item code 10, description 10 and length 6 wide: 28 characters, a page
// header of 6 lines with the date on.
inline IPP_Format small_format() {
    IPP_Format f;
    f.title = "CUT";
    f.pageLabel = "Page";
    f.dateLabel = "Date";
    f.date = true;
    f.subtotalLabel = "Total";
    f.metricLengthUnits = "mm";
    // The widths and gaps add up to the line length: 10 + 1 + 10 + 1 + 6 + 0 = 28.
    f.columns = {column("Itemcode", "Item", "code", 10, 1), column("Description", "Desc", "text", 10, 1),
                 column("Length", "Len", "<Units>", 6, 0)};
    return f;
}

inline IPP_CutRow row(std::string item, std::string description, std::string length) {
    IPP_CutRow r;
    // Must come before the move below, which leaves item without a dependable value. Just the
    // exact text "SUB TOTAL" marks a subtotal row.
    r.subtotal = item == "SUB TOTAL";
    r.itemCode = std::move(item);
    r.description = std::move(description);
    r.length = std::move(length);
    return r;
}

inline IPP_CutData data_of(std::vector<IPP_CutRow> rows) {
    IPP_CutData d;
    d.date = "02/01/2027";
    d.rows.assign(rows.begin(), rows.end());
    return d;
}

// Blank lines inside the text are kept, but a newline at its very end adds no empty line.
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::string report(const IPP_CutData& data, const IPP_Format& format) {
    std::ostringstream out;
    data.writeReport(out, format);
    return out.str();
}

}  // namespace krv::testing
