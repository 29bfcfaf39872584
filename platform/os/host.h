#pragma once
// The machine this process runs on: its network name and the release of its
// operating system.
#include <string>

namespace os {

// The machine's own network name; empty when the system does not give it.
std::string host_name();

// The operating system's release text (for example "6.1.0-18-amd64"); empty
// when the system does not give it.
std::string system_release();

}  // namespace os
