#pragma once
// The module's argument vector, the equivalent of a command line: filled by
// the host before the start (DLL_Init::SetArg) or by the terminal start
// (korvalStart), read by the command-line start and by the log and exit
// routines. Entry 0 is the program name. Until a host fills it, it holds the
// process's own command line.
// Implemented in program_arguments.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

inline constexpr int32_t kMaxProgramArguments = 100;

// The argument vector (a shared record).
struct ProgramArgumentsRecord {
    std::array<std::string, kMaxProgramArguments> values;
    int32_t count = 0;
};
ProgramArgumentsRecord& program_arguments();

// Stores the text at position index (0 to 99; any other index is ignored) and
// sets the count, limited to 0..100.
void set_program_argument(std::string_view text, int32_t index, int32_t count);

// Copies argument index into text, blank-padded and cut to its length; length
// is the number of characters copied. An index not below the count gives
// length 0 and leaves text unchanged.
void PRGARG(int32_t index, std::span<char> text, int32_t& length);

}  // namespace krv
