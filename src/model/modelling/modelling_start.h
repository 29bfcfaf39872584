#pragma once
// The positioning and structural state that the module start-up sets up.
// Implemented in pins/pin_table.cpp (PININI), connect/connection_start.cpp
// (HOFINI, CONINI) and position/given_values.cpp (the origin).

namespace krv {

// Every pin off.
void PININI();
// The binary-write buffers, the connection work file and, under a project
// id, the connection-compatibility table.
void CONINI();
// The head offset (50 mm).
void HOFINI();
// The stored origin of the two-dimensional co-ordinate system back to zero.
void clear_two_d_origin();

}  // namespace krv
