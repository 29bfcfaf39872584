#pragma once
// The start and finish of the kernel's element layer (layer 4) and the
// reference cache as the layers below it use them.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

// Starts the layer: the reference cache of lookup_size entries, stacks of
// stack_depth entries, at most stack_count of them, and a session cache of
// session_cache_size entries. False with 106 when memory runs out.
bool db4_init(int32_t lookup_size, int32_t stack_depth, int32_t stack_count,
              int32_t session_cache_size);

// Releases the stacks, the reference cache and the session cache.
void db4_finish();

// Forgets the cached references whose records lie on temporary pages, which
// the page layer is about to reuse.
void db4_remove_refs_on_temp_pages();

}  // namespace krv
