#include "platform/os/host.h"

#include <pwd.h>
#include <sys/utsname.h>

#include <vector>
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

std::string login_name() {
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
    return entry.pw_name;
}

}  // namespace os
