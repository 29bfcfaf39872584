// The export driver's library: found by its plain name in the folder named by
// MUVOEXE, else through the loader's own search, and kept loaded until
// another is named.
#include <array>
#include <optional>
#include <string>

#include "platform/os/environment.h"
#include "platform/os/shared_library.h"
#include "query/export/export_settings.h"
#include "system/text/path_utilities.h"

namespace krv {
namespace {

constexpr std::string_view kExtension = ".so";
constexpr std::string_view kEntry = "expdriFunctionality";

struct LoadedDriver {
    os::SharedLibrary library;
    ExportDriver* driver = nullptr;
};

LoadedDriver& loaded() {
    static LoadedDriver record;
    return record;
}

// The installation's driver of that name, or the plain file name for the
// loader's own search (which never looks in the working folder by itself).
std::string library_to_load(std::string_view name) {
    std::string file(name);
    if (!file.ends_with(kExtension)) file += kExtension;
    if (const std::optional<std::string> folder = os::get_environment("MUVOEXE"); folder && !folder->empty()) {
        std::array<char, 1024> found{};
        if (FHSRCH(*folder + "/" + file, found)) {
            std::string path(found.data(), found.size());
            path.erase(path.find_last_not_of(' ') + 1);
            if (!path.empty()) return path;
        }
    }
    return file;
}

}  // namespace

ExportDriver* export_driver() { return loaded().driver; }

bool export_driver_loaded() { return loaded().driver != nullptr; }

bool expdriLoad(std::string_view name, std::string& error_text) {
    expdriUnload();
    error_text.clear();
    // A driver is named, never given as a path: a name that reaches into
    // another folder would run code from wherever the command line points.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name.starts_with('.')) {
        error_text = "driver must be a plain library name: " + std::string(name);
        return false;
    }
    LoadedDriver& record = loaded();
    if (!record.library.open(library_to_load(name))) {
        error_text = record.library.error();
        return false;
    }
    auto* entry = reinterpret_cast<ExportDriverEntry>(record.library.find(kEntry));
    if (entry == nullptr) {
        error_text = record.library.error();
        record.library.close();
        return false;
    }
    record.driver = entry(&export_callback());
    if (record.driver == nullptr) {
        error_text = "the driver library gave no driver";
        record.library.close();
        return false;
    }
    return true;
}

void expdriAttach(ExportDriver* driver) {
    expdriUnload();
    loaded().driver = driver;
}

void expdriUnload() {
    LoadedDriver& record = loaded();
    record.driver = nullptr;
    record.library.close();
}

}  // namespace krv
