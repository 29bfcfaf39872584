/*
 * Turns message numbers, routine statuses and debug labels into output. Errors go through
 * rr_reportError, which adds a line to the report channel and then outputs the message itself,
 * while information goes to the channel alone. Numbers from kFirstDebugMessage up leave that path
 * early and write just their label to the console. Two independent switches are read afresh at
 * each call: the router's report setting and the flag word shared through rr_debugFlags.
 */
#include "piping/autorouter/report_output.h"

#include <string>

#include "piping/router/router/router_module_state.h"
#include "runtime/console/console.h"
#include "runtime/output/channels.h"
#include "runtime/trace/tracer.h"

namespace krv {
namespace {

// The tracer handle of router methods.
constexpr int32_t kMethodTraceHandle = 6;
constexpr std::string_view kReportChannel = "REPORT";

bool report_switch_on() { return RTGWRD(kRouterReportKey) == kRouterReportsOn; }

// The push and pop bracket the channel selection so that it does not outlast the line; a return
// added between them would leave the stack unbalanced.
void report_line(const std::string& line) {
    OCPUSH();
    OCSEL(kReportChannel);
    OCTEXT(line);
    OCFLSH();
    OCPOP();
}

MR_Message router_message(int number, const DB_Element& first, const DB_Element& second) {
    MR_Message message(kAutorouterMessageModule, number);
    if (!first.isNull()) message.Refno(1, first);
    // A second insert the caller cannot name (a constraint without its
    // bend) is shown as the null reference rather than left unfilled.
    if (!second.isNull() || !first.isNull()) message.Refno(2, second);
    return message;
}

}  // namespace

int32_t& rr_debugFlags() {
    static int32_t flags = 0;
    return flags;
}

// The unsigned modulo keeps the shift within 0 to 31, where it is defined: bit 10 tests the mask
// 1024, and so does bit 42.
bool rr_isDebugBitSet(int bit) {
    const auto shift = static_cast<uint32_t>(bit) % 32U;
    return (static_cast<uint32_t>(rr_debugFlags()) & (1U << shift)) != 0;
}

void rr_reportToChannel(const MR_Message& message) {
    if (!report_switch_on()) return;
    report_line(message.Format());
}

// The channel line carries the numbers in front, as in "(61,739) " and the text; the error output
// follows whether or not the channel is on.
void rr_reportError(const MR_Message& message) {
    if (report_switch_on()) {
        report_line("(" + std::to_string(message.ModuleNumber()) + "," + std::to_string(message.MessageNumber()) +
                    ") " + message.Format());
    }
    message.OutputError();
}

void rr_reportInfo(int number, std::string_view /*label*/, DB_Element first, DB_Element second) {
    rr_reportToChannel(router_message(number, first, second));
}

void rr_reportInfoReal(int number, std::string_view /*label*/, const DB_Element& element, double value) {
    MR_Message message(kAutorouterMessageModule, number);
    message.Refno(1, element);
    message.Real(1, value);
    rr_reportToChannel(message);
}

// 849 is still an error message, while 850 writes only its label and drops the elements. Any debug
// bit is enough to show it.
void rr_reportMessage(int number, std::string_view label, DB_Element first, DB_Element second) {
    if (number >= kFirstDebugMessage) {
        if (rr_debugFlags() != 0) console_error_line(label);
        return;
    }
    rr_reportError(router_message(number, first, second));
}

void rr_reportMessageInt(int number, std::string_view label, int value, DB_Element first, DB_Element second) {
    if (number >= kFirstDebugMessage) {
        if (rr_debugFlags() != 0) console_output_line(label);
        return;
    }
    MR_Message message = router_message(number, first, second);
    message.Int(1, value);
    rr_reportError(message);
}

// Only the module and number of the shared message are overwritten, so its inserts survive. Call
// this before another routine refills that message.
void rr_reportStatus(int status, std::string_view label) {
    if (rr_debugFlags() != 0) console_error_line(label);
    MR_Message& shared = *mr_routine_message();
    shared.ModuleNumber(kRoutineStatusModule);
    shared.MessageNumber(status);
    rr_reportError(shared);
}

// Enter and exit test the same bit, which must not change between the two calls if they are to
// stay paired.
void rr_traceEnter(std::string_view method) {
    if (rr_isDebugBitSet(kDebugMethodTrace)) MTRENT(method, kMethodTraceHandle);
}

void rr_traceExit(std::string_view /*method*/) {
    if (rr_isDebugBitSet(kDebugMethodTrace)) MTREXT(kMethodTraceHandle);
}

void rr_debugLine(int bit, std::string_view line) {
    if (rr_isDebugBitSet(bit)) console_error_line(line);
}

}  // namespace krv
