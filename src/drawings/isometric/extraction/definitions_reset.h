#pragma once
// The isometric definitions reset to their defaults: at each entry into the
// sub-mode and on the OPTION command's reset.
// Implemented in definitions_reset.cpp.

namespace krv {

// The units, the return-file records and cut-back rules gone, the option
// record at its defaults with the bore format of the current bore unit, the
// detail lists made afresh, the axes element the world above the current
// element, the symbol keys and the dynamic-detail and highlight areas reset.
void TALVEF();

}  // namespace krv
