#pragma once
// The machine this process runs on: its network name, the release of its
// operating system, and the account this process runs under.
#include <string>

namespace os {

// The machine's own network name; empty when the system does not give it.
std::string host_name();

// The operating system's release text (for example "6.1.0-18-amd64"); empty
// when the system does not give it.
std::string system_release();

// The login name of the account this process runs under; empty when the
// system has no entry for it.
std::string login_name();

}  // namespace os
