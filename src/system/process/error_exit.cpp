#include "system/process/error_exit.h"

#include <algorithm>
#include <array>
#include <string>

#include "language/macro/macro_errors.h"
#include "module/session_end.h"
#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "support/narrow.h"
#include "system/process/log_file.h"
#include "system/process/process_exit.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr std::size_t kExitTextLength = 1024;
constexpr std::size_t kTracebackLength = 1024;
constexpr std::size_t kExitMessageLength = 120;

std::string cut(std::string text, std::size_t length) {
    if (text.size() > length) text.resize(length);
    return text;
}

// The tracer's traceback; a long one keeps its end behind "..".
std::string traceback() {
    std::array<char, kTracebackLength> field{};
    int32_t length = 0;
    MTRGTB(field, length);
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, narrow<int32_t>(field.size())));
    return std::string(trim_right(std::string_view(field.data(), n)));
}

// "Traceback : " and the traceback on the console and in the log, when there is one.
void report_traceback() {
    const std::string text = traceback();
    if (text.empty()) return;
    const std::string line = "Traceback : " + text;
    CONOUT(line);
    SYLOGW(line);
}

std::string_view severity_word(int32_t severity) {
    switch (severity) {
        case 1: return "COMMENT";
        case 2: return "WARNING";
        case 3: return "ERROR";
        default: return "OK";
    }
}

bool any_trace_flag_set() {
    const auto& flags = trace_flags().value;
    return std::any_of(flags.begin(), flags.end(), [](int32_t value) { return value > 0; });
}

// The error exit; shown false keeps it off the console, for a failure that
// was shown there already.
void finish(std::string_view text, bool shown) {
    SYEXOF();
    std::string exit_text(trim_right(text.substr(0, std::min(text.size(), kExitTextLength))));
    if (exit_text.empty()) exit_text = "[Illegal string passed to MCFINI]";

    LogRecord& record = log_record();
    if (exit_text == "OK") {
        SYLOGW("Leaving MUVO");
        CONEND(0);
        SYEXIT(severity_word(record.severity));
        return;
    }

    if (shown) CONOUT(cut(program_name() + " : " + exit_text, kExitTextLength));
    SYLOGW("Exiting : " + exit_text);
    report_traceback();
    SYDEAD(exit_text);
    if (any_trace_flag_set() || record.abort || SYLOGQ("CORE")) {
        SYEXIT("ABORT");
        return;
    }
    if (shown) CONMSG(exit_text);
    CONEND(1);
    SYEXIT("ERROR");
}

}  // namespace

void MCFINI(std::string_view text) { finish(text, true); }

void MCFSEV(int32_t severity) { log_record().severity = severity; }

void MCFABT() { log_record().abort = true; }

void SYFATL(std::string_view text) {
    // A message raised just before the end (the refusal that led to it) is
    // shown while the message system is still open, and so is anything the
    // session's end has to say; no database page is written after it closes.
    zek_report_pending_error();
    MVCLOS();
    MRCLOS();
    MCFINI(text);
}

void SYQUIT(std::string_view text) {
    zek_report_pending_error();
    MVCLOS();
    MRCLOS();
    finish(text, false);
}

void SYEXON() {
    int32_t identifier = 0;
    log_record().exit_handler = FLEXIT(SYEXHD, identifier) ? identifier : 0;
}

void SYEXOF() {
    LogRecord& record = log_record();
    if (record.exit_handler == 0) return;
    SYCANX(record.exit_handler);
    record.exit_handler = 0;
}

void SYEXHD() {
    std::array<char, kExitMessageLength> message{};
    int32_t status = 0;
    SYEXMS(message, status);
    const std::string_view text = trim_right(view_of(message));
    if (text.empty()) return;
    const std::string line = "Exiting : " + std::string(text);
    SYLOGW(line);
    SYDEAD(line);
    report_traceback();
    if (const std::string program = program_name(); !program.empty()) CONOUT(program);
}

}  // namespace krv
