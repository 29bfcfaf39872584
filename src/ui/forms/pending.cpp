// Error reports until the forms layer exists: there is no graphics mode yet,
// so every report goes to the channel "ERROR".
#include "ui/forms/forms_alerts.h"

#include "runtime/messages/message_routines.h"

namespace krv {

void ERROR3(std::string_view text) { ERROR2(text); }

}  // namespace krv

// ---- Module mode and cursor input ----------------------------------------------
// Until the forms layer starts graphics, the module mode and device words are
// kept as the start-up sets them (terminal mode on a terminal device until
// then), and no cursor pick is ever pending unless a caller says so.
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

struct ModeWords {
    int32_t mode = 0;
    int32_t device = kTerminalDeviceType;
    bool cursor_pending = false;
};

ModeWords& mode_words() {
    static ModeWords record;
    return record;
}

}  // namespace

int32_t QRYMOD() { return mode_words().mode; }

void SETMOD(int32_t mode) { mode_words().mode = mode; }

int32_t QRYDEV() { return mode_words().device; }

void SETDEV(int32_t device) { mode_words().device = device; }

bool QCURIN() { return mode_words().cursor_pending; }

void SCURIN(bool pending) { mode_words().cursor_pending = pending; }

}  // namespace krv

// ---- Alpha windows ---------------------------------------------------------------
// No window exists before the forms layer starts graphics.
#include "ui/forms/alpha_windows.h"

namespace krv {

void mf_clear_alpha(std::string_view /*name*/) {}

}  // namespace krv

// ---- Tracked names ---------------------------------------------------------------
// No form exists before the forms layer starts graphics, so no form tracks
// anything.
#include "ui/forms/tracked_names.h"

namespace krv {

void FCHTKA(std::string_view /*name*/, int32_t /*length*/) {}

}  // namespace krv

// ---- Interaction manager start --------------------------------------------------
// There is no user-interface toolkit here: the interaction manager starts in
// terminal form whatever is asked, and the pieces it would set up before it
// have nothing to act on.
#include "system/text/fixed_text.h"
#include "ui/forms/interaction_manager.h"

namespace krv {

void UNINIT(std::string_view /*product_name*/, int32_t /*graphics*/, int32_t /*manager_logical*/,
            int32_t /*start_screen*/, std::string_view /*directory*/, int32_t& status) {
    status = 0;
}

void FSEVAP(int32_t /*number*/, std::string_view /*name*/) {}

void mf_install_request_drivers() {}

void CLINI() {}

void forms_library_version(std::span<char> text, int32_t& status) {
    put_padded(text, "");
    status = 0;
}

}  // namespace krv

// ---- Deferred forms update ---------------------------------------------------------
// No form exists before the forms layer starts graphics: there is nothing to
// update.
#include "ui/forms/forms_update.h"

namespace krv {

void FZXUPD() {}

}  // namespace krv

// ---- Forms start-up ----------------------------------------------------------------
// No grid, colour table or window exists before the forms layer starts
// graphics.
#include "ui/forms/forms_start.h"

namespace krv {

void ATSINI() {}
void FWSCUP() {}
int32_t FGTWID() { return 0; }

}  // namespace krv

// ---- Terminal main loop ------------------------------------------------------------
// Until the forms layer starts graphics, the main loop is the terminal loop:
// command lines from the terminal's line editor, or from a pipe or file.
#include <array>
#include <string>

#include "system/process/command_mask.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "platform/os/standard_handles.h"
#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "system/process/terminal_input.h"
#include "support/narrow.h"
#include "ui/forms/main_loop.h"

namespace krv {
namespace {

// A piped line is held to the line editor's length, so that the same line
// does the same whether typed or piped.
constexpr std::size_t kLongestPipedLine = kCommandLineLength;

void run_line(std::string_view line) { ZEKDO1(line, narrow<int32_t>(line.size())); }

void refuse_long_line() {
    // Raised outside any command, so it is put out here.
    PRMESS(47, 14);
    zek_report_pending_error();
}

[[noreturn]] void terminal_loop() {
    std::array<char, kCommandLineLength> text{};
    while (true) {
        const int32_t count = TTYGTL(text);
        if (count == kLineTooLong) {
            refuse_long_line();
            continue;
        }
        run_line(std::string_view(text.data(), static_cast<std::size_t>(count)));
    }
}

}  // namespace

void FMSTRT(int32_t& done) {
    done = 0;
    ZEKDO1({}, 0);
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
            refuse_long_line();
            continue;
        }
        // The echo stands where the terminal shows what was typed: a login's
        // password must not show there.
        CONOUT(mask_command_line(line));
        run_line(line);
    }
}

}  // namespace krv
