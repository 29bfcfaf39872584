#pragma once
// The calling thread's identity.
#include <cstdint>

namespace os {

namespace detail {
// The calling thread's id once asked, 0 before; read inline, since the
// element pool's lock asks at every allocation.
[[gnu::tls_model("initial-exec")]] extern thread_local constinit int32_t thread_id;
int32_t fetch_thread_id();
}  // namespace detail

// The id of the calling thread: positive, unique among the process's living
// threads, fixed for the thread's life.
inline int32_t current_thread_id() {
    const int32_t id = detail::thread_id;
    return id != 0 ? id : detail::fetch_thread_id();
}

}  // namespace os
