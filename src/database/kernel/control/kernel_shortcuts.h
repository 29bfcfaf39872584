#pragma once
// The kernel's short ways through creating and changing elements, each of
// which does what the long way does: reads of a database's settings that
// find its block once for several. Tests alone switch them off, to run one
// piece of work both ways and compare the saved files.
namespace krv {

void db_set_kernel_shortcuts(bool on);
bool db_kernel_shortcuts_on();

// Whether a short way is taken now: switched on, and the kernel's trace,
// which shows every routine the long way enters, off.
bool db_kernel_shortcuts_taken();

}  // namespace krv
