#include "platform/os/threads.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace os::detail {

[[gnu::tls_model("initial-exec")]] thread_local constinit int32_t thread_id = 0;

int32_t fetch_thread_id() {
    thread_id = static_cast<int32_t>(::syscall(SYS_gettid));
    return thread_id;
}

}  // namespace os::detail
