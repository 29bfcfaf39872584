#pragma once
// The registration of each database type's family of pseudo-attribute
// routines (ten routines, one per value slot) in the registry: modelling
// (KRVPPG, type 1), catalogue (CATPPG, 2), isometric (ISOPPG, 6), comparator
// (CMPPPG, 9), system (SYSPPG, 10), multi-location (PLZPPG, 11) and
// transaction (TRAPPG, 12). A later registration replaces an earlier one.
// Implemented in getattlib_krv/registration.cpp, getattlib_cat/registration.cpp
// , getattlib_cmp/registration.cpp, getattlib_sys/registration.cpp,
// getattlib_plz/registration.cpp, getattlib_iso/registration.cpp and (the
// families not built yet) pending.cpp.

namespace krv {

void KRVPPG();
void CATPPG();
void ISOPPG();
void CMPPPG();
void SYSPPG();
void PLZPPG();
void TRAPPG();

}  // namespace krv
