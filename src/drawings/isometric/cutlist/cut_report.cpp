// The formatted cut list: page headers, one block of lines per row, subtotal
// rows between empty lines, and wrapped item codes and descriptions carried
// into the rows that follow.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "drawings/isometric/cutlist/cut_carried.h"
#include "drawings/isometric/cutlist/cut_data.h"
#include "drawings/isometric/cutlist/cut_text_block.h"

namespace krv {
namespace {

// Pipeline names in the page header take cells of 30 characters, or 60 from a length of 30 on.
constexpr std::size_t kPipeCell = 30;
constexpr std::size_t kLongPipeCell = 60;
constexpr std::string_view kPipeIndent = "      ";

int32_t text_size(const std::string& text) {
    return static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX / 4));
}

struct ColumnPlace {
    int32_t position = 0;
    int32_t width = 0;
};

// The texts of a row that ordinary columns show, by name.
constexpr std::array<std::string_view, 9> kTextNames = {"Size",     "Length",   "TruLength", "Specreq", "Pieceno",
                                                        "Pipename", "Batchref", "Endpreps",  "Spoolno"};
// Runs parallel to kTextNames: the index found for a column's name picks the member here, so both
// lists must keep the same order and length.
constexpr std::array<std::string IPP_CutRow::*, 9> kTexts = {
    &IPP_CutRow::size,     &IPP_CutRow::length,   &IPP_CutRow::trueLength, &IPP_CutRow::specReq, &IPP_CutRow::pieceNo,
    &IPP_CutRow::pipeName, &IPP_CutRow::batchRef, &IPP_CutRow::endPreps,   &IPP_CutRow::spoolNo};

bool right_aligned(const std::string& name) { return name == "Length" || name == "TruLength" || name == "Pieceno"; }

// Works the positions out once and keeps them in the page state. The stored layout counts as
// current while the format's address and number of columns are the same, so widths, gaps and names
// must not change during a report. Widths 10 and 5 with gaps 2 and 1 give positions 0 and 12 and a
// total of 18, the last gap included.
const IPP_ColumnLayout& layout_of(const IPP_Format& format, IPP_PageState& page) {
    IPP_ColumnLayout& layout = page.layout;
    if (layout.format == &format && layout.positions.size() == format.columns.size()) return layout;
    layout = IPP_ColumnLayout();
    layout.format = &format;
    int64_t at = 0;
    for (std::size_t k = 0; k < format.columns.size(); ++k) {
        const IPP_Column& column = format.columns[k];
        layout.positions.push_back(static_cast<int32_t>(std::clamp<int64_t>(at, INT32_MIN, INT32_MAX)));
        at += int64_t{column.width} + column.gap;
        const auto index = static_cast<int32_t>(k);
        if (column.name == "Itemcode") layout.itemCode = index;
        if (column.name == "Description") layout.description = index;
        if (column.name == "Length") layout.length = index;
        if (column.name == "TruLength") layout.trueLength = index;
        const auto text = std::find(kTextNames.begin(), kTextNames.end(), column.name);
        const bool carriedColumn = column.name == "Itemcode" || column.name == "Description";
        // Minus 2 marks the two columns whose text can be carried over, which ordinary_layout
        // places by itself; minus 1 marks a name without a text; anything else is an index into
        // kTexts.
        layout.texts.push_back(carriedColumn ? -2 : text == kTextNames.end() ? -1 : static_cast<int32_t>(text - kTextNames.begin()));
        layout.rightAligned.push_back(right_aligned(column.name));
    }
    layout.total = static_cast<int32_t>(std::clamp<int64_t>(at, INT32_MIN, INT32_MAX));
    return layout;
}

// A negative index means that the format has no such column, and callers then leave its text out.
std::optional<ColumnPlace> place_of(const IPP_ColumnLayout& layout, int32_t index) {
    if (index < 0) return std::nullopt;
    const auto k = static_cast<std::size_t>(index);
    return ColumnPlace{layout.positions[k], layout.format->columns[k].width};
}

// A page of a negative length stays below zero without wrapping round.
void take_line(const IPP_Format& format, IPP_PageState& page) {
    if (format.paging && page.linesLeft > INT32_MIN) --page.linesLeft;
}

