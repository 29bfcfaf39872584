#pragma once
// What the writers and the readers of the saved variables share.
// Implemented in global_save.cpp.
namespace krv {

class ZEKVariable;

// Whether a module switch writes the variable: it and its holders are of no
// skipped type, and a table that is saved holds it (the global token table
// or a local store's named variables).
bool zek_switch_saved(const ZEKVariable* variable);

// The pending, saved and public errors released and their slots emptied.
void release_engine_errors();

}  // namespace krv
