#pragma once
// The part numbering command: its options, the element named, the run and
// the removal of numbers.
// Implemented in part_numbering_command.cpp and numbering_run.cpp.
#include <cstdint>

namespace krv {

// The command graph's action, once per recorded step.
void PRTNU(int32_t& step);
// The element of the command identified and checked.
void PRTGID();
// The numbering run of the identified element.
void PRTRUN();
// The numbers below the identified element removed.
void PRTREM();

}  // namespace krv
