#pragma once
// The platform layer's error reporting: every failing call leaves an
// errno-style number behind, read with last_error(). Where Linux answers one
// errno for cases that the layers above tell apart (a missing file against a
// missing directory, a lock conflict against any other "try again"), the
// layer answers one of its own codes below instead.
#include <string>

namespace os {

// Our own codes lie far above every errno value.
enum ErrorCode : int {
    error_none = 0,
    error_path_not_found = 100001,  // a directory on the way to the file is missing
    error_lock_violation = 100002,  // a byte-range lock is held by another open file
    error_negative_seek = 100003,   // a position before the start of the file
    error_invalid_name = 100004,    // a name the system cannot take (empty, a zero byte inside)
    error_end_of_file = 100005,     // a read found the end of the data
    error_pipe_listening = 100006,  // a pipe's other end has not connected yet
    error_no_more_files = 100007,   // a directory search has no further entry
};

// The number of the last failure of a platform call on this thread.
int last_error();
// Sets it (the platform layer does; the layers above only to pass a code on).
void set_last_error(int code);
// Sets it from errno.
void set_last_error_from_errno();

// The system's message for a number, ours for our own codes.
std::string error_text(int code);

}  // namespace os
