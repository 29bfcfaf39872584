#pragma once
// The cut-list job after drawing production: the control file that the
// production step left, and the job that reads the cut-pipe data and the
// format and writes the macro file and the formatted report.
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "drawings/isometric/cutlist/cut_data.h"
#include "drawings/isometric/cutlist/cut_format.h"

namespace krv {

class IPP_CutList {
public:
    // Opens and reads the data file (name + ".csv") and the format file.
    IPP_CutList(std::string cutListName, std::string formatFileName, int32_t& code);

    // The macro file, the report, then the data file deleted unless kept:
    // 0, 3, 4, 10 or 11; a job whose inputs were not read answers the
    // constructor's code again and writes nothing.
    int32_t write();

    const std::string& reportFileName() const { return reportFile_; }
    const std::string& dataFileName() const { return dataFile_; }
    const std::string& macroFileName() const { return macroFile_; }
    const std::string& formatFileName() const { return formatFile_; }
    const IPP_CutData* data() const { return data_.get(); }
    const IPP_Format* format() const { return format_.get(); }

private:
    int32_t read();

    std::string reportFile_;
    std::string dataFile_;
    std::string macroFile_;
    std::string formatFile_;
    std::unique_ptr<IPP_CutData> data_;
    std::unique_ptr<IPP_Format> format_;
    int32_t readCode_ = 0;
};

std::ostream& operator<<(std::ostream& out, const IPP_CutList& job);

// Runs the job of the control file named by the unique text; the control
// file is deleted only when the cut list is off (12).
int32_t ipp_runCutList(std::string_view unique);
// 1 when MUVOWK is not set or empty, 2 when the file does not open, else 0.
int32_t ipp_openControlFile(std::unique_ptr<std::istream>& in, std::string& path, std::string_view unique);
int32_t ipp_runControl(std::istream& in);

}  // namespace krv
