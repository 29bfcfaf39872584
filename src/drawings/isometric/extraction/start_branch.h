#pragma once
// The branch list of the pipe (or branch, or system) to be drawn and the
// branch the walk starts at, with its direction.
// Implemented in start_branch.cpp.

namespace krv {

// The branches of the current pipe, or the current branch, less those on the
// remove list; then the start branch. An empty list (33, 159) or one whose
// branches are all flagged (33, 196) fails the pipe.
void PINIT();
// System mode: the current pipe's (or branch's) branches added to the list.
void PINIT1();
// System mode: the start branch among the whole list; an equipment trim
// starts at a branch connected to a nozzle.
void PINIT2();

}  // namespace krv
