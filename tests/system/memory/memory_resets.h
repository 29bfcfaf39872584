#pragma once
// The memory-area manager's record as a process starts with it, for tests
// that must see the manager before its start-up. A fixture that only needs
// areas of its own makes them and plugs its handler on them instead: HINIT
// frees every area, and with them the areas other records hold.
#include "system/memory/kestro_records.h"

namespace krv::testing {

// Not started: no area, no default handler.
inline void reset_kestro() { KESTRO() = KESTRO_State{}; }

}  // namespace krv::testing
