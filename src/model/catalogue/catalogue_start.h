#pragma once
// The catalogue's state that the module start-up sets up: the bolting lists
// in their memory area, the choose state and the design-data defaults.
// The bolting setters and BLTINI are in bolting.h (boltlib/); CHOINI in
// choose/choose_state.cpp, DCTINI in krvcat/design_data.cpp.
#include <cstdint>

#include "model/catalogue/bolting.h"

namespace krv {

// The choose state (connect mode 2).
void CHOINI();
// The design-data record behind catalogue evaluation; it also empties the
// formula store and forgets the catalogue picture's element.
void DCTINI();

}  // namespace krv
