/*
 * Turns the kernel's trace switches on and off and sends what they let through to the trace
 * callback. The callback's first argument tells the kinds apart: 1 for entering a routine, 2 for
 * leaving it with the last error code, 3 for a message text. Sections keep their layer numbers on
 * a stack in the tracing record, so that a leave is traced under the layer it entered. The
 * switches also steer the page layer's frame view, which has to take its whole path while tracing
 * is on.
 */
#include "database/kernel/control/kernel_tracing.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>

#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "database/kernel/pages/frame_view.h"
#include "support/narrow.h"

namespace krv {
namespace {

// The switch that each character of DB_TRACE and each bit of a trace mask sets.
struct TraceSwitchKey {
    char character;
    int32_t bit;
    int32_t trace_switch;
};
constexpr std::array<TraceSwitchKey, 12> kTraceSwitchKeys{{
    {'U', 0x1, kDb5TraceUser},
    {'1', 0x10, 1},
    {'2', 0x20, 2},
    {'3', 0x40, 3},
    {'4', 0x80, 4},
    {'5', 0x100, 5},
    {'6', 0x200, 6},
    {'B', 0x1000, kDb5TraceBlocks},
    {'M', 0x2000, kDb5TraceMemory},
    {'S', 0x4000, kDb5TraceStacks},
    {'L', 0x8000, kDb5TraceLocks},
    {'W', 0x10000, kDb5TraceWrites},
}};

// Sets the switches from first to last, both included, and adds to those already set; nothing is
// switched off here.
void set_switches(int32_t first, int32_t last) {
    Db5Tracing& tracing = db5_tracing();
    for (int32_t n = first; n <= last; ++n) tracing.switches[static_cast<std::size_t>(n)] = true;
    tracing.tracing_on = true;
    db1_frame_view().whole_path = true;
}

// A message text is cut to this many characters; the kernel's longest, the
// file-layer error texts, are far shorter.
constexpr std::size_t kMessageSize = 1024;

void send_message(std::string_view text) {
    if (DbTraceCallback trace = db_callbacks().db_trace_callback) trace(3, text, {});
}

void write_message(int32_t trace_switch, const char* format, va_list arguments) {
    // Tested before the formatting, so a message nobody traces costs no more than these two
    // checks.
    if (!db5_tracing().tracing_on || !db5_trace_switch(trace_switch)) return;
    std::array<char, kMessageSize> text;
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    if (length < 0) return;
    // vsnprintf returns the length the full text would have had, not what it stored: for a text of
    // 1,500 characters the view must end at 1,023, before the terminating zero.
    send_message({text.data(), std::min(static_cast<std::size_t>(length), text.size() - 1)});
}

[[gnu::format(printf, 1, 2)]] void write_memory_message(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write_message(kDb5TraceMemory, format, arguments);
    va_end(arguments);
}

uintptr_t address_of(const void* at) { return reinterpret_cast<uintptr_t>(at); }

}  // namespace

void db5_clear_tracing() {
    // Replacing the whole record also empties the section stack, which Db5Section::leave allows
    // for.
    db5_tracing() = Db5Tracing{};
    Db1FrameView& view = db1_frame_view();
    // Frame trampling needs the whole path too, so it stays on for that even with tracing off.
    view.whole_path = view.trampling;
}

void db5_set_tracing(int32_t mask) {
    switch (mask) {
        case 0:
            db5_clear_tracing();
            return;
        case 1:
            set_switches(kDb5TraceUser, kDb5TraceUser);
            return;
        case 2:
            set_switches(kDb5TraceUser, 6);
            return;
        // Any other mask is read bit by bit: 0x30 sets layers 1 and 2. The values 1 and 2 are
        // taken as whole commands above, and bits without a key are ignored.
        default:
            for (const TraceSwitchKey& key : kTraceSwitchKeys) {
                if ((mask & key.bit) != 0) set_switches(key.trace_switch, key.trace_switch);
            }
    }
}

void db5_set_tracing_from_text(std::string_view text) {
    // The two words are matched before the single characters, which would misread them: "ALL"
    // would set just the locks by its L, and "USER" the user and stack switches by its U and S. A
    // text such as "15B" sets layers 1 and 5 and the blocks, in whatever order it is written.
    if (text == "ALL") {
        set_switches(kDb5TraceUser, 5);
    } else if (text == "USER") {
        set_switches(kDb5TraceUser, kDb5TraceUser);
    } else {
        for (const TraceSwitchKey& key : kTraceSwitchKeys) {
            if (text.find(key.character) != std::string_view::npos) {
                set_switches(key.trace_switch, key.trace_switch);
            }
        }
    }
}

void Db5Section::enter(std::string_view section, std::string_view name) {
    Db5Tracing& tracing = db5_tracing();
    // The layer is the section number's first digit: "5.2.4" gives 5. An empty number, or a first
    // character outside 1 to 6, gives 0, which is stacked like the others but never traced.
    const int32_t digit = section.empty() ? 0 : section.front() - '0';
    layer_ = digit >= 1 && digit <= 6 ? digit : 0;
    // A section nested deeper than the stack holds is still traced, only not
    // stacked; its own layer stands in for the one it would pop.
    if (tracing.section_depth < kDb5SectionStackSize) {
        tracing.sections[static_cast<std::size_t>(tracing.section_depth++)] = layer_;
        pushed_ = true;
    }
    if (layer_ > 0 && tracing.switches[static_cast<std::size_t>(layer_)]) {
        if (DbTraceCallback trace = db_callbacks().db_trace_callback) {
            constexpr std::array<int32_t, 2> kNullReference{0, 0};
            trace(1, name, kNullReference);
        }
    }
}

void Db5Section::leave() {
    Db5Tracing& tracing = db5_tracing();
    // Tracing switched off inside the function emptied the stack with it.
    if (!tracing.tracing_on) return;
    int32_t layer = layer_;
    // The depth is tested as well as pushed_, since tracing may have been cleared and switched on
    // again inside the function; the stack is then empty and the section's own layer is used.
    if (pushed_ && tracing.section_depth > 0) {
        layer = tracing.sections[static_cast<std::size_t>(--tracing.section_depth)];
    }
    if (layer > 0 && tracing.switches[static_cast<std::size_t>(layer)]) {
        if (DbTraceCallback trace = db_callbacks().db_trace_callback) {
            const std::array<int32_t, 2> words{db_last_error(), 0};
            trace(2, " ", words);
        }
    }
}

// Defines one variadic writer for each switch. The argument list has to be started and ended in
// the variadic function itself, so write_message takes it ready made.
#define KRV_DB5_MESSAGE_WRITER(function, trace_switch) \
    void function(const char* format, ...) {           \
        va_list arguments;                             \
        va_start(arguments, format);                   \
        write_message(trace_switch, format, arguments); \
        va_end(arguments);                             \
    }

KRV_DB5_MESSAGE_WRITER(db5_trace_blocks, kDb5TraceBlocks)
KRV_DB5_MESSAGE_WRITER(db5_trace_stacks, kDb5TraceStacks)
KRV_DB5_MESSAGE_WRITER(db5_trace_locks, kDb5TraceLocks)
KRV_DB5_MESSAGE_WRITER(db5_trace_writes, kDb5TraceWrites)

#undef KRV_DB5_MESSAGE_WRITER

void db5_trace_malloc(std::string_view label, std::size_t bytes, const void* at) {
    // The label is a view that need not end in a zero, so its length is passed as the precision,
    // which printf requires to be an int.
    write_memory_message("malloc %.*s:%zu bytes at locn %" PRIxPTR "\n", narrow<int>(label.size()),
                         label.data(), bytes, address_of(at));
}

void db5_trace_realloc(std::string_view label, std::size_t old_bytes, const void* old_at,
                       std::size_t new_bytes, const void* new_at) {
    // Sent as two messages that make up one line: the first has no newline, and the second must
    // follow it directly.
    write_memory_message("realloc %.*s:%zu bytes at locn %" PRIxPTR, narrow<int>(label.size()),
                         label.data(), old_bytes, address_of(old_at));
    write_memory_message(" to %zu bytes at locn %" PRIxPTR "\n", new_bytes, address_of(new_at));
}

void db5_trace_free(std::string_view label, std::size_t bytes, const void* at) {
    // Takes the address as a number and never reads through it.
    write_memory_message("free %.*s:%zu bytes at locn %" PRIxPTR "\n", narrow<int>(label.size()),
                         label.data(), bytes, address_of(at));
}

}  // namespace krv
