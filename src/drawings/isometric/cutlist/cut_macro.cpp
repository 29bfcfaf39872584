// The macro file: macro-language lines that rebuild eleven global arrays from
// the rows of the cut-pipe data.
#include <array>
#include <string_view>

#include "drawings/isometric/cutlist/cut_carried.h"
#include "drawings/isometric/cutlist/cut_data.h"

namespace krv {
namespace {

constexpr std::array<std::string_view, 11> kArrays = {
    "ippItemcodes", "ippDescriptions", "ippSizes",     "ippLengths",  "ippTruLengths", "ippSpecReqs",
    "ippPieceNos",  "ippPipeNames",    "ippBatchRefs", "ippEndPreps", "ippSpoolNos"};

void append_line(std::ostream& out, std::string_view array, std::string_view value) {
    if (out.good()) out << "var !!" << array << " append |" << value << "|\n";
}

}  // namespace

std::ostream& IPP_CutRow::writeMacro(std::ostream& out) const {
    // A row with neither an item code nor a description goes on with the item before it.
    IPP_Carried& carried = ipp_carried();
    if (!itemCode.empty() || !description.empty()) {
        carried.itemCode = itemCode;
        carried.description = description;
    }
    const std::array<std::string_view, 11> values = {carried.itemCode, carried.description, size, length, trueLength,
                                                     specReq, pieceNo, pipeName, batchRef, endPreps, spoolNo};
    for (std::size_t k = 0; k < kArrays.size(); ++k) append_line(out, kArrays[k], values[k]);
    return out;
}

std::ostream& IPP_CutData::writeMacro(std::ostream& out) const {
    ipp_clearCarried();
    for (const std::string_view array : kArrays) {
        if (out.good()) out << "var !!" << array << " delete\n";
    }
    for (const IPP_CutRow& row : rows) row.writeMacro(out);
    return out;
}

}  // namespace krv
