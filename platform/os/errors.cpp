#include "platform/os/errors.h"

#include <cerrno>
#include <cstring>

namespace os {
namespace {

// Like errno, the last failure belongs to the thread that made the call.
thread_local int last_failure = 0;

}  // namespace

int last_error() { return last_failure; }

void set_last_error(int code) { last_failure = code; }

void set_last_error_from_errno() { last_failure = errno; }

std::string error_text(int code) {
    switch (code) {
        case error_none: return "No error";
        case error_path_not_found: return "The system cannot find the path specified";
        case error_lock_violation: return "The file is locked by another open file";
        case error_negative_seek: return "Position before the start of the file";
        case error_invalid_name: return "The file name is not valid";
        case error_end_of_file: return "End of file";
        case error_pipe_listening: return "The other end of the pipe has not connected";
        case error_no_more_files: return "No more files";
        default: break;
    }
    char buffer[256];
    // The GNU strerror_r answers a pointer that need not be the buffer.
    const char* text = ::strerror_r(code, buffer, sizeof buffer);
    return text ? std::string(text) : "Unknown error " + std::to_string(code);
}

}  // namespace os
