#pragma once
// The last command lines of the session: 21 kept lines and the current line.
// The multi-location requests send the current line, the transaction records
// take the latest one and the system query lists earlier ones. Every line is
// stored through mask_command_line, so no reader can ever get a password back.
// Implemented in command_history.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

inline constexpr int32_t kCommandHistorySlots = 21;
inline constexpr std::size_t kCommandLineCharacters = 256;

struct CommandLineHistory {
    std::array<std::string, kCommandHistorySlots> slots;  // slot n is entry n - 1
    std::string current;
    int32_t latest = 0;  // 1 to 21 once a line is stored; 0 before
};
CommandLineHistory& command_line_history();

// Stores length characters of a line held one character per word as the
// latest line (after slot 21 comes slot 1) and as the current line.
void CMDPUT(std::span<const int32_t> text, int32_t length);
// The text CMDPUT stores for the line, made once for a line stored again and
// again.
std::string command_history_text(std::span<const int32_t> text, int32_t length);
// Stores a line whose stored text was made before, as CMDPUT stores it. The
// text must stay as it is until the history is next reached (any of the
// routines here, or the record itself): only the last stores that the slots
// can hold are copied in, then.
void CMDPUT_KEPT(const std::string& stored);
// Makes the first length characters of text the current line only.
void CMDSET(std::string_view text, int32_t length);

// The current line, the latest line, and the line n places before the latest
// (n 0 to 20), each from its first non-blank character, blank-padded; length 0
// for an empty or blank line, a slot never used or n out of range.
void CMDCUR(std::span<char> text, int32_t& length);
void CMDLST(std::span<char> text, int32_t& length);
void CMDPRV(int32_t n, std::span<char> text, int32_t& length);

}  // namespace krv
