// The directives that print: $P, $QR, $QF, $QW, $QL and $HR, each on the
// channel "CPMES".
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "module/sp/command_synonyms.h"
#include "module/sp/directive_reading.h"
#include "module/sp/input_directives.h"
#include "module/sp/input_processor.h"
#include "runtime/output/channels.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

constexpr int32_t kMacroGraphDepth = 200;

// Lines on "CPMES", the channel put back afterwards.
class PrintLines {
public:
    PrintLines() { CICPMS(); }
    ~PrintLines() { OCPOP(); }
    PrintLines(const PrintLines&) = delete;
    PrintLines& operator=(const PrintLines&) = delete;

    void line(std::string_view text) {
        OCTEXT(text);
        OCFLSH();
    }
};

// A character of a line as printed: a marked one as "$" and its character.
void append_shown(std::string& text, int32_t code) {
    const int32_t offset = ci_limits().mark_offset;
    if (code >= offset) {
        text += '$';
        code -= offset;
    }
    text += static_cast<char>(code & 0xFF);
}

constexpr std::string_view kTraceHelp[] = {
    "",
    " $Rn or $Rn filename switches on tracing",
    " $R or $R0 switches it off",
    " $QR lists the tracing options currently enabled",
    "",
    " (By default trace output is sent to Shell window",
    "  and variables preceded by $ are expanded)",
    "",
    " Specify 'n' by adding together the selected options:",
    "Add 1  for tracing to file (give the filename)",
    "Add 2  for tracing to the Requests Window",
    "Add 4  for tracing only the ZEK lines executed",
    "Add 8  for tracing all ZEK input lines",
    "Add 16 for tracing without $ expansion",
    "Add 32 for including line numbers in trace",
    "Add 64 for tracing changes of macro / function name",
    "",
    "EXAMPLES:",
    "$R4 traces executed lines only to Shell window",
    "$R6 traces executed lines only to alpha window",
    "$R65 filename traces macro/function changes to file",
    "$R100 full trace of executed lines to Shell window",
};

}  // namespace

void CICPMS() {
    OCPUSH();
    OCSEL("CPMES");
}

void CIPRTX(std::span<const int32_t> text, int32_t length) {
    std::string shown;
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
    for (std::size_t i = 0; i < n; ++i) append_shown(shown, text[i]);
    PrintLines().line(shown);
}

void CIPRNT() {
    std::vector<int32_t> text;
    int32_t code = 0;
    CICHAR(code);
    if (code == ' ') CICHAR(code);
    while (code != kNewlineCode && code != kEndOfLineSentinel) {
        text.push_back(code);
        CICHAR(code);
    }
    if (code == kEndOfLineSentinel) return end_directive(kClassFailed);
    CIPRTX(text, static_cast<int32_t>(text.size()));
    directive_done();
}

void CITRLS() {
    const CiDirectiveState& state = ci_directive_state();
    const int32_t options = state.trace_options;
    PrintLines out;
    if (options == 0) {
        out.line(" No Tracing options currently in force ");
        return directive_done();
    }
    out.line("Tracing options currently in force:");
    const auto bit = [options](int32_t value) { return (options & value) != 0; };
    if (!bit(1) && !bit(2)) out.line("       Tracing sent to Shell Window (Default)");
    if (!bit(16)) out.line("       Tracing with $ expansion (Default)");
    if (bit(1)) out.line("   [1] Tracing sent to file " + state.trace_file);
    if (bit(2)) out.line("   [2] Tracing sent to screen");
    if (bit(4)) out.line("   [4] Tracing only of input lines executed");
    if (bit(8)) out.line("   [8] Tracing of all input lines");
    if (bit(16)) out.line("  [16] Tracing without $ expansion");
    if (bit(32)) out.line("  [32] Tracing includes line numbers");
    if (bit(64)) out.line("  [64] Tracing of macro/ Function changes ");
    directive_done();
}

void CILFMT() {
    int32_t code = 0;
    CICHRB(code);
    int64_t column = 0;
    int64_t width = 0;
    bool good = read_directive_number(code, column) && code != kNewlineCode && !directive_digit(code);
    if (good) {
        CICHAR(code);
        good = read_directive_number(code, width);
    }
    while (good && code == ' ') CICHAR(code);
    if (!good || code != kNewlineCode) return directive_failed(20);
    CISTLW(static_cast<int32_t>(column), static_cast<int32_t>(width));
    directive_done();
}

void CIWDTH() {
    PrintLines().line("Maximum input width is " + std::to_string(ci_limits().input_width));
    directive_done();
}

void CILIMS() {
    int32_t code = 0;
    CICHAR(code);
    const int32_t selector = directive_upper(code);
    const bool all = code == kNewlineCode || code == ' ';
    const CiLimits& limits = ci_limits();
    PrintLines out;
    if (all || selector == 'M') out.line("Max. macro depth " + std::to_string(limits.input_levels));
    if (all || selector == 'S') {
        out.line("Synonym space " + std::to_string(ci_synonym_words_used()) + "/" + std::to_string(limits.synonym_words));
    }
    if (all || selector == '*') out.line("SETSTA " + ci_line_buffer().star_text);
    if (selector == 'D') out.line("Max. graph stack depth " + std::to_string(kMacroGraphDepth));
    if (selector == 'B') {
        out.line("Length of input buffer " + std::to_string(limits.usable_length));
        out.line("Input buffer stack " + std::to_string(limits.save_words));
    }
    if (selector == 'T') {
        int32_t in_use = 0;
        for (int32_t flag = 1; flag <= limits.trace_flags; ++flag) in_use += trace_flag(flag) != 0 ? 1 : 0;
        out.line("Max. trace flags " + std::to_string(limits.trace_flags) + ", " + std::to_string(in_use) + " in use ");
        for (int32_t flag = 1; flag <= limits.trace_flags; ++flag) {
            if (trace_flag(flag) != 0) out.line(" " + std::to_string(flag) + "/" + std::to_string(trace_flag(flag)));
        }
    }
    if (selector == 'Q') {
        out.line("Queue size " + std::to_string(limits.token_words) + " integers and " +
                 std::to_string(limits.auxiliary_words) + " reals");
    }
    directive_done();
}

void CIRHLP() {
    PrintLines out;
    for (const std::string_view text : kTraceHelp) out.line(text);
    directive_done();
}

}  // namespace krv
