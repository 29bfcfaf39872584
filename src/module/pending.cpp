// Services of the module start-up that the system layer calls before the
// start-up itself is built. The start-up will keep the arguments the host
// hands it; until then they are this process's own command line.
#include "module/program_arguments.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/os/process.h"
#include "system/text/fixed_text.h"

namespace krv {

void PRGARG(int32_t index, std::span<char> text, int32_t& length) {
    const std::vector<std::string> arguments = os::command_line_arguments();
    if (index < 0 || static_cast<std::size_t>(index) >= arguments.size()) {
        length = 0;
        return;
    }
    const std::string& argument = arguments[static_cast<std::size_t>(index)];
    put_padded(text, argument);
    length = static_cast<int32_t>(std::min(argument.size(), text.size()));
}

}  // namespace krv

// ---- Fatal memory-area error handler ---------------------------------------
// The start-up will close the module's pending work, log the message and may
// end only the module; until it exists a memory-area failure ends the program.
#include "module/fatal_handler.h"
#include "platform/os/process.h"
#include "runtime/console/console.h"
#include "system/process/process_exit.h"

namespace krv {

void FATKST(int32_t /*routine*/, int32_t /*error*/, std::string_view message) {
    console_error_line("Fatal Kestro Error\n" + std::string(message));
    SYEXIT("ERROR");
    // SYEXIT returns in no-exit mode, but the failing routine cannot go on.
    os::end_process_now(3);
}

}  // namespace krv

// ---- Trace-flag side effects -----------------------------------------------
// The command scanner will switch the file layer's debug output and list open
// files and memory use for the flags that ask for it; until it exists a flag
// brings nothing beyond its own value.
#include "module/trace_action.h"

namespace krv {

void TRCACT(int32_t /*flag*/, int32_t /*unused*/, int32_t /*value*/) {}

}  // namespace krv

// ---- Start-up work files -------------------------------------------------
// The start-up does not open its junk file and second work file yet, so the
// fatal exit finds nothing of them to delete.
#include "module/startup_files.h"

namespace krv {

void JNKDEL() {}
void WK2DEL() {}

}  // namespace krv

// ---- Plug table -------------------------------------------------------------
// No module is current before command dispatch is built, and without one the
// table keeps no plugs.
#include "module/plug_table.h"

namespace krv {

void STPLUG(char /*key*/, BannerPlug /*routine*/) {}

}  // namespace krv
