#pragma once
// The isometric drawing module's entries in the system database: the
// command that starts its program and its symbol file, found under the
// module element of the status world's module list by module number.
// Implemented in drawing_module.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kDrawingModuleNumber = 35;
inline constexpr int32_t kDrawingCommandLength = 256;

// The program path of the module's program entry into command (blanked
// first), "%VAR%" prefixes expanded and, when it holds no "/", searched along
// the search path; length the characters without trailing blanks. A missing
// module or program entry raises the given message, a path that names no
// file (33, 692) with the path; status 1 then, else 0.
void ISOMOD(int32_t module, int32_t no_program_message, int32_t no_module_message, std::span<char> command,
            int32_t& length, int32_t& status);
// ISOMOD for the drawing module, messages 693 and 694.
void TQVMOD(std::span<char> command, int32_t& length, int32_t& status);
// The drawing module's symbol file, its file entry of kind 65, as a counted
// text; messages 694, 695 (no such file) and 696 (no entry), status 1.
void TQVSYF(std::span<int32_t> name, int32_t& status);

}  // namespace krv
