#include "platform/os/host.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace os {

std::string host_name() {
    // A name as long as the buffer may come back without its terminator.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

std::string system_release() {
    utsname names{};
    if (::uname(&names) != 0) return {};
    return names.release;
}

}  // namespace os
