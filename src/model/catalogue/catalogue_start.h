#pragma once
// The catalogue's state that the module start-up sets up: the bolting lists
// in their memory area, the choose state and the design-data defaults.
// Implemented in pending.cpp; CHOINI in choose/choose_state.cpp, DCTINI in
// krvcat/design_data.cpp.
#include <cstdint>

namespace krv {

// The bolting area ("Bolting items"), the entry total and bolt-list element,
// the path total and path-list element that the bolting queries read back.
void USLTSP(int32_t area);
void USTTOT(int32_t total);
void USTLST(int32_t element);
void USPTOT(int32_t total);
void USPLST(int32_t element);
// The bolting work state.
void BLTINI();
// The choose state (connect mode 2).
void CHOINI();
// The design-data record behind catalogue evaluation; it also empties the
// formula store and forgets the catalogue picture's element.
void DCTINI();

}  // namespace krv
