#pragma once
// The positioning and structural state that the module start-up sets up.
// CONINI and HOFINI are implemented in pending.cpp, PININI in
// pins/pin_table.cpp, the origin in position/given_values.cpp.

namespace krv {

// Every pin off.
void PININI();
// The connection work file and buffers.
void CONINI();
// The head offset (50 mm).
void HOFINI();
// The stored origin of the two-dimensional co-ordinate system back to zero.
void clear_two_d_origin();

}  // namespace krv