// One line of the report; under carriage control a line with text begins
// with a blank.
void put_line(std::ostream& out, std::string_view line, const IPP_Format& format, IPP_PageState& page) {
    // Under carriage control the first character of a line is a command, so without the blank the
    // first letter of the text would be taken for one.
    if (format.carriageControl && !line.empty()) out << ' ';
    out << line << '\n';
    take_line(format, page);
}

void put_trimmed(std::ostream& out, const IPP_Block& block, const IPP_Format& format, IPP_PageState& page) {
    for (const std::string& line : block) put_line(out, ipp_trimRight(line), format, page);
}

// The slice of a wrapped line under a column, added to a carried text.
void carry(std::string& carried, const std::string& line, const std::optional<ColumnPlace>& column) {
    if (!column || column->width <= 0 || column->position < 0) return;
    const auto at = static_cast<std::size_t>(column->position);
    if (line.size() <= at) return;
    carried.append(line, at, static_cast<std::size_t>(column->width));
    // The blank keeps the last word of this slice apart from the first of the next, so the joined
    // text can wrap again in a later row.
    if (carried.empty() || carried.back() != ' ') carried.push_back(' ');
}

// The ordinary columns set the height of the row, and item code and description may use only that
// many lines. With ordinary texts of one line and a description that wraps to three, the row
// prints one line and the other two are joined into the carried description, which the next row
// shows in place of its own.
IPP_Block ordinary_layout(const IPP_CutRow& row, const IPP_Format& format, const IPP_ColumnLayout& layout) {
    IPP_Block block;
    for (std::size_t k = 0; k < format.columns.size(); ++k) {
        const int32_t text = layout.texts[k];
        if (text == -2) continue;
        // A column of a name that is none of the row's texts stays empty.
        ipp_placeText(block, text < 0 ? std::string_view() : std::string_view(row.*kTexts[static_cast<std::size_t>(text)]),
                      layout.positions[k], format.columns[k].width, layout.rightAligned[k], 0);
    }
    const std::size_t n = block.size();
    IPP_Carried& carried = ipp_carried();
    const std::optional<ColumnPlace> item = place_of(layout, layout.itemCode);
    const std::optional<ColumnPlace> description = place_of(layout, layout.description);
    if (item) ipp_placeText(block, carried.itemCode.empty() ? row.itemCode : carried.itemCode, item->position,
                            item->width, false, 0);
    if (description) {
        ipp_placeText(block, carried.description.empty() ? row.description : carried.description,
                      description->position, description->width, false, 0);
    }
    // Both placements above have read the carried texts by now, and the loop below fills them
    // afresh, so the clearing must stand between the two.
    ipp_clearCarried();
    while (block.size() > n) {
        carry(carried.itemCode, block[n], item);
        carry(carried.description, block[n], description);
        block.erase(block.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return block;
}

// Returns the lines of a subtotal row, but first writes what earlier rows still carry, straight to
// the stream, so that it stands above the subtotal. These lines are counted, so the caller
// compares the subtotal's height with what is then left.
IPP_Block subtotal_layout(const IPP_CutRow& row, const IPP_Format& format, const IPP_ColumnLayout& layout,
                          std::ostream& out, IPP_PageState& page) {
    IPP_Carried& carried = ipp_carried();
    const std::optional<ColumnPlace> item = place_of(layout, layout.itemCode);
    const std::optional<ColumnPlace> description = place_of(layout, layout.description);
    if (!carried.itemCode.empty() || !carried.description.empty()) {
        IPP_Block rest;
        if (item) ipp_placeText(rest, carried.itemCode, item->position, item->width, false, 0);
        if (description) ipp_placeText(rest, carried.description, description->position, description->width, false, 0);
        ipp_clearCarried();
        put_trimmed(out, rest, format, page);
    }
    IPP_Block block;
    const int32_t n = text_size(format.subtotalLabel);
    const std::optional<ColumnPlace> length = place_of(layout, layout.length);
    if (!length || format.columns.size() < 2) {
        // Without the length's column there is no place for the subtotal.
        ipp_placeText(block, format.subtotalLabel, 0,
                      format.columns.size() >= 2 ? format.columns[1].width : n, false, 0);
        return block;
    }
    int32_t at = length->position;
    // The label is set to end seven characters before the length. With the length at 40 and a
    // label of 8 characters it starts at 25; with the length at 10 and a label of 12 there is no
    // room, so the label starts at 0 and the length moves to 19.
    if (int64_t{at} >= int64_t{n} + 7) {
        ipp_placeText(block, format.subtotalLabel, at - n - 7, format.columns[1].width, false, 0);
    } else {
        ipp_placeText(block, format.subtotalLabel, 0, format.columns[1].width, false, 0);
        at = n + 7;
    }
    ipp_placeText(block, row.length, at, length->width, true, 0);
    if (const std::optional<ColumnPlace> trueLength = place_of(layout, layout.trueLength)) {
        ipp_placeText(block, row.trueLength, trueLength->position, trueLength->width, true, 0);
    }
    return block;
}

void put_row(std::ostream& out, const IPP_Block& block, bool subtotal, const IPP_Format& format,
             IPP_PageState& page) {
    if (subtotal) out << '\n';
    put_trimmed(out, block, format, page);
    if (subtotal) out << '\n';
}

}  // namespace

// Writes the row, or holds its block in the page state when it does not fit. The forced second
// call writes the held block without a new layout, as the first layout has already used up and
// refilled the carried texts.
std::ostream& IPP_CutRow::writeReport(std::ostream& out, const IPP_Format& format, IPP_PageState& page,
                                      int32_t& linesNeeded, bool force) const {
    if (force && page.holding) {
        page.holding = false;
        put_row(out, page.held, page.heldSubtotal, format, page);
        return out;
    }
    const IPP_ColumnLayout& layout = layout_of(format, page);
    IPP_Block block = subtotal ? subtotal_layout(*this, format, layout, out, page) : ordinary_layout(*this, format, layout);
    linesNeeded = static_cast<int32_t>(block.size()) + (subtotal ? 2 : 0);
    if (!format.paging || linesNeeded <= page.linesLeft || force) {
        put_row(out, block, subtotal, format, page);
    } else {
        page.held = std::move(block);
        page.heldSubtotal = subtotal;
        page.holding = true;
    }
    return out;
}

std::string IPP_CutData::headingText(std::size_t column, int line, const IPP_Format& format) const {
    const IPP_Column& c = format.columns.at(column);
    const std::string& text = line == 1 ? c.heading1 : c.heading2;
    if (text != "<Units>") return text;
    if (c.name == "Size") return sizeUnits == "INS" ? format.imperialSizeUnits : format.metricSizeUnits;
    if (c.name == "Length" || c.name == "TruLength") {
        return lengthUnits == "INS" ? format.imperialLengthUnits : format.metricLengthUnits;
    }
    return text;
}

// The header's own lines are taken off linesLeft too, so what remains afterwards is the room for
// rows.
void IPP_CutData::writePageHeader(std::ostream& out, const IPP_Format& format, IPP_PageState& page) const {
    const IPP_ColumnLayout& columns = layout_of(format, page);
    const int32_t labels = std::max(text_size(format.pageLabel), text_size(format.dateLabel));
    const int64_t wide = std::max<int64_t>(columns.total, int64_t{labels} + text_size(format.title) + 17);
    const auto w = static_cast<int32_t>(std::min<int64_t>(wide, INT32_MAX / 2));
    // The label cell starts at left, is labels + 3 characters wide and so ends where right begins.
    // With w 100 and labels of 5, left is 78 and right 86, which leaves 14 characters for the
    // date.
    const int32_t right = w - 14;
    const int32_t left = w - 17 - labels;

    if (format.carriageControl) out << "1\n";
    if (format.paging) {
        ++page.pageNumber;
        page.linesLeft = format.pageLength;
    }
    // The untrimmed blocks keep their blanks, as the page number follows the label.
    auto put_untrimmed = [&](const IPP_Block& block, bool withNumber) {
        for (std::size_t k = 0; k < block.size(); ++k) {
            if (format.carriageControl && !block[k].empty()) out << ' ';
            out << block[k];
            if (k == 0 && withNumber) out << page.pageNumber;
            out << '\n';
            take_line(format, page);
        }
    };

    std::string title = format.title;
    if (format.projectNumber && !projectNumber.empty()) title += " " + projectNumber;
    IPP_Block block;
    const int32_t titleAt = std::max(0, std::min(left - 3 - text_size(title), 30));
    ipp_placeText(block, title, titleAt, left - 3 - titleAt, false, 0);
    if (format.paging) ipp_placeText(block, format.pageLabel, left, labels + 3, false, 0);
    put_untrimmed(block, format.paging);

    if (format.pipelineList || format.date) {
        block.clear();
        if (format.pipelineList) {
            const int32_t at = std::max(0, (left - text_size(format.pipelineListHeading) + 2) / 2);
            ipp_placeText(block, format.pipelineListHeading, at, left - 3 - at, false, 0);
        }
        if (format.date) {
            ipp_placeText(block, format.dateLabel, left, labels + 3, false, 0);
            ipp_placeText(block, date, right, text_size(date), false, 0);
        }
        put_untrimmed(block, false);
        put_line(out, "", format, page);
    }

    if (format.pipelineList) {
        std::string line(kPipeIndent);
        for (const std::string& name : pipelineNames) {
            std::string cell = name.substr(0, kLongPipeCell);
            // A name of 29 characters still leaves one blank in the short cell; one of 30 would
            // touch the next name and so takes the long cell.
            cell.resize(name.size() < kPipeCell ? kPipeCell : kLongPipeCell, ' ');
            // Tests the name without its padding, as trailing blanks are trimmed. With w 100,
            // names of 20 characters bring the line from 6 to 36, 66 and 96; the fourth would
            // reach 116, so three go out and it opens the next line.
            if (line.size() + name.size() > static_cast<std::size_t>(std::max(w, 0))) {
                if (line == kPipeIndent) {
                    put_line(out, line + name, format, page);
                } else {
                    put_line(out, ipp_trimRight(line), format, page);
                    line = std::string(kPipeIndent) + cell;
                }
            } else {
                line += cell;
            }
        }
        if (line != kPipeIndent) put_line(out, ipp_trimRight(line), format, page);
        put_line(out, "", format, page);
    }

    block.clear();
    for (std::size_t k = 0; k < format.columns.size(); ++k) {
        const IPP_Column& column = format.columns[k];
        ipp_placeText(block, headingText(k, 1, format), columns.positions[k], column.width,
                      column.name == "Length" || column.name == "TruLength", 0);
    }
    // Taken before the second headings go in, so that they all start on the same line, below the
    // tallest first heading.
    const std::size_t n = block.size();
    for (std::size_t k = 0; k < format.columns.size(); ++k) {
        const IPP_Column& column = format.columns[k];
        ipp_placeText(block, headingText(k, 2, format), columns.positions[k], column.width,
                      column.name == "Length" || column.name == "TruLength", n);
    }
    put_trimmed(out, block, format, page);
    if (!block.empty()) put_line(out, "", format, page);
}

// The carried texts live outside the rows and the page state, so they are cleared first; otherwise
// the rest of an earlier report could show in the first row.
std::ostream& IPP_CutData::writeReport(std::ostream& out, const IPP_Format& format) const {
    ipp_clearCarried();
    IPP_PageState page;
    writePageHeader(out, format, page);
    if (!out) return out;
    for (const IPP_CutRow& row : rows) {
        // Catches a page filled to its last line; when the count is below zero the row does not
        // fit and the hold below starts the new page.
        if (format.paging && page.linesLeft == 0) writePageHeader(out, format, page);
        int32_t needed = 0;
        row.writeReport(out, format, page, needed, false);
        if (page.holding) {
            // Fills the page up so that the next header starts at the top. With 2 lines left and a
            // row that needs 3, two empty lines go out, then the header, then the held row, even
            // if it is taller than a page.
            for (int32_t k = 0; k < page.linesLeft; ++k) out << '\n';
            writePageHeader(out, format, page);
            row.writeReport(out, format, page, needed, true);
        }
        if (!out) return out;
    }
    return out;
}

}  // namespace krv
