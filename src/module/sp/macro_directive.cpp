// $M runs a command file as a new input level with its arguments, which the
// reader puts in for "$1" to "$9"; $D replaces one of them.
#include <algorithm>
#include <string>
#include <vector>

#include "module/sp/directive_reading.h"
#include "module/sp/input_directives.h"
#include "module/sp/input_processor.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

constexpr int32_t kApostrophe = '\'';

bool control_code(int32_t code) { return code < ' ' || code == kEndOfLineSentinel; }

// The arguments of a new level, read from the line.
struct LevelArguments {
    // One text per argument in order, empty ones included. After a failure the texts read so far
    // are still here, so the failure must be tested first.
    std::vector<std::vector<int32_t>> texts;
    int32_t failure = 0;  // the message that refused them
};

// Entered on the first "$,", so one argument exists at once, even if empty: "$,A$,$,B$." gives
// "A", an empty text and "B". Blanks belong to the text.
void read_separated_by_commas(int32_t& code, LevelArguments& arguments) {
    // "$," arg "$," arg ... "$.", over lines if need be.
    std::vector<int32_t>* text = &arguments.texts.emplace_back();
    while (true) {
        CICHAR(code);
        if (code == kEndOfLineSentinel) {
            arguments.failure = 31;
            return;
        }
        if (marked_as(code, '.')) return;
        if (marked_as(code, ',')) {
            // The pointer is taken anew because a growing vector may move its elements.
            text = &arguments.texts.emplace_back();
            continue;
        }
        // Brackets are dropped here, since commas alone separate the arguments.
        if (marked_as(code, '<') || marked_as(code, '>')) continue;
        if (any_marked(code)) {
            arguments.failure = 31;
            return;
        }
        // A newline is left out, so "AB" at the end of one line and "CD" on the next make "ABCD".
        if (code != kNewlineCode) text->push_back(code);
    }
}

// "A $<B C$> $<$>" gives "A", "B C" and an empty text. The character that ended the list stays in
// the code for CIMACR() to test.
void read_separated_by_blanks(int32_t& code, LevelArguments& arguments) {
    while (true) {
        while (code == ' ') CICHAR(code);
        if (code == kNewlineCode || code == kEndOfLineSentinel || marked_as(code, '.')) return;
        std::vector<int32_t>& text = arguments.texts.emplace_back();
        if (marked_as(code, '<')) {
            CICHAR(code);
            // Blanks and other marked characters are kept as text up to "$>", which must come on
            // the same line.
            while (!marked_as(code, '>')) {
                if (code == kNewlineCode || code == kEndOfLineSentinel) {
                    arguments.failure = 32;
                    return;
                }
                text.push_back(code);
                CICHAR(code);
            }
            // No blank is needed after the closing bracket: "$<A$>B" gives two arguments.
            CICHAR(code);
            continue;
        }
        if (any_marked(code)) {
            arguments.failure = 33;
            return;
        }
        // Marked characters other than F go into the text with their mark, so "$." ends the list
        // only where an argument would begin.
        while (code != ' ' && code != kNewlineCode && code != kEndOfLineSentinel) {
            if (marked_as(code, 'F')) {
                arguments.failure = 33;
                return;
            }
            text.push_back(code);
            CICHAR(code);
        }
    }
}

// The character after the file name picks the form: "$," for commas, "$." for no arguments,
// anything else for blanks.
LevelArguments read_arguments(int32_t& code) {
    LevelArguments arguments;
    if (marked_as(code, ',')) {
        read_separated_by_commas(code, arguments);
    } else if (!marked_as(code, '.')) {
        read_separated_by_blanks(code, arguments);
    }
    // An earlier failure keeps its own message.
    if (arguments.failure == 0 && static_cast<int32_t>(arguments.texts.size()) > ci_limits().level_arguments) {
        arguments.failure = 28;
    }
    return arguments;
}

