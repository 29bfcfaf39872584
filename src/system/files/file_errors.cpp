// The file layer's status codes as the routine layer's file error numbers.
#include "system/files/file_errors.h"

#include <string>
#include <utility>

#include "runtime/console/console.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_tokens.h"
#include "system/text/fixed_text.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

// The common failures have numbers of their own; the rest are minus their
// status ordinal.
constexpr std::pair<std::string_view, int32_t> kFileErrorNumbers[] = {
    {"AOK", 0},   {"BFN", 6},   {"BFS", -2},  {"IFO", -3},  {"BFT", 14},  {"AMI", 4},   {"DNF", 34},
    {"FNF", 7},   {"FAE", 15},  {"FIU", 9},   {"TMF", -10}, {"MCD", 35},  {"TNV", -12}, {"NWA", -13},
    {"FWT", -14}, {"EOF", 26},  {"NRA", -16}, {"RSE", -17}, {"FNS", 9},   {"NMU", -19}, {"UNV", -20},
    {"IFL", -21}, {"BTS", -22}, {"NPC", -23}, {"BBN", -24}, {"BSE", -25}, {"FIN", -26}, {"FTL", 6},
    {"FNC", -28}, {"BDV", -29}, {"BDT", -30}, {"IPS", -31}, {"FIR", -32}, {"INQ", -33}, {"PNS", 36},
    {"FIF", -35}, {"DIF", 11},  {"QIF", -37}, {"KNI", -38}, {"FNU", -39},
};
// Lies below the lowest number in the map, -39, so it cannot be mistaken for a listed status.
constexpr int32_t kUnmappedFileError = -100;

}  // namespace

// One record serves the whole process, so a report shows the details of the latest FLERRN call,
// not necessarily those of the failure whose number it is given.
FileErrorRecord& file_error_record() {
    static FileErrorRecord record;
    return record;
}

// Only the first three characters are compared, so a status may carry further text after its code.
// FIU and FNS both give 9, so a number does not always lead back to one code.
int32_t file_error_number(std::string_view code) {
    code = code.substr(0, 3);
    for (const auto& [status, number] : kFileErrorNumbers) {
        if (status == code) return number;
    }
    return kUnmappedFileError;
}

int32_t FLERRN(std::string_view file_name, int32_t value1, int32_t value2, int32_t value3) {
    std::string_view status = file_status();
    if (trace_flag(kFilelibFlag) > 1) CONOUT(status);
    FileErrorRecord& record = file_error_record();
    // The record is overwritten whatever the status is, AOK included, so an earlier failure must
    // be reported before the next call.
    record.values = {value1, value2, value3};
    record.name_length = TXTINT(file_name.empty() ? std::string_view(" ") : file_name, record.name);
    return file_error_number(status);
}

}  // namespace krv
