#pragma once
// The end data of sections and of branches and hangers: the puts through
// which every structural command writes an end, and the commands that write
// positions, directions, references and releases of ends.
// Implemented in section_end_puts.cpp, branch_end_command.cpp,
// structural_end_command.cpp and release_command.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Puts the three reals of the attribute on the element (a head or tail
// position or direction) and, when that held, its head (STHEAD) or tail
// (STTAIL) connected logical to true. ok: the last put's result.
void STHEAD(int32_t attribute, std::span<const float, 3> values, std::span<const int32_t, 2> element, int32_t type,
            bool& ok);
void STTAIL(int32_t attribute, std::span<const float, 3> values, std::span<const int32_t, 2> element, int32_t type,
            bool& ok);

// PUTEND's statuses besides 0 and a failed transform's own.
inline constexpr int32_t kEndNotTaken = 3;  // the element or its members do not take the attribute

// Writes an end position (POSS, POSE) or end direction (DRNS, DRNE, YDIR) of
// a section or generic section given in the frame of the frame element,
// converted into the frame the attribute is stored in. A generic section
// stores its directions on its spine and its positions on the spine's first
// or last point.
void PUTEND(std::span<const int32_t, 2> element, std::span<const int32_t, 2> frame,
            int32_t attribute, std::span<const float, 3> values, int32_t& status);
// PUTEND answering whether the value was written: false as well when the
// put was refused.
bool put_end_written(std::span<const int32_t, 2> element, std::span<const int32_t, 2> frame, int32_t attribute,
                     std::span<const float, 3> values, int32_t& status);

// ---- Actions of the command graphs -------------------------------------------------
void BRAPP(int32_t& step);
void STRAP(int32_t& step);
void SRELE(int32_t& step);

}  // namespace krv
