#pragma once
// The registration of each database type's family of pseudo-attribute
// routines (ten routines, one per value slot) in the registry: modelling
// (KRVPPG, type 1), catalogue (CATPPG, 2), isometric (ISOPPG, 6), comparator
// (CMPPPG, 9), system (SYSPPG, 10), multi-location (PLZPPG, 11) and
// transaction (TRAPPG, 12). A later registration replaces an earlier one.
// Implemented in the registration.cpp of getattlib_krv, getattlib_cat,
// getattlib_iso, getattlib_cmp, getattlib_sys, getattlib_plz and
// getattlib_tra.

namespace krv {

void KRVPPG();
void CATPPG();
void ISOPPG();
void CMPPPG();
void SYSPPG();
void PLZPPG();
void TRAPPG();

}  // namespace krv
