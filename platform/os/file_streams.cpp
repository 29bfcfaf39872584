/*
 * Opens files in binary mode as standard streams owned by the caller, and turns a failed open into
 * null plus an error number.
 */
#include "platform/os/file_streams.h"

#include <cerrno>
#include <fstream>
#include <string>

#include "platform/os/errors.h"
#include "platform/os/files.h"

namespace os {

std::unique_ptr<std::istream> open_read_stream(std::string_view path) {
    // A directory opens as a stream that reads nothing; it is no file to read.
    const std::optional<FileInfo> info = file_info(path);
    // When file_info itself fails, the open is still tried, and its own errno becomes the reason
    // if it fails too.
    if (info && info->directory) {
        set_last_error(EISDIR);
        return nullptr;
    }
    auto stream = std::make_unique<std::ifstream>(std::string(path), std::ios::in | std::ios::binary);
    if (!stream->is_open()) {
        set_last_error_from_errno();
        return nullptr;
    }
    return stream;
}

std::unique_ptr<std::ostream> open_write_stream(std::string_view path, WriteStart start) {
    // trunc empties an existing file at the open, before anything is written; app moves to the end
    // before each write.
    const std::ios::openmode mode =
        std::ios::out | std::ios::binary | (start == WriteStart::append ? std::ios::app : std::ios::trunc);
    auto stream = std::make_unique<std::ofstream>(std::string(path), mode);
    if (!stream->is_open()) {
        set_last_error_from_errno();
        return nullptr;
    }
    return stream;
}

}  // namespace os
