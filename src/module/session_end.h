#pragma once
// The end of the session: one routine and one order for every way out that
// the process controls. The fatal exit runs it before the message system
// closes (FINISH, the end of the input, a refused start or login, every fatal
// error all end there), and the exit procedure runs it for an exit taken on
// the routine layer's thread (a termination request at a safe point, an exit
// routine called directly). Nothing of the session is left for the
// destructors of static objects.
// Implemented in session_end.cpp.

namespace krv {

// Ends the session's work, in this order: the MDB closed (work not saved is
// thrown away), the project finished (the user logged out, which gives the
// session slot back while it is still this session's, then the
// administration databases and the schema files closed), the dictionaries'
// definitions deleted, the kernel finished, the lookup table emptied, and the
// work files they paged into deleted. A step whose part was never started is
// left out, and a step done is not done again: a second call does nothing.
void MVCLOS();

}  // namespace krv
