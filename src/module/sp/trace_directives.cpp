// $R, the macro-line trace, and the one-time actions of trace flag changes.
#include <array>
#include <string>

#include "module/sp/directive_reading.h"
#include "module/sp/input_directives.h"
#include "module/sp/input_processor.h"
#include "database/kernel/interface/configuration.h"
#include "runtime/output/channels.h"
#include "runtime/trace/value_tracers.h"
#include "system/files/debug_output.h"
#include "system/files/file_tokens.h"
#include "system/memory/usage_report.h"

namespace krv {
namespace {

constexpr int32_t kFileLayerFlag = 11;
constexpr int32_t kKernelFlag = 2;
constexpr int32_t kMemoryFlag = 8;
constexpr int32_t kCacheReportValue = 12;
constexpr int32_t kAllAreasValue = 8;
constexpr int32_t kAreaNumbers = 128;
constexpr int32_t kVrgFlag = 40;
constexpr int32_t kFirstDebugValue = 5;
constexpr int32_t kLastDebugValue = 98;
constexpr int32_t kEveryTokenValue = 99;
// Values above this base select one token: 103 asks for token 3.
constexpr int32_t kOneTokenBase = 100;
constexpr std::size_t kAnswerLength = 256;

// Returns an empty string both when the query fails and when the answer is all blanks.
std::string file_key(int32_t token, std::string_view keyword) {
    std::array<char, kAnswerLength> answer{};
    if (!FHFKEY(token, keyword, answer)) return {};
    std::string text(answer.data(), answer.size());
    // For an all-blank answer the search gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// "Token n; Name ..." for a token in use; false for a free one.
bool list_file_token(int32_t token) {
    const std::string name = file_key(token, "NAME");
    const std::string mode = file_key(token, "MODE");
    if (name.empty() && mode.empty()) return false;
    MTRINT("Token ", token, false);
    MTRTXT("; Name ", name, false);
    MTRTXT("     Status ", mode, false);
    MTRTXT("; Type ", file_key(token, "FILE"), true);
    return true;
}

// Values 1 to 4 and negative ones match no branch: they stay in the flag and have no side action.
void file_layer_flag(int32_t old_value, int32_t& value) {
    if (value == 0) {
        MNDSET("");
    } else if (value >= kFirstDebugValue && value <= kLastDebugValue) {
        MNDSET("ALL");
        MTRTXT("MONDRA debug enabled", "", true);
        MTRTXT("setenv MNDEBUGF to redirect it to a file", "", true);
    } else if (value == kEveryTokenValue || value == kOneTokenBase) {
        MTRTXT("Current MONDRA tokens:", "", true);
        int32_t in_use = 0;
        for (int32_t token = 1; token <= kFileTokenCount; ++token) in_use += list_file_token(token) ? 1 : 0;
        MTRINT("Total of ", in_use, false);
        MTRTXT(" tokens in use", "", true);
        // A listing is a single request, so the flag returns to its former value and debug output
        // stays as it was.
        value = old_value;
    } else if (value > kOneTokenBase) {
        const int32_t token = value - kOneTokenBase;
        // The range test comes first, so list_file_token is asked only about existing token
        // numbers; for a token in use it has already printed the line.
        if (token > kFileTokenCount || !list_file_token(token)) {
            MTRINT("Token ", token, false);
            MTRTXT(" not in use", "", true);
        }
        value = old_value;
    }
}

// Flag 2 hands its value to the kernel as the trace mask; 12 asks for the
// cache report, not reached from here, and the flag keeps its old value.
void kernel_flag(int32_t old_value, int32_t& value) {
    if (value == kCacheReportValue) {
        value = old_value;
    } else if (value != kCacheReportValue - 1) {
        DSTTRC(value);
    }
}

// Flag 8: memory-area reports, the flag keeping its old value.
void memory_flag(int32_t old_value, int32_t& value) {
    if (value == kAllAreasValue) {
        SYSUSE(0, 0);
        value = old_value;
        return;
    }
    // The decimal digits carry the request: an 8, then the area number. 83 reports area 3 and 8127
    // area 127, while 8128 is past the area numbers and becomes SYSUSE(-1, 128).
    const std::string digits = std::to_string(value);
    if (value < kAllAreasValue + 1 || digits.front() != '8' || digits.size() < 2) return;
    // An int32_t that starts with 8 has at most nine digits, so the eight or fewer left always fit
    // stoi.
    const int32_t m = std::stoi(digits.substr(1));
    if (m < kAreaNumbers) {
        SYSUSE(m, 0);
    } else {
        SYSUSE(-1, m);
    }
    value = old_value;
}

}  // namespace

// value is both input and output: a handler that treats it as a one-time request puts old_value
// back, so the caller must use value as it stands after the call.
void CIFLAG(int32_t flag, int32_t old_value, int32_t& value) {
    if (flag == kFileLayerFlag) return file_layer_flag(old_value, value);
    if (flag == kKernelFlag) return kernel_flag(old_value, value);
    if (flag == kMemoryFlag) return memory_flag(old_value, value);
    if (flag == kVrgFlag) {
        if (const auto routine = ci_directive_state().graphics_token) {
            routine(value);
        } else {
            MTRTXT("This module does not use VRG", "", true);
        }
    }
}

// The last routine registered wins, and a null one brings back the message that CIFLAG prints for
// flag 40.
void CIGFXC(CiGraphicsTokenRoutine routine) { ci_directive_state().graphics_token = routine; }

int32_t ci_trace_options() { return ci_directive_state().trace_options; }

const std::string& ci_trace_file() { return ci_directive_state().trace_file; }

// A newline straight after the directive leaves options at 0 and the name empty. Each failure path
// returns before directive_done, which is reached only when CITRAC gives status 0.
void CIRTRC() {
    CiDirectiveState& state = ci_directive_state();
    int32_t code = 0;
    CICHRB(code);
    int32_t options = 0;
    if (code != kNewlineCode) {
        int64_t number = 0;
        if (!read_directive_number(code, number)) return directive_failed(46);
        options = static_cast<int32_t>(number);
    }
    std::string name;
    // A file name is read only for non-zero options; with 0 the stored name is emptied below.
    if (options != 0) {
        while (code == ' ') CICHAR(code);
        CIFNAM(name, kDirectiveFileName);
        if (static_cast<int32_t>(name.size()) > kDirectiveFileName) {
            // A cut name could write another file.
            FHSETS("FTL");
            return refuse_directive_file();
        }
    }
    // The name is kept as typed: an absolute path stays one.
    state.trace_file = name;
    int32_t status = 0;
    CITRAC(options, status, false);
    // Statuses 5 and 6 are translated to directive messages 59 and 46; other non-zero ones are
    // used as the message number themselves.
    if (status == 5) return directive_failed(59);
    if (status == 6) return directive_failed(46);
    if (status != 0) return directive_failed(status);
    directive_done();
}

}  // namespace krv
