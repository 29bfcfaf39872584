#pragma once
// The dictionary's listings on the debug output, written while its trace flag
// is 3 or more: the tables as they are loaded and the cache after each read.
// Implemented in attlib_listings.cpp.
#include "database/dictionary/attlib_tables.h"

namespace krv {

void ATLSIX(const AttlibFamily& family);
void ATLSDF(const AttlibFamily& family);
void ATLSSX(const AttlibFamily& family);
void ATDUMP();

}  // namespace krv
