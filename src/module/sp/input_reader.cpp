// The reader: characters of the line buffer one at a time, with the queued
// text inserted first, new lines read from the line source when the line is
// used up, and the read-time escapes resolved as they are met. The line-time
// escapes are applied once, when a line comes in.
#include "module/sp/input_reader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "language/macro/command_engine.h"
#include "module/sp/command_synonyms.h"
#include "module/sp/input_records.h"
#include "ui/gadgets/line_source.h"

namespace krv {
namespace {

constexpr int32_t kBlankCode = 32;

int32_t upper(int32_t code) {
    return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
}

bool is_marked(int32_t code) { return code >= ci_limits().mark_offset && code != kEndOfLineSentinel; }

// Removes the characters from..to-1 of the line, closing it up.
void remove_span(CiLineBuffer& line, int32_t from, int32_t to) {
    if (to <= from) return;
    auto first = line.chars.begin() + from;
    std::copy(line.chars.begin() + to, line.chars.begin() + line.length + 1, first);
    line.length -= to - from;
}

// Inserts the queued text at the read position; false (with the message
// raised and the queue emptied) when it cannot be read.
bool take_queue() {
    CiQueue& queue = ci_queue();
    CiLineBuffer& line = ci_line_buffer();
    if (queue.overflow) {
        queue.overflow = false;
        queue.begin = queue.end;
        CIERR(61);
        return false;
    }
    const int32_t n = queue.end - queue.begin;
    if (line.read_position > line.length) {
        // Nothing of the line is left to read: the queued text makes the line.
        line.read_position = 1;
        line.length = 0;
    }
    if (line.length + n > ci_limits().usable_length) {
        queue.begin = queue.end;
        CIERR(14);
        return false;
    }
    auto at = line.chars.begin() + line.read_position;
    std::copy_backward(at, line.chars.begin() + line.length + 1, line.chars.begin() + line.length + 1 + n);
    std::copy(queue.words.begin() + queue.begin, queue.words.begin() + queue.end, at);
    line.length += n;
    queue.begin = queue.end;
    return true;
}

// A line ending in an odd run of escape characters goes on in the next line:
// the last escape is the continuation mark, the others pair up as literals.
bool continues(const CiLineBuffer& line, int32_t first) {
    int32_t run = 0;
    for (int32_t i = line.length; i >= first && line.chars[static_cast<std::size_t>(i)] == line.escape; --i) ++run;
    return run % 2 == 1;
}

// The line-time escapes over the characters from the read position on; true
// when "$=" cut the line, so that the next line is to be read.
[[gnu::hot]] bool apply_line_escapes(CiLineBuffer& line) {
    const int32_t offset = ci_limits().mark_offset;
    const int32_t from = line.read_position;
    int32_t out = from;
    int32_t in = from;
    const int32_t end = line.length;  // the newline
    auto& chars = line.chars;
    auto at = [&](int32_t i) -> int32_t& { return chars[static_cast<std::size_t>(i)]; };
    // Most lines hold no escape and no offset is set: every character stays.
    if (!line.offset_128 && from <= end &&
        std::find(chars.begin() + from, chars.begin() + end, line.escape) == chars.begin() + end) {
        at(end) = kNewlineCode;
        line.length = end;
        return false;
    }
    while (in < end) {
        const int32_t c = at(in);
        if (c != line.escape || in + 1 >= end) {
            at(out++) = line.offset_128 && c != kNewlineCode ? c + 128 : c;
            ++in;
            continue;
        }
        const int32_t next = at(in + 1);
        switch (upper(next)) {
            case '=':
                // Cut here: what stands before becomes the keep length.
                line.keep_length = out - 1;
                line.length = out - 1;
                return true;
            case 'C':
                if (out > from) --out;
                in += 2;
                break;
            case 'L':
                out = from;
                in += 2;
                break;
            case 'N':
                in += 2;
                break;
            case 'X':
                if (in + 2 < end && (at(in + 2) == '+' || at(in + 2) == '-')) {
                    line.offset_128 = at(in + 2) == '+';
                    in += 3;
                } else if (in + 2 < end) {
                    at(out++) = at(in + 2) + 128;
                    in += 3;
                } else {
                    in += 2;
                }
                break;
            default:
                at(out++) = next + offset;
                in += 2;
                break;
        }
    }
    at(out) = kNewlineCode;
    line.length = out;
    return false;
}

// Sets the line to the marked characters given (a directive ending the
// level, or closing a comment), followed by the newline.
void set_marked_line(CiLineBuffer& line, std::initializer_list<int32_t> letters) {
    int32_t at = line.read_position;
    for (int32_t letter : letters) line.chars[static_cast<std::size_t>(at++)] = letter + ci_limits().mark_offset;
    line.length = at - 1;
}

// End of input: what the line becomes depends on the token in progress.
void end_of_input(CiLineBuffer& line) {
    CiInputStack& stack = ci_input_stack();
    const bool counted_level = stack.depth > 0 && stack.levels[static_cast<std::size_t>(stack.depth)].line_counter >= 0;
    line.length = line.read_position - 1;
    if (line.current_class == kClassComment) {
        CIERR(65);
        // The comment is closed; only a command file has a level to end, and
        // ending one where there is none would be a second, unrelated error.
        if (counted_level) {
            set_marked_line(line, {')', '.'});
        } else {
            set_marked_line(line, {')'});
        }
        return;
    }
    if (line.current_class == 6) {
        CIERR(ZEKTOP() ? 10 : 66);
        // The text's own opening character closes it.
        line.chars[static_cast<std::size_t>(line.read_position)] =
            line.chars[static_cast<std::size_t>(line.token_start + 1)];
        line.length = line.read_position;
        return;
    }
    if (line.current_class != 0) CIERR(66);
    if (counted_level) {
        set_marked_line(line, {'.'});
        return;
    }
    line.origin = 1;
}

// Reads the next line from the line source behind the read position; false
// (the message raised) when the read failed.
[[gnu::hot]] bool read_line() {
    CiLineBuffer& line = ci_line_buffer();
    const CiLimits& limits = ci_limits();
    if (line.current_class == 0) line.read_position = 1;
    CiInputStack& stack = ci_input_stack();
    if (stack.depth > 0) {
        int32_t& counter = stack.levels[static_cast<std::size_t>(stack.depth)].line_counter;
        if (counter >= 0) ++counter;
    }
    const int32_t first = line.read_position;
    while (true) {
        const int32_t room =
            std::max(0, std::min(limits.usable_length - (line.read_position - 1), limits.input_width));
        int32_t length = line.keep_length;
        int32_t status = 0;
        IMCURA(std::span<int32_t>(line.chars).subspan(static_cast<std::size_t>(line.read_position),
                                                      static_cast<std::size_t>(room)),
               room, length, status);
        line.keep_length = 0;
        if (status == kLineSourceEnd || length < 0) {
            if (line.read_position > first) {
                // A continued line ended by the end of input: what came before
                // the end takes its escapes as any line does.
                line.chars[static_cast<std::size_t>(line.read_position)] = kNewlineCode;
                line.length = line.read_position;
                line.read_position = first;
                apply_line_escapes(line);
                line.keep_length = 0;
                line.read_position = line.length;
            }
            // What the end puts in the line is read text already: the escapes
            // (an offset of 128 set earlier among them) must not change the
            // marks that close it, or the comment never ends.
            end_of_input(line);
            line.chars[static_cast<std::size_t>(line.length + 1)] = kNewlineCode;
            ++line.length;
            line.read_position = first;
            return true;
        } else if (status != 0) {
            line.length = line.read_position - 1;
            CIERR(14);
            return false;
        } else {
            line.length = line.read_position - 1 + std::min(length, room);
        }
        line.chars[static_cast<std::size_t>(line.length + 1)] = kNewlineCode;
        if (line.length >= line.read_position && continues(line, line.read_position)) {
            // The final escape joins the next line in its place.
            if (line.current_class != kClassComment) line.current_class = kClassContinued;
            line.read_position = line.length;
            continue;
        }
        ++line.length;
        line.read_position = first;
        if (!apply_line_escapes(line)) return true;
        // "$=" cut the line: its front is offered again with the next line.
    }
}

// Argument k of the current input level, as a span of the argument text;
// empty when there is no such argument.
std::span<const int32_t> level_argument(int32_t k) {
    const CiInputStack& stack = ci_input_stack();
    if (stack.depth < 1) return {};
    const CiInputLevel& level = stack.levels[static_cast<std::size_t>(stack.depth)];
    if (level.line_counter < 0 || k > level.argument_count) return {};
    const int32_t start = level.argument_start[static_cast<std::size_t>(k - 1)];
    const int32_t end = k < level.argument_count ? level.argument_start[static_cast<std::size_t>(k)] : level.argument_end;
    return std::span<const int32_t>(stack.argument_text).subspan(static_cast<std::size_t>(start),
                                                                 static_cast<std::size_t>(end - start));
}

// Replaces the characters from..to-1 by the text; false when the line would
// pass the usable length.
bool replace_span(CiLineBuffer& line, int32_t from, int32_t to, std::span<const int32_t> text) {
    const int32_t grow = static_cast<int32_t>(text.size()) - (to - from);
    if (line.length + grow > ci_limits().usable_length) return false;
    auto begin = line.chars.begin();
    if (grow > 0) {
        std::copy_backward(begin + to, begin + line.length + 1, begin + line.length + 1 + grow);
    } else if (grow < 0) {
        std::copy(begin + to, begin + line.length + 1, begin + to + grow);
    }
    std::copy(text.begin(), text.end(), begin + from);
    line.length += grow;
    return true;
}

// A "$:" reference starting at the marked character before the read
// position; the global synonym's text, or nothing, replaces it.
bool global_synonym_reference(CiLineBuffer& line) {
    const int32_t start = line.read_position - 1;
    const int32_t closing = ':' + ci_limits().mark_offset;
    std::vector<int32_t> name;
    for (int32_t i = line.read_position; i <= line.length; ++i) {
        const int32_t c = line.chars[static_cast<std::size_t>(i)];
        if (c == kNewlineCode) break;
        if (c == closing) {
            const std::vector<int32_t> text = ci_global_synonym_text(name);
            if (!replace_span(line, start, i + 1, text)) {
                CIERR(14);
                return false;
            }
            line.read_position = start;
            return true;
        }
        name.push_back(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    CIERR(55);
    return false;
}

void give_sentinel(int32_t& code) {
    code = kEndOfLineSentinel;
    ci_line_buffer().current_char = code;
}

}  // namespace

bool ci_read_line() { return read_line(); }

bool ci_kept_line_possible() { return IMKEPT_possible(); }

void ci_read_kept_line(int32_t count, const std::string& stored) {
    CiInputStack& stack = ci_input_stack();
    if (stack.depth > 0) {
        int32_t& counter = stack.levels[static_cast<std::size_t>(stack.depth)].line_counter;
        if (counter >= 0) ++counter;
    }
    IMKEPT(count, stored);
}

bool ci_function_scope_running() { return ZEKISF(); }

[[gnu::hot]] void CICHAR(int32_t& code) {
    CiLineBuffer& line = ci_line_buffer();
    const CiQueue& queue = ci_queue();
    if ((queue.begin < queue.end || queue.overflow) && !take_queue()) return give_sentinel(code);
    while (true) {
        if (line.read_position > line.length && !read_line()) return give_sentinel(code);
        const int32_t c = line.chars[static_cast<std::size_t>(line.read_position++)];
        if (!is_marked(c)) {
            code = c;
            break;
        }
        const int32_t letter = c - ci_limits().mark_offset;
        if (letter == line.escape) {
            code = line.escape;
            break;
        }
        if (letter == '*') {
            // A comment: the rest of the line up to its newline goes.
            const int32_t start = line.read_position - 1;
            int32_t end = start;
            while (end <= line.length && line.chars[static_cast<std::size_t>(end)] != kNewlineCode) ++end;
            remove_span(line, start, end);
            line.read_position = start;
            continue;
        }
        if (letter >= '1' && letter <= '9') {
            const int32_t start = line.read_position - 1;
            if (!replace_span(line, start, start + 1, level_argument(letter - '0'))) {
                CIERR(13);
                return give_sentinel(code);
            }
            line.read_position = start;
            continue;
        }
        if (letter == '0' && ci_input_stack().depth > 0) {
            const CiInputStack& stack = ci_input_stack();
            const std::string& name = stack.levels[static_cast<std::size_t>(stack.depth)].file_name;
            const std::vector<int32_t> text(name.begin(), name.end());
            const int32_t start = line.read_position - 1;
            if (!replace_span(line, start, start + 1, text)) {
                CIERR(13);
                return give_sentinel(code);
            }
            line.read_position = start;
            continue;
        }
        if (letter == ':') {
            if (!global_synonym_reference(line)) return give_sentinel(code);
            continue;
        }
        code = c;
        break;
    }
    line.current_char = code;
}

[[gnu::hot]] void CICHRB(int32_t& code) {
    CiLineBuffer& line = ci_line_buffer();
    bool blank = false;
    CICHAR(code);
    while (code == kBlankCode) {
        blank = true;
        CICHAR(code);
    }
    line.preceded_by_blank = blank;
}

[[gnu::hot]] void CIUNRD() {
    CiLineBuffer& line = ci_line_buffer();
    if (line.read_position > 1) --line.read_position;
}

void CIDISC() {
    CiLineBuffer& line = ci_line_buffer();
    line.current_char = kNewlineCode;
    line.last_class = 1;
    line.read_position = line.length + 1;
}

}  // namespace krv