// "$M+", "$M-" and "$MK"; false for anything else ("$MKEY.MAC" names a file).
bool engine_request(int32_t code) {
    const CiLineBuffer& line = ci_line_buffer();
    // The next character is looked at without being taken, so that CIFNAM() still finds the whole
    // name.
    const int32_t after = line.chars[static_cast<std::size_t>(std::clamp(line.read_position, 1, kLineBufferWords))];
    if (code == '+') {
        resume_macro();
    } else if (code == '-') {
        suspend_macro();
    } else if (directive_upper(code) == 'K' && (after == ' ' || after == kNewlineCode)) {
        abandon_every_level();
    } else {
        return false;
    }
    directive_done();
    return true;
}

}  // namespace

// Shared by a name that is too long and a file that does not open. The status text is put in place
// before the message that shows it is raised.
void refuse_directive_file() {
    MRSNCH(1, FLSTXT(), -1);
    ERROR(44, 33, true);
    end_directive(kClassFailed);
}

// Starts at the current character and leaves the first one after the name current. One character
// beyond the maximum is kept so the caller can tell that a name is too long: with a maximum of 3,
// "ABCDE" gives "ABCD".
bool CIFNAM(std::string& name, int32_t maximum) {
    name.clear();
    const auto keep = [&](int32_t code) {
        if (static_cast<int32_t>(name.size()) <= maximum) name += static_cast<char>(code & 0xFF);
    };
    int32_t code = ci_line_buffer().current_char;
    if (code == kApostrophe) {
        while (true) {
            CICHAR(code);
            if (control_code(code) || any_marked(code)) break;
            // A doubled apostrophe stands for one: 'O''N' gives O'N. A single one ends the name.
            if (code == kApostrophe) {
                CICHAR(code);
                if (code != kApostrophe) break;
            }
            keep(code);
        }
        return !name.empty();
    }
    // A marked character ends the name too, so "$," may follow it without a blank.
    while (code != ' ' && !control_code(code) && !any_marked(code)) {
        keep(code);
        CICHAR(code);
    }
    return !name.empty();
}

// Depth, name, arguments and both storage areas are checked before the file is opened, and the new
// level is filled only after that. A refusal therefore leaves the stack of levels as it was.
void CIMACR() {
    CiInputStack& stack = ci_input_stack();
    CiLineBuffer& line = ci_line_buffer();
    int32_t code = 0;
    CICHAR(code);
    if (engine_request(code)) return;
    if (stack.depth + 1 > std::min(ci_limits().input_levels, kMaxInputLevels)) return directive_failed(34);
    // Just one blank is skipped; a second would give an empty name and message 29.
    if (code == ' ') CICHAR(code);
    std::string name;
    if (!CIFNAM(name, kDirectiveFileName)) return directive_failed(29);
    if (static_cast<int32_t>(name.size()) > kDirectiveFileName) {
        // A cut name could open another file.
        FHSETS("FTL");
        return refuse_directive_file();
    }
    code = line.current_char;
    const LevelArguments arguments = read_arguments(code);
    if (arguments.failure != 0) return directive_failed(arguments.failure);
    // The levels' argument texts lie one behind the other. If the current level ends at 40, texts
    // of 3 and 5 words take the new end to 48.
    const int32_t first = stack.depth > 0 ? stack.levels[static_cast<std::size_t>(stack.depth)].argument_end : 0;
    int32_t end = first;
    for (const std::vector<int32_t>& text : arguments.texts) end += static_cast<int32_t>(text.size());
    if (end > static_cast<int32_t>(stack.argument_text.size())) return directive_failed(27);
    // The unread rest of the line, read again when the level ends.
    if (marked_as(code, '.')) CIDISC();
    // Read position 6 in a line of 10 leaves 5 words. A line read to its end gives 0, as the
    // minimum stops the rest from going negative.
    const int32_t rest_from = std::min(line.read_position, line.length + 1);
    const int32_t rest = line.length - rest_from + 1;
    if (stack.save_used + rest > static_cast<int32_t>(stack.save_area.size())) return directive_failed(14);
    int32_t status = 0;
    // No refusal follows a successful opening, so no file is left open without a level.
    CIOPEN(name, status);
    if (status != 0) return refuse_directive_file();

    CiInputLevel& level = stack.levels[static_cast<std::size_t>(stack.depth + 1)];
    level.file_name = name;
    level.file_token = 0;
    level.line_counter = 0;
    // CIPOPL() passes this to CIINIT() when the level ends.
    level.saved_origin = line.origin;
    level.argument_count = static_cast<int32_t>(arguments.texts.size());
    int32_t at = first;
    for (std::size_t k = 0; k < arguments.texts.size(); ++k) {
        // Only starts are stored, and each argument ends where the next begins: lengths 3, 0 and 5
        // from 40 give starts 40, 43 and 43, and end 48.
        level.argument_start[k] = at;
        std::copy(arguments.texts[k].begin(), arguments.texts[k].end(),
                  stack.argument_text.begin() + static_cast<std::ptrdiff_t>(at));
        at += static_cast<int32_t>(arguments.texts[k].size());
    }
    level.argument_end = at;
    level.save_start = stack.save_used;
    level.save_length = rest;
    for (int32_t i = 0; i < rest; ++i) {
        stack.save_area[static_cast<std::size_t>(stack.save_used + i)] =
            line.chars[static_cast<std::size_t>(rest_from + i)];
    }
    stack.save_used += rest;
    // Counted last, once the level is complete.
    ++stack.depth;
    directive_done();
}

