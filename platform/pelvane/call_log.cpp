#include "platform/pelvane/call_log.h"

#include <cstdio>

#include "platform/pelvane/library.h"

namespace pelvane {

bool call_log_on() { return library().log_file != os::invalid_handle; }

void append_words(std::string& line, float value) {
    char text[32];
    std::snprintf(text, sizeof text, " %.6g", static_cast<double>(value) + 0.0);
    line += text;
}

void write_call_line(const std::string& line) {
    Library& lib = library();
    const std::string text = line + '\n';
    if (os::write_file(lib.log_file, text.data(), text.size()) != static_cast<int64_t>(text.size())) {
        // A log that cannot be written stops rather than failing every call.
        static_cast<void>(os::close_file(lib.log_file));
        lib.log_file = os::invalid_handle;
    }
}

void VRG_set_dump_file(std::string_view path) {
    Library& lib = library();
    if (lib.log_file != os::invalid_handle) static_cast<void>(os::close_file(lib.log_file));
    lib.log_file = os::invalid_handle;
    if (path.empty()) return;
    lib.log_file = os::open_file(path, os::Access::write, os::Existence::open_always);
    // Each run's log starts empty.
    if (lib.log_file != os::invalid_handle) static_cast<void>(os::set_end(lib.log_file));
}

}  // namespace pelvane
