#include "module/program_arguments.h"

#include <algorithm>

#include "system/text/fixed_text.h"

namespace krv {

ProgramArgumentsRecord& program_arguments() {
    static ProgramArgumentsRecord record;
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
