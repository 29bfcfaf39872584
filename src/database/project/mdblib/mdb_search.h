#pragma once
// Top-level elements across the MDB: the members of the worlds of all usable
// databases of one type, taken as one list in MDB order. Directions are the
// kernel's FIRST, NEXT, PREV and LAST; kernel error 6 when there is no
// further element, 34 for another direction, and then the caller's element
// is current again.
// Implemented in mdb_search.cpp.
#include <cstdint>

namespace krv {

void MDFIND(int32_t direction, int32_t type);
// As MDFIND, passing over elements whose integer attribute is missing or
// outside low to high.
void MDFINW(int32_t direction, int32_t type, int32_t attribute, int32_t low, int32_t high);
// At a world: the number of top-level elements of its database type across
// the MDB; elsewhere the current element's position in its list.
void MDMEMB(int32_t& position);
// At a world: the position after the last (before the first) top-level
// element of its type across the MDB, in the world that holds it; elsewhere
// the end (start) of the current list.
void MDAFTE();
void MDBEFO();

}  // namespace krv
