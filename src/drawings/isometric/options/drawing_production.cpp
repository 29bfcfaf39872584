// Drawing production: the drawing module run on the transfer file without a
// shell, its arguments split from the command of the system database, then
// the pipe cut list and the module's return file.
#include <algorithm>
#include <array>
#include <string>

#include "drawings/isometric/extraction/drawing_module.h"
#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/extraction/message_file.h"
#include "drawings/isometric/extraction/return_file.h"
#include "drawings/isometric/iso_util/cut_list_job.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/iso_util/iso_texts.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "platform/os/process.h"
#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "system/process/system_queries.h"

namespace krv {
namespace {

constexpr int32_t kDrawingModuleFailed = 156;
constexpr int32_t kCutListNotRun = 12;
constexpr int32_t kCutListWarning = 4;
constexpr int32_t kCutListWorkFile = 2;
constexpr std::size_t kFailureChars = 80;
constexpr std::size_t kUniqueChars = 20;
constexpr std::size_t kTransferNameChars = 120;

// The cast matters where char is signed: without it, bytes of 128 and above would be negative,
// count as less than 32 and be refused.
bool has_control_character(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < 32 || code == 127;
    });
}

// The drawing module's run: false when it could not be started or did not
// end with status 0.
bool run_drawing_module(const std::vector<std::string>& arguments) {
    // An empty list is how drawing_module_arguments refuses a command, so it counts as a failed
    // run and nothing is started.
    if (arguments.empty()) return false;
    const int pid = os::spawn(arguments);
    if (pid < 0) return false;
    // Waits for the process to end before the caller goes on to the cut list; an end other than a
    // normal exit with code 0 is a failure.
    const os::WaitResult result = os::wait_process(pid);
    return result.outcome == os::WaitOutcome::exited && result.exit_code == 0;
}

// Statuses 0 and 12 are silent and 4 gives message 741 through MSGERR; the rest go to ERRFTL.
void report_cut_list(int32_t status, std::string_view unique) {
    if (status == 0 || status == kCutListNotRun) return;
    if (status == kCutListWarning) {
        MSGERR(741);
        return;
    }
    if (status == kCutListWorkFile) MRSNCH(1, "/%MUVOWK%/ippwk" + std::string(unique), -1);
    // Statuses 1 to 3 give 738 to 740 and 5 to 11 give 742 to 748, so 7 becomes 744; any other
    // value gives 749.
    const int32_t number = status == 1 ? 738 : status == 2 ? 739 : status == 3 ? 740 : status >= 5 && status <= 11 ? 737 + status : 749;
    ERRFTL(number);
}

}  // namespace

std::vector<std::string> drawing_module_arguments(std::string_view command, std::string_view transfer_file) {
    // Control characters in either text yield an empty list, which the caller treats as a failed
    // run.
    if (has_control_character(command) || has_control_character(transfer_file)) return {};
    std::vector<std::string> arguments = os::split_arguments(command);
    if (arguments.empty()) return {};
    // The file name is added after the command has been split, so a blank in it cannot break it
    // into two arguments.
    arguments.emplace_back(transfer_file);
    arguments.emplace_back("MUVO");
    return arguments;
}

// Closes the message file for the length of the run when logging is on, runs the module and then
// the cut list, and reopens the file before reporting. The outcomes are held in local variables
// until then, so that the reports come after the reopening.
void TALVGO() {
    int32_t level = 0;
    GTLMES(level);
    const bool logging = (level & 1) != 0;
    int32_t status = 0;
    if (logging) MESCLS(status);

    std::array<char, kDrawingCommandLength> command{};
    int32_t length = 0;
    int32_t found = 1;
    TQVMOD(command, length, found);
    const std::string transfer = trimmed_text(iso_shared().transferFileName.text().substr(0, kTransferNameChars));

    bool failed = false;
    bool cut_list_ran = false;
    int32_t cut_status = 0;
    std::string unique;
    if (found == 0) {
        CONECH();
        // The length comes from the call, so it is held within the buffer before a view is made of
        // it.
        const auto used = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kDrawingCommandLength));
        failed = !run_drawing_module(drawing_module_arguments(std::string_view(command.data(), used), transfer));
        if (failed) {
            std::array<char, kFailureChars> text{};
            int32_t n = 0;
            // The failure text goes to the console at once, while the message file is still
            // closed; ERRFTL reports the same number further down.
            MRMESL(kIsoMessageModule, kDrawingModuleFailed, text, n);
            CONOUT(std::string_view(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(n, 0, kFailureChars))));
        } else {
            std::string raw(kUniqueChars, ' ');
            SYUNQT(raw);
            unique = trimmed_text(raw);
            // The cut list runs only after a successful drawing run, and its unique name is kept
            // because the report for status 2 needs it.
            cut_status = IPPRPT(unique);
            cut_list_ran = true;
        }
    }
    if (logging) {
        const IsoName& name = ISOOPT().messageFileName;
        std::array<int32_t, IsoName::capacity() + 1> counted{};
        text_to_counted(name.text(), counted);
        // Opened for appending, so the messages written before the run are kept.
        MESOPN(counted, kMessageFileAppend, status);
    }
    if (failed) {
        delete_cut_list_handover();
        ERRFTL(kDrawingModuleFailed);
    } else if (cut_list_ran) {
        report_cut_list(cut_status, unique);
    }
    // The return file tells only how the drawing run ended: a cut list error still gives 0, and
    // without a command nothing is written.
    if (found == 0) PRRTFN(failed ? -1 : 0);
}

}  // namespace krv
