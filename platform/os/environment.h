#pragma once
// The process environment: reading, setting, removing and listing variables.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// The value of a variable, or nothing when it is not set. Names are exact (case matters).
std::optional<std::string> get_environment(std::string_view name);

// Sets a variable, replacing its value. False with last_error() set for a name
// that is empty or holds "=" or a zero byte.
bool set_environment(std::string_view name, std::string_view value);

// Removes a variable; removing one that is not set succeeds.
bool unset_environment(std::string_view name);

// Every entry "NAME=value" of the environment block, in the block's order.
std::vector<std::string> environment_entries();

}  // namespace os
