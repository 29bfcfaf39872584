// The plain entries of the host interface (C linkage): the terminal start,
// the project, user and MDB commands, commands with their output, tracing,
// the log file and the fatal exit.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "checks/clash/clash_start.h"
#include "language/macro/command_engine.h"
#include "module/host_entry_text.h"
#include "module/krv_host.h"
#include "module/krvmain/module_registration.h"
#include "module/program_arguments.h"
#include "module/startup_error.h"
#include "platform/os/process.h"
#include "platform/os/standard_handles.h"
#include "runtime/console/console.h"
#include "runtime/console/project_variables.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "runtime/trace/value_tracers.h"
#include "support/narrow.h"
#include "system/files/configuration.h"
#include "system/process/error_exit.h"
#include "system/process/log_file.h"

namespace {

constexpr int kRefused = 1;

std::string_view text_of(const char* text) { return text == nullptr ? std::string_view() : std::string_view(text); }

int run_command(std::string_view line) { return krv::ZEKDO1(line, krv::narrow<int32_t>(line.size())); }

// One command line made of the prefix and the host's text; a refused text
// runs nothing. Every failure is shown with the entry's message.
int run_host_command(std::string_view prefix, const char* text, std::string_view failure) {
    const std::optional<std::string> line =
        text == nullptr ? std::nullopt : krv::host_command_line(prefix, text_of(text));
    const int result = line ? run_command(*line) : kRefused;
    if (result != 0) krv::CONMSG(failure);
    return result;
}

bool trace_flag_set(int flag) {
    return krv::is_trace_flag_number(flag) && krv::trace_flags().value[static_cast<std::size_t>(flag - 1)] != 0;
}

}  // namespace

extern "C" {

int korvalStart(void) {
    krv::set_program_argument("krv.dll", 0, 2);
    krv::set_program_argument("TTY", 1, 2);
    krv::PRJENV();
    krv::MNINIT();
    // The whole first start in terminal mode: without the registration no
    // syntax entry, stream or current module would exist for the start-up.
    krv::StatusPair status;
    krv::KRVINI(0, 0, 0, {}, 0, status);
    return krv::keep_startup_error(status) ? kRefused : 0;
}

int openMUVOProject(const char* project) {
    return run_host_command("PROJECT ", project, "Unable to set project");
}

int setMUVOUser(const char* details) {
    return run_host_command("USER ", details, "Unable to set username/password");
}

int setMUVOMdb(const char* command) {
    const int result = run_host_command({}, command, "Unable to set mdb");
    if (result != 0) return result;
    const int exit_result = run_command("EXIT");
    if (exit_result != 0) krv::CONMSG("Unable to exit mdb mode");
    return exit_result;
}

int executeCommandWithOutput(const char* command, const char* outputPath) {
    const std::string_view path = text_of(outputPath);
    if (path.empty()) return run_command(text_of(command));
    os::SavedOutputs saved;
    if (!os::redirect_outputs(std::string(path), saved)) return kRefused;
    const int result = run_command(text_of(command));
    os::restore_outputs(saved);
    return result;
}

void lastCommandOutput(char* buffer, int /*unused*/, int* length) {
    os::flush_streams();
    const std::string text = krv::last_standard_output();
    const std::size_t count = std::min<std::size_t>(text.size(), KRV_LAST_COMMAND_OUTPUT_SIZE);
    if (buffer != nullptr) {
        std::memcpy(buffer, text.data(), count);
        if (count < KRV_LAST_COMMAND_OUTPUT_SIZE) buffer[count] = '\0';
    }
    if (length != nullptr) {
        *length = static_cast<int>(std::find(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(count), '\0') -
                                   text.begin());
    }
}

void KrvAbnormalExit(const char* text) { krv::SYFATL(text_of(text)); }

void KrvFailedExit(const char* text) { krv::SYQUIT(text_of(text)); }

void TraceEntry(const char* routine, int flag) {
    if (trace_flag_set(flag)) krv::MTRENT(text_of(routine), flag);
}

void TraceExit(int flag) {
    if (trace_flag_set(flag)) krv::MTREXT(flag);
}

void TraceOutputString(const char* text, bool /*unused*/) { krv::MTRLAB(text_of(text)); }

void setTraceFlag(int flag) {
    if (krv::is_trace_flag_number(flag)) krv::MTRSFL(flag, 1);
}

void clearTraceFlag(int flag) {
    if (krv::is_trace_flag_number(flag)) krv::MTRSFL(flag, 0);
}

bool checkTraceFlag(int flag) { return trace_flag_set(flag); }

void writeToMUVOLogFile(const char* text) { krv::SYLOGW(text_of(text)); }

void createConsole(void) {}

void setReadMode(void) { krv::clash_display_record().read_mode = true; }

void setWriteMode(void) { krv::clash_display_record().read_mode = false; }

}  // extern "C"
