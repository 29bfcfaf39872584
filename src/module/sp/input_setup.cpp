// Set-up of the input processor: the full initialisation with its default
// limits, the limit setters, the start-up during module registration and the
// small queries and setters of the reader's state.
#include <algorithm>
#include <array>

#include "language/macro/command_engine.h"
#include "language/values/expression_library.h"
#include "module/muvosp/fatal_engine_error.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "module/sp/input_records.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

// CISCIN() numbers the input levels upwards from here: level 1 gets 1001, level 2 gets 1002.
constexpr int32_t kStartupLevelNumber = 1'001;

// Tokens are counted from 1, hence the extra word; the reserve lies beyond the limit itself.
// Resizing drops the tokens held.
void size_token_array(int32_t words) {
    CiTokenArray& tokens = ci_token_array();
    tokens.words.assign(static_cast<std::size_t>(words) + 1 + kFileNameReserveWords, 0);
    tokens.used = 0;
    tokens.current = 0;
}

// With the read position past the length nothing is left to read, which is how ci_line_outcome()
// tests for more input. The old characters stay in the buffer.
void empty_line() {
    CiLineBuffer& line = ci_line_buffer();
    line.length = 0;
    line.read_position = 1;
    line.keep_length = 0;
    line.current_char = kNewlineCode;
    line.current_class = 0;
    line.last_class = 1;
}

}  // namespace

// A positive origin only empties the line, so limits, levels and save area survive; CIPOPL() needs
// this short form. Zero or less resets everything.
void CIINIT(int32_t origin) {
    if (origin > 0) {
        empty_line();
        ci_line_buffer().origin = origin;
        return;
    }
    // The limits come first because the sizes below are read from them.
    ci_limits() = CiLimits{};
    const CiLimits& limits = ci_limits();
    CiLineBuffer& line = ci_line_buffer();
    line = CiLineBuffer{};
    empty_line();
    size_token_array(limits.token_words);
    CISTQU(limits.queue_words);
    CISTSV(limits.save_words);
    CISTIS(limits.argument_text);
    ci_input_stack().depth = 0;
    CiInterpreter& state = ci_interpreter();
    // The area goes before the reset, which overwrites its number.
    if (state.area != 0) HDLTAR(state.area);
    state = CiInterpreter{};
    ci_reset_output_lists();
    CISMOD(SPSYN2, ACTION);
}

// A negative size changes nothing, not even the other limit.
void CISTKA(int32_t token_words, int32_t auxiliary_words) {
    if (token_words < 0 || auxiliary_words < 0) return;
    ci_limits().token_words = token_words;
    ci_limits().auxiliary_words = auxiliary_words;
    size_token_array(token_words);
}

// 6 gives 200, while 7 is taken as it is.
void CISTSY(int32_t words) { ci_limits().synonym_words = words < 7 ? 200 : words; }

void CISTGD(int32_t depth) {
    if (depth >= 0) ci_limits().graph_depth = std::min(depth, kMaxGraphDepth);
}

// Two words of the length are held back, so 2 or less leaves a usable length of 0.
void CISTLB(int32_t length) {
    const int32_t usable = std::clamp(length, 2, kLineBufferWords) - 2;
    ci_limits().usable_length = usable;
    ci_limits().input_width = usable;
}

// Begin and end meet at the size, which ci_line_outcome() takes as an empty queue.
void CISTQU(int32_t words) {
    CiQueue& queue = ci_queue();
    const int32_t size = std::max(words, 0);
    ci_limits().queue_words = size;
    queue.words.assign(static_cast<std::size_t>(size), 0);
    queue.begin = size;
    queue.end = size;
    queue.overflow = false;
}

// Open levels lose the line rests they saved, since CIPOPL() restores no more than the used part.
void CISTSV(int32_t words) {
    const int32_t size = std::max(words, 0);
    ci_limits().save_words = size;
    ci_input_stack().save_area.assign(static_cast<std::size_t>(size), 0);
    ci_input_stack().save_used = 0;
}

// This also raises the level count to its maximum, so a lower count from CISTIL() must be set
// afterwards.
void CISTIS(int32_t text_area) {
    const int32_t size = text_area < 0 ? 100 : text_area;
    CiLimits& limits = ci_limits();
    limits.argument_text = size;
    limits.input_levels = kMaxInputLevels;
    limits.level_arguments = kMaxLevelArguments;
    ci_input_stack().argument_text.assign(static_cast<std::size_t>(size), 0);
}

// Switches off every flag it covers; CISCIN() therefore saves the flags beforehand.
void CISTTF(int32_t flags) {
    ci_limits().trace_flags = std::clamp(flags, 0, kTraceFlagCount);
    for (int32_t flag = 1; flag <= ci_limits().trace_flags; ++flag) MTRSFL(flag, 0);
}

