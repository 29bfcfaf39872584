#include "system/files/installed_library.h"

#include <array>
#include <optional>

#include "platform/os/environment.h"
#include "system/text/path_utilities.h"

namespace krv {

std::string installed_library(std::string_view file) {
    if (const std::optional<std::string> folder = os::get_environment("MUVOEXE"); folder && !folder->empty()) {
        std::array<char, 1024> found{};
        if (FHSRCH(*folder + "/" + std::string(file), found)) {
            std::string path(found.data(), found.size());
            path.erase(path.find_last_not_of(' ') + 1);
            if (!path.empty()) return path;
        }
    }
    return std::string(file);
}

}  // namespace krv
