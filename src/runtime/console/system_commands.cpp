#include "runtime/console/system_commands.h"

#include "platform/os/errors.h"
#include "platform/os/process.h"
#include "runtime/console/console.h"
#include "system/process/process_exit.h"

#include <cstdio>
#include <string>

namespace krv {
namespace {

void report_step_failure(std::string_view step, int error) {
    console_error_line("Error in Module Switching code: " + std::string(step) + " - system error code " +
                       std::to_string(error));
}

// The exit code of a command that could not be run at all: never 0, so that a
// failed run cannot pass for success.
int not_run_code() {
    int error = os::last_error();
    return error != 0 ? error : -1;
}

}  // namespace

bool SYCMND(std::string_view command_line) {
    os::flush_streams();
    int code = 0;
    int pid = os::spawn_shell(command_line);
    if (pid < 0) {
        code = not_run_code();
    } else {
        os::WaitResult result = os::wait_process(pid);
        code = result.outcome == os::WaitOutcome::exited ? result.exit_code : not_run_code();
    }
    if (code == 0) return true;
    char text[64];
    std::snprintf(text, sizeof text, "MCD: SYCMND shell status %d", code);
    set_exit_status_text(text);
    return false;
}

void CONSWT(std::string_view command_line) {
    os::flush_streams();
    std::vector<std::string> arguments = os::split_arguments(command_line);
    int pid = os::spawn(arguments);
    if (pid < 0) {
        report_step_failure("Create Process failed", os::last_error());
        // The next module never started: the switch ends as a failure, not "OK".
        SYEXIT("STATUS 3");
        return;
    }
    if (!os::raise_priority()) {
        CONTXT("Couldn't boost priority\n");
    }
    SYEXIT("OK");
}

}  // namespace krv