// Works on the innermost level, whose texts are the last in the area, so moving them disturbs no
// other level.
void CIMARG() {
    CiInputStack& stack = ci_input_stack();
    if (stack.depth < 1 || stack.levels[static_cast<std::size_t>(stack.depth)].line_counter < 0) {
        return directive_failed(12);
    }
    CiInputLevel& level = stack.levels[static_cast<std::size_t>(stack.depth)];
    int32_t code = 0;
    CICHRB(code);
    if (code < '1' || code > '0' + std::min(ci_limits().level_arguments, kMaxLevelArguments)) return directive_failed(35);
    const int32_t n = code - '0';
    CICHAR(code);
    // A second digit is refused rather than letting "10" pass as argument 1.
    if (directive_digit(code)) return directive_failed(36);
    while (code == ' ') CICHAR(code);
    if (code != '=') return directive_failed(35);
    std::vector<int32_t> text;
    CICHAR(code);
    // The text runs to the end of the line, blanks after the equals sign included; with nothing
    // there the argument becomes empty.
    while (code != kNewlineCode && code != kEndOfLineSentinel) {
        text.push_back(code);
        CICHAR(code);
    }
    // Arguments not given so far are empty.
    while (level.argument_count < n) level.argument_start[static_cast<std::size_t>(level.argument_count++)] = level.argument_end;
    const int32_t start = level.argument_start[static_cast<std::size_t>(n - 1)];
    const int32_t old_end = n < level.argument_count ? level.argument_start[static_cast<std::size_t>(n)] : level.argument_end;
    // Negative when the text shrinks. With "AB", "CDE" and "F" at 0, 2 and 5, setting argument 2
    // to "X" gives 1 - 3 = -2: "F" moves to 3 and the end from 6 to 4.
    const int32_t grow = static_cast<int32_t>(text.size()) - (old_end - start);
    // Tested before any text moves; empty arguments added above stay counted.
    if (level.argument_end + grow > static_cast<int32_t>(stack.argument_text.size())) return directive_failed(37);
    std::vector<int32_t>& area = stack.argument_text;
    // The later arguments are copied out first, as a longer text would overwrite them.
    std::vector<int32_t> tail(area.begin() + old_end, area.begin() + level.argument_end);
    std::copy(text.begin(), text.end(), area.begin() + start);
    std::copy(tail.begin(), tail.end(), area.begin() + start + static_cast<int32_t>(text.size()));
    // Index n is the argument after the n-th, because the starts count from 0.
    for (int32_t k = n; k < level.argument_count; ++k) level.argument_start[static_cast<std::size_t>(k)] += grow;
    level.argument_end += grow;
    directive_done();
}

}  // namespace krv
