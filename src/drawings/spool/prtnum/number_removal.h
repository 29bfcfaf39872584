#pragma once
// The walk over every element below the identified element, and the routine
// that clears the numbers (or the spool data) of one.
// Implemented in number_removal.cpp.

namespace krv {

// The routine called with each visited element current.
using NumberingVisit = void (*)();
void PRTSCN(NumberingVisit routine);
// The numbers, or the spool data, of the current element cleared.
void PRTCLR();

}  // namespace krv
