#pragma once
// The host's logins. With a password it read itself (from a file) the
// password goes to the login routine and never through the command line, so
// that any password the project can store logs in; at the terminal the bare
// USER command asks for it.
// Implemented in host_login.cpp.
#include <optional>
#include <string>
#include <string_view>

namespace krv {

// Logs the user in as USER name/password does. Nothing on success; otherwise
// the login's own message, "(module,number) text", not yet shown, so that the
// host shows it once as the reason it ends.
std::optional<std::string> host_log_in(std::string_view user, std::string_view password);

// Why a login at the terminal failed: the reason the host ends with, and
// whether the login has shown it already.
struct TerminalLoginRefusal {
    std::string reason;
    bool shown = false;
};

// Logs in at the terminal through the bare USER command. Nothing on success;
// a login refused for another reason than the answers (no free slot, a file
// that cannot be used) has shown its own message, which is the reason;
// anything else gives "Unable to set username/password", not yet shown.
std::optional<TerminalLoginRefusal> host_terminal_log_in();

}  // namespace krv
