// The export driver's library: found by its plain name in the folder named by
// MUVOEXE, else through the loader's own search, and kept loaded until
// another is named.
#include <array>
#include <optional>
#include <string>

#include "platform/os/shared_library.h"
#include "query/export/export_settings.h"
#include "system/files/installed_library.h"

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

// The installation's driver of that name.
std::string library_to_load(std::string_view name) {
    std::string file(name);
    if (!file.ends_with(kExtension)) file += kExtension;
    return installed_library(file);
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
