#pragma once
// The file layer's debug output: trace lines of selected file routines, switched
// by MNDEBUG (the selection) and MNDEBUGF (the file; the console without it).
// Lines are built up to 120 characters and written to the debug file, or to the
// console when there is no file or it cannot be written.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

inline constexpr std::size_t kDebugLineLength = 120;

struct DebugOutputRecord {
    bool active = false;
    std::array<char, 120> selection{};   // routine names written together
    std::array<char, 120> file_name{};   // from MNDEBUGF, blank when none
    int32_t token = -1;                  // the debug file's token, -1 for the console
    std::array<char, kDebugLineLength> line{};
    std::size_t used = 0;                // characters of line in use
};
DebugOutputRecord& debug_output();

// Switches the debug output on for the selection ("FH" and "ALL" select every
// file routine) or off for a blank selection; an active output is ended first.
void MNDSET(std::string_view selection);

// Ends the debug output: a closing line, a line of asterisks, the file closed.
void MNDEND();

// Appends a text to the debug line (MNDTRM without its trailing blanks, MNDINT
// an integer in its shortest form); MNDLIN writes the line out.
void MNDTXT(std::string_view text);
void MNDTRM(std::string_view text);
void MNDINT(int32_t value);
void MNDLIN();

// True when the debug output is active and the routine's name occurs in the selection.
bool mn_debug_selected(std::string_view routine);

// The debug file's token, or -1 when the lines go to the console or the output is off.
int32_t mn_debug_token();

}  // namespace krv
