#pragma once
// The project area variables of the environment: names of the form ABC000,
// whose first three letters are a project's code.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kProjectVariableRoom = 202;

struct ProjectVariableRecord {
    std::array<std::array<char, 6>, kProjectVariableRoom> names{};
    int32_t top = -1;   // index of the next name PRJNXT gives; -1 none left
    int32_t mark = -1;  // the top index after the scan
};
ProjectVariableRecord& project_variables();

// Scans the environment for project variables (names beyond the room are left out).
void PRJENV();

// The next name, last found first: length 6; when none is left the name is a
// single blank (blank-padded) and the length 0.
void PRJNXT(std::span<char> name, int32_t& length);

// Restarts PRJNXT from the last name found.
void PRJRST();

}  // namespace krv
