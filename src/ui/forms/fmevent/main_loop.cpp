// The main loop in both modes. On a terminal (or a pipe) it reads command
// lines; in graphics mode the toolkit owns the loop and hands every event to
// the main callback.
#include "ui/forms/main_loop.h"

#include <array>
#include <string>

#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "platform/kandor/event_queue.h"
#include "platform/os/standard_handles.h"
#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "support/narrow.h"
#include "system/process/command_mask.h"
#include "system/process/process_exit.h"
#include "system/process/terminal_input.h"
#include "system/text/fixed_text.h"
#include "system/text/passwords.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/forms_update.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

// A piped line is held to the line editor's length, so that the same line
// does the same whether typed or piped.
constexpr std::size_t kLongestPipedLine = kCommandLineLength;

void run_line(std::string_view line) { ZEKDO1(line, narrow<int32_t>(line.size())); }

// Once a line that carried a password has run, the read buffer here keeps
// no copy of it (the engine wipes its own).
void forget_secret_line(std::span<char> line) { wipe_secret(line); }

// The refused line counts as a line of the input, and the report quotes its
// start (marked as cut), not the line before it.
void refuse_long_line(std::string_view start) {
    zek_count_refused_line(std::string(trim_right(start)) + "...");
    // Raised outside any command, so it is put out here.
    PRMESS(47, 14);
    zek_report_pending_error();
}

// At a terminal Ctrl-C never ends the session: at the prompt it throws the
// line typed away, and while a line runs it is the keyboard interrupt that
// macros and long commands look for and stop at.
[[noreturn]] void terminal_loop() {
    SYTRPI();
    console_take_interrupt_key(true);
    std::array<char, kCommandLineLength> text{};
    while (true) {
        const int32_t count = TTYGTL(text);
        // The terminal's own settings while the line runs: Ctrl-C is the
        // keyboard interrupt again, and one that came before is forgotten.
        CONECH();
        SYINTR();
        if (count == kLineTooLong) {
            refuse_long_line(std::string_view(text.data(), text.size()));
            continue;
        }
        const std::string_view typed(text.data(), static_cast<std::size_t>(count));
        const bool secret = mask_command_line(typed) != typed;
        run_line(typed);
        if (secret) forget_secret_line(text);
    }
}

void terminal_main_loop(int32_t& done) {
    if (os::standard_input_is_terminal()) terminal_loop();
    std::string line;
    while (true) {
        CONTXT(kCommandPrompt);
        const LineRead read = console_read_line(line, kLongestPipedLine);
        if (read == LineRead::end) {
            CONOUT({});
            done = 1;
            return;
        }
        if (read == LineRead::too_long) {
            CONOUT({});
            refuse_long_line(line);
            continue;
        }
        // The echo stands where the terminal shows what was typed: a login's
        // password must not show there.
        const std::string shown = mask_command_line(line);
        CONOUT(shown);
        run_line(line);
        if (shown != line) forget_secret_line(line);
    }
}

}  // namespace

void FMSTRT(int32_t& done) {
    done = 0;
    ZEKDO1({}, 0);
    if (!in_graphics_mode()) {
        terminal_main_loop(done);
        return;
    }
    FZXUPD();
    fm_register_callbacks();
    kandor::UISTRT();
    done = 1;
}

void fm_register_callbacks() {
    kandor::UI_set_main_callback(&fm_main_callback);
    kandor::UI_set_exception_handler(&fm_exception_handler);
}

extern "C" int fm_main_callback(int32_t widget, int32_t code) {
    UIEVNT(widget, code);
    return 1;
}

}  // namespace krv
