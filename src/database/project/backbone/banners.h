#pragma once
// The version banners of the multi-location daemon and of the pending-file
// printer, the banner text the remote operations send, and the usage text of
// the daemon's control program.
// Implemented in banners.cpp.
#include <span>

namespace krv {

// Written to the standard output.
void daemon_banner();
void pending_file_banner();
void daemon_usage();

// The banner text copied into the text (blank-padded to its size).
void banner_text(std::span<char> text);
// The same text terminated by a zero character, cut to fit the buffer.
void banner_string(std::span<char> buffer);

}  // namespace krv
