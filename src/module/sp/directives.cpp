// The directive dispatch and the directives that work on the line itself:
// the listings ($Q, $H), comments ($( ... $)), the end of a command file
// ($.), the input width ($W) and the trace flags ($T).
#include <cstdint>
#include <string_view>

#include "module/sp/command_synonyms.h"
#include "module/sp/directive_reading.h"
#include "module/sp/input_directives.h"
#include "module/sp/input_processor.h"
#include "module/sp/input_reader.h"
#include "module/sp/input_records.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

constexpr int32_t kWholeRangeEnd = 30'000;
constexpr int32_t kMinimumInputWidth = 10;
constexpr int32_t kBitsOfAFlag = 32;

// $Q [n-][m], or one of its sub-directives.
void range_listing() {
    CiListingState& listing = ci_interpreter().listing_state;
    listing.from = 1;
    listing.to = kWholeRangeEnd;
    listing.path_length = 0;
    int32_t code = 0;
    CICHRB(code);
    if (directive_letter(code)) {
        switch (directive_upper(code)) {
            case 'M': return engine_scope_listing();
            case 'R': return CITRLS();
            case 'F': return CILFMT();
            case 'S': return CISYLS(false);
            case 'G': return CISYLS(true);
            case 'W': return CIWDTH();
            case 'L': return CILIMS();
            default: break;
        }
        CIERR(20);
        return end_directive(kClassFailed);
    }
    CIUNRD();
    if (!CIRNGN()) {
        CIERR(20);
        return end_directive(kClassFailed);
    }
    if (listing.to < listing.from) return end_directive(kClassFailed);
    end_directive(kClassListingRange);
}

// $H [n.n...], or $HR.
void path_listing() {
    CiListingState& listing = ci_interpreter().listing_state;
    listing.path_length = 0;
    int32_t code = 0;
    CICHRB(code);
    auto refuse = [] {
        CIERR(51);
        end_directive(kClassFailed);
    };
    if (directive_upper(code) == 'R') return CIRHLP();
    if (directive_digit(code)) {
        while (true) {
            int64_t number = 0;
            if (!read_directive_number(code, number) || listing.path_length == kMaxListingPath) return refuse();
            listing.path[static_cast<std::size_t>(listing.path_length++)] = static_cast<int32_t>(number);
            if (code != '.') break;
            CICHAR(code);
        }
    } else if (code != kNewlineCode) {
        CIERR(15);
        return end_directive(kClassFailed);
    }
    while (code == ' ') CICHAR(code);
    if (code != kNewlineCode) return refuse();
    CIUNRD();
    end_directive(kClassListingPath);
}

// $( ... $): skipped up to the matching "$)", over as many lines as it
// takes; the line goes on after it.
void comment() {
    CiLineBuffer& line = ci_line_buffer();
    int32_t depth = 1;
    line.current_class = kClassComment;
    while (depth > 0) {
        int32_t code = 0;
        CICHAR(code);
        if (code == kEndOfLineSentinel) return end_directive(kClassFailed);
        if (code == marked_code('(')) ++depth;
        if (code == marked_code(')')) --depth;
    }
    end_directive(kClassDirectiveGoesOn);
}

// $.: the running macro ends, or the current command file's level.
void end_of_file() {
    // The level's end puts back the rest of the line it interrupted: nothing
    // of the buffer is discarded here.
    if (end_running_macro()) return end_directive(kClassEmptyLine);
    const CiInputStack& stack = ci_input_stack();
    if (stack.depth < 1 || stack.levels[static_cast<std::size_t>(stack.depth)].line_counter < 0) {
        CIERR(12);
        return end_directive(kClassFailed);
    }
    CIPOPL();
    end_directive(kClassEmptyLine);
}

// $W n
void input_width() {
    int32_t code = 0;
    CICHRB(code);
    int64_t number = 0;
    if (!read_directive_number(code, number)) {
        CIERR(56);
        return end_directive(kClassFailed);
    }
    ci_limits().input_width = std::max<int32_t>(static_cast<int32_t>(number), kMinimumInputWidth);
    directive_done();
}

