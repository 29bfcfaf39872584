#pragma once
// The database observers made once at module start-up: the undo manager's,
// and in graphics mode the forms layer's database-change handler.
// Implemented in pending.cpp.

namespace krv {

void create_undo_observer();
void FMDBCI();

}  // namespace krv
