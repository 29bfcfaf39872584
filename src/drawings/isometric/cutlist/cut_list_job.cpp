/*
 * Runs a cut-list job from its control file: find the file through the work folder variable, take
 * the cut-list and format names from it, expand them, read both inputs, then write the outputs the
 * format asks for. The first failing step ends the job, and its code passes unchanged up to the
 * caller. Construction of the job does the reading and stores the code, which write() tests before
 * it touches the data or the format.
 */
#include "drawings/isometric/cutlist/cut_list_job.h"

#include <array>

#include "drawings/isometric/cutlist/cut_paths.h"
#include "drawings/isometric/iso_util/cut_list_job.h"
#include "platform/os/environment.h"
#include "platform/os/file_streams.h"
#include "platform/os/files.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Codes 5 and 6 come from the path expansion and 7 from the data and format readers, so new values
// here must avoid them.
constexpr int32_t kWorkFolderUnset = 1;
constexpr int32_t kControlFileUnread = 2;
constexpr int32_t kReportFailed = 3;
constexpr int32_t kReportUnopened = 4;
constexpr int32_t kDataFileUnopened = 8;
constexpr int32_t kFormatFileUnopened = 9;
constexpr int32_t kMacroUnopened = 10;
constexpr int32_t kMacroFailed = 11;
constexpr int32_t kCutListOff = 12;

// The control file's names are file-layer names: "/%NAME%..." is the
// variable's folder, whether its value is absolute or not.
std::string_view file_layer_name(std::string_view name) {
    // With the variable set to "data", "/%NAME%/x" has to become "data/x" and not "/data/x". A
    // slash without a "%" after it stays.
    if (name.starts_with("/%")) name.remove_prefix(1);
    return name;
}

std::string control_file_name(std::string_view folder, std::string_view unique) {
    return std::string(folder) + "/ippwk" + std::string(unique);
}

}  // namespace

IPP_CutList::IPP_CutList(std::string cutListName, std::string formatFileName, int32_t& code)
    : reportFile_(cutListName), dataFile_(cutListName + ".csv"), macroFile_(cutListName + ".mac"),
      formatFile_(std::move(formatFileName)) {
    readCode_ = read();
    code = readCode_;
}

int32_t IPP_CutList::read() {
    const std::unique_ptr<std::istream> dataIn = os::open_read_stream(dataFile_);
    if (!dataIn) return kDataFileUnopened;
    // Both files are opened before either is parsed, so an unopened format file answers 9 even
    // when the data is malformed.
    const std::unique_ptr<std::istream> formatIn = os::open_read_stream(formatFile_);
    if (!formatIn) return kFormatFileUnopened;
    int32_t code = 0;
    data_ = std::make_unique<IPP_CutData>();
    data_->read(*dataIn, code);
    if (code != 0) return code;
    format_ = std::make_unique<IPP_Format>();
    format_->read(*formatIn, code);
    return code;
}

int32_t IPP_CutList::write() {
    // Inputs that were not read whole give nothing to write: the job keeps answering why.
    if (readCode_ != 0) return readCode_;
    // A read code of 0 means that read() has created both objects, so neither pointer is null from
    // here on. The macro comes first, and an early return on failure leaves the data file in
    // place.
    if (format_->macroData) {
        const std::unique_ptr<std::ostream> out = os::open_write_stream(macroFile_, os::WriteStart::empty);
        if (!out) return kMacroUnopened;
        data_->writeMacro(*out);
        // Buffered output may fail only when it is flushed, so the stream is tested after the
        // flush.
        out->flush();
        if (!*out) return kMacroFailed;
    }
    if (format_->formattedReport) {
        // The report is opened for appending, unlike the macro file, so a second run adds to the
        // earlier report.
        const std::unique_ptr<std::ostream> out = os::open_write_stream(reportFile_, os::WriteStart::append);
        if (!out) return kReportUnopened;
        data_->writeReport(*out, *format_);
        out->flush();
        if (!*out) return kReportFailed;
    }
    // The file deleted is the one this job read, by the name it opened.
    if (!format_->keepDataFile) os::delete_file(dataFile_);
    return 0;
}

std::ostream& operator<<(std::ostream& out, const IPP_CutList& job) {
    out << "Cut pipe file " << job.reportFileName() << "\n"
        << "csv file " << job.dataFileName() << "\n"
        << "Macro file " << job.macroFileName() << "\n"
        << "Format file " << job.formatFileName() << "\n";
    // After a failed read either object may be absent.
    if (job.format()) out << *job.format();
    if (job.data()) out << *job.data();
    return out;
}

int32_t ipp_openControlFile(std::unique_ptr<std::istream>& in, std::string& path, std::string_view unique) {
    const std::optional<std::string> folder = os::get_environment("MUVOWK");
    if (!folder || folder->empty()) return kWorkFolderUnset;
    // The path is set before the open, as the caller needs it to delete the file later.
    path = control_file_name(*folder, unique);
    in = os::open_read_stream(path);
    return in ? 0 : kControlFileUnread;
}

int32_t ipp_runControl(std::istream& in) {
    std::array<std::string, 3> lines;
    for (std::string& line : lines) {
        if (!std::getline(in, line)) line.clear();
        // The production step writes the control file as the file layer's text, lines ended by CR LF.
        if (line.ends_with('\r')) line.pop_back();
    }
    int32_t code = 0;
    const std::string cutListName = ipp_expandPath(file_layer_name(lines[1]), code);
    if (code != 0) return code;
    const std::string formatName = ipp_expandPath(file_layer_name(lines[2]), code);
    if (code != 0) return code;
    // This test follows both expansions, so an "OFF" job whose format line names an unset variable
    // answers 6, not 12.
    if (lines[1] == "OFF") return kCutListOff;
    IPP_CutList job(cutListName, formatName, code);
    if (code != 0) return code;
    return job.write();
}

int32_t ipp_runCutList(std::string_view unique) {
    std::unique_ptr<std::istream> in;
    std::string path;
    const int32_t opened = ipp_openControlFile(in, path, unique);
    if (opened != 0) return opened;
    const int32_t code = ipp_runControl(*in);
    if (code == kCutListOff) {
        // Closes the control file first, since some systems refuse to delete an open file.
        in.reset();
        os::delete_file(path);
    }
    return code;
}

int32_t IPPRPT(std::string_view unique) {
    const RoutineTrace<kIsometricExtractionFlag> trace("ippcut/IPPRPT");
    return ipp_runCutList(unique);
}

}  // namespace krv
