// Snapshots of the screen: the widget dump and a picture of each mapped window.
#include <string>

#include "platform/kandor/event_script.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_state.h"
#include "platform/kandor/widgets.h"
#include "platform/os/files.h"

namespace kandor {
namespace {

bool write_text(const std::string& path, const std::string& text) {
    static_cast<void>(os::delete_file(path));
    const os::Handle file = os::open_file(path, os::Access::write, os::Existence::create_new);
    if (file == os::invalid_handle) return false;
    const bool written = os::write_file(file, text.data(), text.size()) == static_cast<std::int64_t>(text.size());
    return os::close_file(file) && written;
}

// The window's name as a file name: its toolkit name without the "!!", any
// character a file name should not hold made '_'.
std::string file_part(std::string name) {
    if (name.starts_with("!!")) name.erase(0, 2);
    for (char& c : name) {
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ') c = '_';
    }
    return name.empty() ? std::string("window") : name;
}

}  // namespace

bool kandor_write_snapshot(std::string_view directory, std::string_view name) {
    const std::string base = std::string(directory) + "/" + std::string(name);
    bool written = write_text(base + ".dump", kandor_dump());
    for (const int32_t window : UI_get_children(0)) {
        if (UI_get_int(window, property::kMapped) == 0) continue;
        written = kandor_write_png(window, base + "-" + file_part(UI_get_name(window)) + ".png") && written;
    }
    if (const auto& writer = toolkit_state().snapshot_writer) written = writer(base) && written;
    return written;
}

void kandor_set_snapshot_writer(std::function<bool(const std::string& base)> writer) {
    toolkit_state().snapshot_writer = std::move(writer);
}

}  // namespace kandor
