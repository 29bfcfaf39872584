#pragma once
// What the forms layer and the module ask of the 3D views: the events of a
// view (forms plug 2), a change of its input mode (forms plug 7), and the
// close of the comparison view's canvas as the MDB is left.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

void KRVEVG(int32_t action, int32_t view, int32_t event);
// refusal: 0 accepts the new input mode.
void KRVINM(int32_t view, int32_t input_mode, int32_t& refusal);
void VCCALL();

}  // namespace krv
