#pragma once
// Text files as standard streams, for readers and writers that work line by
// line. Every call answers nothing when the file cannot be opened (a
// directory included), with the reason in last_error() (errors.h).
#include <istream>
#include <memory>
#include <ostream>
#include <string_view>

namespace os {

std::unique_ptr<std::istream> open_read_stream(std::string_view path);

enum class WriteStart {
    empty,   // created, or emptied when it exists
    append,  // created, or kept with the new text after its end
};
// The stream's close at destruction is not checked: flush it and test its
// state before dropping it.
std::unique_ptr<std::ostream> open_write_stream(std::string_view path, WriteStart start);

}  // namespace os