// A flag changed through the hook, which may give its old value back.
void change_flag(int32_t flag, int32_t value) {
    const int32_t old = trace_flag(flag);
    MTRSFL(flag, value);
    CIFLAG(flag, old, value);
    MTRSFL(flag, value);
}

// $T-, $Tn+, $Tn-, $Tn/+b, $Tn/-b, $Tn/v
void trace_flags_directive() {
    const auto refuse = [] {
        CIERR(11);
        end_directive(kClassFailed);
    };
    const int32_t count = ci_limits().trace_flags;
    int32_t code = 0;
    CICHAR(code);
    if (code == '-') {
        for (int32_t flag = 1; flag <= count; ++flag) {
            if (trace_flag(flag) != 0) change_flag(flag, 0);
        }
        return directive_done();
    }
    int64_t number = 0;
    if (!read_directive_number(code, number) || number < 1 || number > count) return refuse();
    const int32_t flag = static_cast<int32_t>(number);
    if (code == '+' || code == '-') {
        change_flag(flag, code == '+' ? 1 : 0);
        return directive_done();
    }
    if (code != '/') return refuse();
    CICHAR(code);
    if (code == '+' || code == '-') {
        const bool set = code == '+';
        CICHAR(code);
        int64_t bit = 0;
        if (!read_directive_number(code, bit)) return refuse();
        // A bit beyond the flag's word changes nothing.
        if (bit >= kBitsOfAFlag) return directive_done();
        const uint32_t mask = 1U << static_cast<uint32_t>(bit);
        const uint32_t old = static_cast<uint32_t>(trace_flag(flag));
        change_flag(flag, static_cast<int32_t>(set ? old | mask : old & ~mask));
        return directive_done();
    }
    int64_t value = 0;
    if (!read_directive_number(code, value)) return refuse();
    change_flag(flag, static_cast<int32_t>(value));
    directive_done();
}

}  // namespace

void CIDIRC() {
    const CiLineBuffer& line = ci_line_buffer();
    const int32_t letter = line.current_char - ci_limits().mark_offset;
    switch (directive_upper(letter)) {
        case 'P': return CIPRNT();
        case 'M': return CIMACR();
        case 'D': return CIMARG();
        case '.': return end_of_file();
        case '(': return comment();
        case 'Q': return range_listing();
        case 'H': return path_listing();
        case 'S': return CISYDF();
        case 'G': return CISYGD();
        case 'U': return CISYUP();
        case 'O': return CISYOF();
        case 'R': return CIRTRC();
        case 'T': return trace_flags_directive();
        case 'W': return input_width();
        default: break;
    }
    CIERR(15);
    end_directive(kClassFailed);
}

bool CINUMB(int32_t& number, int32_t& digits) {
    int32_t code = ci_line_buffer().current_char;
    int64_t value = 0;
    digits = 0;
    for (int32_t c = code; directive_digit(c); c = code) {
        if (++digits > kMaxNumberDigits) break;
        value = value * 10 + (c - '0');
        CICHAR(code);
    }
    if (digits == 0 || digits > kMaxNumberDigits || value > INT32_MAX) {
        CIERR(41);
        return false;
    }
    number = static_cast<int32_t>(value);
    return true;
}

bool CIRNGN() {
    CiListingState& listing = ci_interpreter().listing_state;
    int32_t code = 0;
    CICHRB(code);
    int64_t number = 0;
    if (code == '-') {
        CICHRB(code);
        if (!read_directive_number(code, number)) return false;
        listing.to = static_cast<int32_t>(number);
    } else if (directive_digit(code)) {
        if (!read_directive_number(code, number)) return false;
        while (code == ' ') CICHAR(code);
        if (code != '-') return false;
        listing.from = static_cast<int32_t>(number);
        CICHRB(code);
        if (directive_digit(code)) {
            if (!read_directive_number(code, number)) return false;
            listing.to = static_cast<int32_t>(number);
        }
    }
    while (code == ' ') CICHAR(code);
    if (code != kNewlineCode) return false;
    CIUNRD();
    return true;
}

}  // namespace krv
