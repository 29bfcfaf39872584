#pragma once
// The calling thread's identity.
#include <cstdint>

namespace os {

// The id of the calling thread: positive, unique among the process's living
// threads, fixed for the thread's life.
int32_t current_thread_id();

}  // namespace os
