// The memory-area manager's fatal handler, which the start-up plugs into
// every area: the failure is told, logged and the work offered for saving
// before the module ends.
#include <array>
#include <string>
#include <string_view>

#include "module/fatal_handler.h"
#include "module/font_setup.h"
#include "platform/os/process.h"
#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "system/process/log_file.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr std::size_t kTextLength = 256;

// Closing the fonts, the log, the messages and the fatal exit use memory
// areas themselves: a failure of theirs while the first is told ends the
// process at once rather than telling it again and again.
bool& failure_being_told() {
    static bool told = false;
    return told;
}

}  // namespace

void FATSPL(int32_t /*routine*/, int32_t /*error*/, std::string_view message) {
    if (failure_being_told()) {
        console_error_line(std::string(message));
        console_error_line("Fatal KESTRO Error");
        os::end_process_now(3);
    }
    failure_being_told() = true;
    CLFNTF();
    // The manager's own line names the routine, the area and the error.
    console_error_line(std::string(message));
    std::array<char, kTextLength> text{};
    MRMESS(99, 552, text);
    const std::string told(trim_right(std::string_view(text.data(), text.size())));
    SYLOGW("Exiting: " + told);
    console_error_line(told);
    PRMESN(61, 192);
    fatal_save_question("Fatal KESTRO Error");
}

}  // namespace krv
