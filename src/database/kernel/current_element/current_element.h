#pragma once
// The current-element layer of the kernel (layer 4), as far as the layers
// below it and the call interface use it.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Starts the layer: the reference cache of lookup_size entries, stacks of
// stack_depth entries, at most stack_count of them, and a session cache of
// session_cache_size entries. False with 106 when memory runs out.
bool db4_init(int32_t lookup_size, int32_t stack_depth, int32_t stack_count,
              int32_t session_cache_size);

// Releases the stacks, the reference cache and the session cache.
void db4_finish();

// Writes the current element's reference into the two words, 0/0 when there is
// no current element.
bool db4_get_ce_extref(std::span<int32_t, 2> reference);

// The current database's number, -1 when there is none.
int32_t db4_get_current_dbno();

// Forgets the cached references whose records lie on temporary pages, which
// the page layer is about to reuse.
void db4_remove_refs_on_temp_pages();

}  // namespace krv
