#pragma once
// The production command of the sub-mode: the detail lists of what is to be
// drawn (pipes and branches, spools, a named system or equipment trim, the
// pipes of a drawing definition), their labels, and the generation or
// bolt-report run started from them.
// Implemented in detail_command.cpp and spool_details.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The command's steps: 1 the labels cleared, 2 to 30 the run settings and
// named sets, 31 to 40 adding, 41 to 50 removing, 51 to 70 the bolt report.
void DETAIL(int32_t& step);
void DETCHK(int32_t step);
void DETADD(int32_t step);
void DETREM(int32_t step);
void DETBLT(int32_t step);
void DETDRW();

// True when the element is of a spool kind, its spools then added to (or
// removed from) the spool add list.
bool ADDSPL(std::span<const int32_t, 2> reference, int32_t type);
bool REMSPL(std::span<const int32_t, 2> reference, int32_t type);
// One entry of the spool add list; status 1 when it was there already (or,
// removing, was not there).
void ADDSP1(std::span<const int32_t, 2> reference, int32_t type, int32_t& status);
void REMSP1(std::span<const int32_t, 2> reference, int32_t& status);
// The word index of the entry with that reference in a three-word entry
// list, 0 when there is none (or no list).
int32_t ISSFND(std::span<const int32_t, 2> reference, int32_t list);

}  // namespace krv
