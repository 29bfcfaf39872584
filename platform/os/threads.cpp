#include "platform/os/threads.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace os {

int32_t current_thread_id() {
    // Asked once per thread: the lock of the element pool asks at every
    // allocation.
    thread_local const auto id = static_cast<int32_t>(::syscall(SYS_gettid));
    return id;
}

}  // namespace os
