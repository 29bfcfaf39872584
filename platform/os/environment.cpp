/*
 * Wraps the C environment calls: a name is checked first, then copied into a zero-terminated
 * string, and the two changing calls leave the reason for a failure in last_error(), while a
 * failed lookup leaves it untouched.
 */
#include "platform/os/environment.h"

#include "platform/os/errors.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace os {
namespace {

bool acceptable_name(std::string_view name) {
    return !name.empty() && name.find('=') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<std::string> get_environment(std::string_view name) {
    if (!acceptable_name(name)) return std::nullopt;
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    // Copied at once, because a later setenv or unsetenv may invalidate the pointer that getenv
    // answered.
    return std::string(value);
}

bool set_environment(std::string_view name, std::string_view value) {
    // A zero byte would end the C string early and store a shortened value.
    if (!acceptable_name(name) || value.find('\0') != std::string_view::npos) {
        set_last_error(EINVAL);
        return false;
    }
    if (::setenv(std::string(name).c_str(), std::string(value).c_str(), 1) != 0) {
        set_last_error_from_errno();
        return false;
    }
    return true;
}

bool unset_environment(std::string_view name) {
    if (!acceptable_name(name)) {
        set_last_error(EINVAL);
        return false;
    }
    if (::unsetenv(std::string(name).c_str()) != 0) {
        set_last_error_from_errno();
        return false;
    }
    return true;
}

std::vector<std::string> environment_entries() {
    std::vector<std::string> entries;
    // The block ends with a null pointer; environ itself is null after clearenv.
    for (char** entry = environ; entry && *entry; ++entry) entries.emplace_back(*entry);
    return entries;
}

}  // namespace os
