#pragma once
// The cut-pipe data file that the drawing program leaves: its header, the
// pipeline names and the rows in file order, with their report and macro
// writers.
#include <cstddef>
#include <deque>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "drawings/isometric/cutlist/cut_format.h"

namespace krv {

// Where the columns of a format lie, worked out once for a whole report.
struct IPP_ColumnLayout {
    const IPP_Format* format = nullptr;
    std::vector<int32_t> positions;
    int32_t total = 0;
    // The last column of each of these names, or -1.
    int32_t itemCode = -1;
    int32_t description = -1;
    int32_t length = -1;
    int32_t trueLength = -1;
    // For each column the row text it shows (an index into the row's texts,
    // -1 for none, -2 for the item code or the description), and whether it
    // is right-aligned.
    std::vector<int32_t> texts;
    std::vector<bool> rightAligned;
};

// The page being written while the report runs. A row that did not fit its
// page keeps its laid-out lines here until the next page takes them.
struct IPP_PageState {
    IPP_ColumnLayout layout;
    int32_t linesLeft = 0;
    int32_t pageNumber = 0;
    std::vector<std::string> held;
    bool heldSubtotal = false;
    bool holding = false;
};

struct IPP_CutRow {
    bool subtotal = false;
    std::string itemCode;
    std::string description;
    std::string size;
    std::string length;
    std::string trueLength;
    std::string specReq;
    std::string pieceNo;
    std::string pipeName;
    std::string batchRef;
    std::string endPreps;
    std::string spoolNo;

    IPP_CutRow() = default;
    // From a list of 10 or more fields, taking the texts over.
    explicit IPP_CutRow(std::vector<std::string> fields);

    // Lays the row out and writes it when it fits; a row that does not fit is
    // held in the page state, and a forced call writes the held lines.
    std::ostream& writeReport(std::ostream& out, const IPP_Format& format, IPP_PageState& page, int32_t& linesNeeded,
                              bool force) const;
    std::ostream& writeMacro(std::ostream& out) const;
};

struct IPP_CutData {
    std::string projectNumber;
    std::string date;
    std::string lengthUnits;
    std::string sizeUnits;
    std::vector<std::string> pipelineNames;
    // A deque: a data file of many rows grows without moving the rows read.
    std::deque<IPP_CutRow> rows;

    // Sets code to 7 and keeps nothing at the first line with fewer than 10
    // fields, or at a row whose texts could not be written into the macro.
    void read(std::istream& in, int32_t& code);

    std::ostream& writeReport(std::ostream& out, const IPP_Format& format) const;
    void writePageHeader(std::ostream& out, const IPP_Format& format, IPP_PageState& page) const;
    // Heading line 1 or 2 of a column, "<Units>" replaced by the units text.
    std::string headingText(std::size_t column, int line, const IPP_Format& format) const;
    std::ostream& writeMacro(std::ostream& out) const;
};

std::ostream& operator<<(std::ostream& out, const IPP_CutRow& row);
std::ostream& operator<<(std::ostream& out, const IPP_CutData& data);

}  // namespace krv