void CISTMB(int32_t flag) { ci_limits().mark_offset = flag % 2 != 0 ? kStartupMarkOffset : 128; }

// The width is at most 120 but never less than the column: 15 and 79 give 79, 15 and 200 give 120,
// 15 and 10 give 15.
void CISTLW(int32_t column, int32_t line) {
    ci_limits().listing_column = column;
    ci_limits().listing_width = std::max(std::min(line, 120), column);
}

// Entry 0 belongs to level 1. Levels beyond the end of the numbers keep the number they had.
void CISTIL(std::span<const int32_t> numbers, int32_t levels) {
    const int32_t count = std::clamp(levels, 0, kMaxInputLevels);
    ci_limits().input_levels = count;
    CiInputStack& stack = ci_input_stack();
    for (int32_t k = 0; k < count && static_cast<std::size_t>(k) < numbers.size(); ++k) {
        stack.levels[static_cast<std::size_t>(k) + 1].number = numbers[static_cast<std::size_t>(k)];
    }
}

void CISTAR(std::string_view text) {
    ci_line_buffer().star_text.assign(text.substr(0, static_cast<std::size_t>(kMaxStarText)));
}

void CIORIG(int32_t& origin, bool& macro_active) {
    origin = ci_line_buffer().origin;
    macro_active = !ZEKTOP();
}

// With an offset of 128, code 164 gives the escape code and 36, while 65 gives 65 and 0.
void CIMARK(int32_t code, int32_t& first, int32_t& second) {
    const int32_t offset = ci_limits().mark_offset;
    if (code >= offset) {
        first = kEscapeCode;
        second = code % offset;
        return;
    }
    first = code;
    second = 0;
}

// A negative counter stays negative: at -5, setting 12 gives -12. CIMARG() refuses levels with a
// negative counter.
[[gnu::hot]] void CISETN(int32_t n) {
    CiInputStack& stack = ci_input_stack();
    if (stack.depth < 1) return;
    int32_t& counter = stack.levels[static_cast<std::size_t>(stack.depth)].line_counter;
    counter = counter < 0 ? -std::abs(n) : n;
}

// Undoes CIMACR(). The line must be emptied before the saved rest is copied in, or the rest would
// be lost.
void CIPOPL() {
    CiInputStack& stack = ci_input_stack();
    if (stack.depth < 1) return;
    const CiInputLevel level = stack.levels[static_cast<std::size_t>(stack.depth)];
    --stack.depth;
    CIINIT(level.saved_origin);
    // The rest of the line that the level interrupted is read next.
    CiLineBuffer& line = ci_line_buffer();
    // With 50 words used and a start of 30, at most 20 come back, whatever length was saved.
    const int32_t held = std::max(0, std::min(kLineBufferWords, stack.save_used - level.save_start));
    const int32_t length = std::clamp(level.save_length, 0, held);
    for (int32_t i = 0; i < length; ++i) {
        line.chars[static_cast<std::size_t>(i) + 1] = stack.save_area[static_cast<std::size_t>(level.save_start + i)];
    }
    line.length = length;
    line.read_position = 1;
    stack.save_used = std::max(level.save_start, 0);
}

// The short initialisation must follow the full one, which replaces the line buffer and with it
// the origin.
void CISCIN() {
    std::array<int32_t, kTraceFlagCount> saved{};
    for (int32_t flag = 1; flag <= kTraceFlagCount; ++flag) saved[static_cast<std::size_t>(flag) - 1] = trace_flag(flag);
    CIINIT(0);
    CIINIT(1);
    // The setters follow CIINIT(0), which would put the default limits back.
    CISTKA(6'000, 502);
    CISTIS(500);
    std::array<int32_t, kMaxInputLevels> numbers{};
    for (int32_t k = 0; k < kMaxInputLevels; ++k) numbers[static_cast<std::size_t>(k)] = kStartupLevelNumber + k;
    CISTIL(numbers, kMaxInputLevels);
    CISTSY(10'000);
    CISTTF(kTraceFlagCount);
    CISTGD(kMaxGraphDepth);
    CISTLB(kLineBufferWords);
    CISTMB(1);
    CISTLW(15, 79);
    // Restored before the flag for NXFLAG() is read below.
    for (int32_t flag = 1; flag <= kTraceFlagCount; ++flag) MTRSFL(flag, saved[static_cast<std::size_t>(flag) - 1]);
    zek_start_engine(FATZEK);
    NXINIT();
    // The expression actions trace their routines at the flag of their tests.
    NXFLAG(trace_flag(kExpressionTestFlag));
    SCURIN(false);
}

void SCVERS(std::span<char> text) { put_padded(text, "KRVSP 3.2"); }

}  // namespace krv
