/*
 * Turns the comma-separated cut-pipe data into header fields, pipeline names and rows, and prints
 * them back as plain text. The read loop takes the first line as the header, sorts later lines by
 * their first field, and hands ordinary rows to the row constructor, which takes the texts over. A
 * refused line empties the whole object. The code argument is written only on failure, so the
 * caller must set it to 0 first.
 */
#include "drawings/isometric/cutlist/cut_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "drawings/isometric/cutlist/cut_csv.h"

namespace krv {
namespace {

constexpr std::size_t kDataFields = 10;
constexpr std::size_t kFieldsWithTrueLength = 11;
constexpr std::size_t kPipelineNameFields = 10;

// The macro file puts each text between "|" delimiters of a command line: a
// delimiter or a line break in a text would end it there and run the rest.
bool fits_macro(const IPP_CutRow& row) {
    const std::array<const std::string*, 11> texts = {&row.itemCode, &row.description, &row.size,    &row.length,
                                                      &row.trueLength, &row.specReq,   &row.pieceNo, &row.pipeName,
                                                      &row.batchRef, &row.endPreps,    &row.spoolNo};
    return std::none_of(texts.begin(), texts.end(), [](const std::string* text) {
        return std::any_of(text->begin(), text->end(), [](char c) { return c == '|' || c == '\n' || c == '\r'; });
    });
}

}  // namespace

// Needs at least 10 fields, as at() throws below that. The flag reads the first field before
// itemCode moves it away, which holds because subtotal is declared first in the struct.
IPP_CutRow::IPP_CutRow(std::vector<std::string> fields)
    : subtotal(fields.at(0) == "SUB TOTAL"), itemCode(std::move(fields[0])), description(std::move(fields.at(1))),
      size(std::move(fields.at(2))), length(std::move(fields.at(3))) {
    std::size_t next = 4;
    // With 11 fields the true length is at index 4 and the rest shift by one, so the spool number
    // comes from index 10 instead of 9. Another count leaves the true length empty.
    if (fields.size() == kFieldsWithTrueLength) trueLength = std::move(fields[next++]);
    specReq = std::move(fields.at(next));
    pieceNo = std::move(fields.at(next + 1));
    pipeName = std::move(fields.at(next + 2));
    batchRef = std::move(fields.at(next + 3));
    endPreps = std::move(fields.at(next + 4));
    spoolNo = std::move(fields.at(next + 5));
}

void IPP_CutData::read(std::istream& in, int32_t& code) {
    std::vector<std::string> fields;
    bool header = true;
    // A last line without a line feed sets only the eof bit, so it is still handled here; the next
    // read then fails and ends the loop.
    while (ipp_readCsvLine(in, fields, true)) {
        // A blank line counts as one empty field, so it refuses the whole file.
        if (ipp_needFields(fields, kDataFields) != 0) {
            code = kIppShortLine;
            *this = IPP_CutData();
            return;
        }
        if (header) {
            projectNumber = fields[0];
            date = fields[1];
            lengthUnits = fields[2];
            sizeUnits = fields[3];
            header = false;
        } else if (fields[0] == "PIPELINE NAMES") {
            for (std::size_t k = 1; k < kPipelineNameFields; ++k) {
                if (!fields[k].empty()) pipelineNames.push_back(fields[k]);
            }
        } else {
            IPP_CutRow& row = rows.emplace_back(std::move(fields));
            // The check comes after storing because the texts now live in the row; the reset
            // discards that row too.
            if (!fits_macro(row)) {
                code = kIppShortLine;
                *this = IPP_CutData();
                return;
            }
        }
    }
}

std::ostream& operator<<(std::ostream& out, const IPP_CutRow& row) {
    if (row.subtotal) return out << "Subtotal " << row.length << " " << row.trueLength << "\n";
    return out << row.itemCode << " " << row.description << " " << row.size << "\n"
               << row.length << " " << row.trueLength << " " << row.specReq << " " << row.pieceNo << "\n"
               << row.pipeName << " " << row.batchRef << " " << row.endPreps << " " << row.spoolNo << "\n";
}

std::ostream& operator<<(std::ostream& out, const IPP_CutData& data) {
    out << data.projectNumber << " " << data.date << " " << data.lengthUnits << " " << data.sizeUnits << "\n";
    for (const std::string& name : data.pipelineNames) out << "Pipe " << name << "\n";
    for (const IPP_CutRow& row : data.rows) out << row;
    return out;
}

}  // namespace krv
