#pragma once
// The kernel's short ways through creating and changing elements, each of
// which does what the long way does: the change check of a put reads its
// database's settings at once. Tests alone switch them off, to run one piece
// of work both ways and compare the saved files.
namespace krv {

void db_set_kernel_shortcuts(bool on);
bool db_kernel_shortcuts_on();

}  // namespace krv
