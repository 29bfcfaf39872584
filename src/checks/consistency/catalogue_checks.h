#pragma once
// The catalogue checks the walk calls: a component's catalogue references,
// a catalogue element and its data, and the nominal-bore tables.
// Implemented in catalogue_checks.cpp and bolting_table_checks.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The current element's catalogue references.
void CHCATR();
void CHCATA(std::span<const int32_t, 2> reference, int32_t type);
void CHNBOR(std::span<const int32_t, 2> reference, int32_t type);

// A p-point's connection type and bore, and a primitive's dimensions: the
// current element.
void CHPP(int32_t connection, float bore);
void CHPRIM();
// A selected bolting specification entry and the bolting element it names
// (null when there is none), and the extra bolting items of that element.
void CHSBOL(std::span<const int32_t, 2> entry, std::span<int32_t, 2> bolting);
void CHBITE(std::span<const int32_t, 2> bolting);
// A row of a nominal-bore table against the loaded table of that code.
void CHNB(std::span<const int32_t, 2> row, int32_t table);

}  // namespace krv
