#pragma once
// The host's login with a password it read itself (from a file): the password
// goes to the login routine and never through the command line, so that any
// password the project can store logs in.
// Implemented in host_login.cpp.
#include <optional>
#include <string>
#include <string_view>

namespace krv {

// Logs the user in as USER name/password does. Nothing on success; otherwise
// the login's own message, "(module,number) text", not yet shown, so that the
// host shows it once as the reason it ends.
std::optional<std::string> host_log_in(std::string_view user, std::string_view password);

}  // namespace krv
