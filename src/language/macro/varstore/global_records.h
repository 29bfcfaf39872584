#pragma once
// What the writers and the readers of the saved variables share.
// Implemented in global_save.cpp.
namespace krv {

class ZEKVariable;

// Whether a module switch writes the variable: it and its holders are of no
// skipped type, and a table that is saved holds it (the global token table
// or a local store's named variables).
bool zek_switch_saved(const ZEKVariable* variable);

// Tests only: false saves and restores the globals of a module switch as the
// first version did, walking and looking up one variable at a time, so the
// two ways can be compared.
void zek_set_switch_in_bulk(bool on);
bool zek_switch_in_bulk();

// The pending, saved and public errors released and their slots emptied.
void release_engine_errors();

}  // namespace krv
