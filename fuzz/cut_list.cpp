// A cut-pipe data file and a cut-list format file (split at the first zero
// byte) through their readers, then the report and the macro written into
// memory: a short line must give code 7 and nothing else, and the macro may
// hold no value that ends its line early.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "drawings/isometric/cutlist/cut_csv.h"
#include "drawings/isometric/cutlist/cut_data.h"
#include "drawings/isometric/cutlist/cut_format.h"
#include "fuzz/fuzz_input.h"

using krv::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    std::istringstream dataIn{std::string(input.text_until('\0'))};
    std::istringstream formatIn{std::string(input.rest())};
    int32_t code = 0;
    krv::IPP_CutData cut;
    cut.read(dataIn, code);
    require(code == 0 || code == krv::kIppShortLine, "the data reader answers 0 or 7");
    if (code != 0) {
        require(cut.rows.empty() && cut.pipelineNames.empty(), "a refused data file keeps nothing");
        return 0;
    }
    krv::IPP_Format format;
    format.read(formatIn, code);
    require(code == 0 || code == krv::kIppShortLine, "the format reader answers 0 or 7");
    std::ostringstream report;
    cut.writeReport(report, format);
    require(static_cast<bool>(report), "the report is written");
    std::ostringstream macro;
    cut.writeMacro(macro);
    // Every line is a delete or an append whose value ends at the line's last "|".
    std::istringstream lines(macro.str());
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        const bool append = line.find(" append |") != std::string::npos;
        require(line.ends_with(" delete") ||
                    (append && line.back() == '|' && std::count(line.begin(), line.end(), '|') == 2),
                "a macro line holds one value between two delimiters");
    }
    require(count == 11 + 11 * cut.rows.size(), "eleven lines a row after the eleven deletes");
    return 0;
}
