#include "module/program_arguments.h"

#include <algorithm>

#include "platform/os/process.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Until a host sets the vector it is the process's own command line, so that
// the log and exit routines name the program in a process started without a
// host.
ProgramArgumentsRecord process_command_line() {
    ProgramArgumentsRecord record;
    for (const std::string& argument : os::command_line_arguments()) {
        if (record.count == kMaxProgramArguments) break;
        record.values[static_cast<std::size_t>(record.count++)] = argument;
    }
    return record;
}

}  // namespace

ProgramArgumentsRecord& program_arguments() {
    static ProgramArgumentsRecord record = process_command_line();
    return record;
}

void set_program_argument(std::string_view text, int32_t index, int32_t count) {
    ProgramArgumentsRecord& arguments = program_arguments();
    if (index >= 0 && index < kMaxProgramArguments) arguments.values[static_cast<std::size_t>(index)] = text;
    arguments.count = std::clamp(count, 0, kMaxProgramArguments);
}

void PRGARG(int32_t index, std::span<char> text, int32_t& length) {
    const ProgramArgumentsRecord& arguments = program_arguments();
    if (index < 0 || index >= arguments.count) {
        length = 0;
        return;
    }
    const std::string& argument = arguments.values[static_cast<std::size_t>(index)];
    put_padded(text, argument);
    length = static_cast<int32_t>(std::min(argument.size(), text.size()));
}

}  // namespace krv
