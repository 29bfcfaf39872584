#include "host/module_forms.h"

#include "platform/os/environment.h"
#include "platform/os/files.h"

namespace krvhost {

std::optional<std::string> library_path_with_module_forms(const std::optional<std::string>& user_library,
                                                          const std::optional<std::string>& installation) {
    if (!installation || installation->empty()) return std::nullopt;
    std::string forms = *installation;
    while (forms.size() > 1 && forms.back() == '/') forms.pop_back();
    forms += "/forms";
    // A folder without its index would make the library build one in the
    // installation, which is not the user's to write, and report it missing.
    if (!os::exists(forms + "/zek.index")) return std::nullopt;
    // The search path is a list of folders apart by blanks: a folder whose
    // name holds one cannot be on it.
    if (forms.find(' ') != std::string::npos) return std::nullopt;
    std::string path = user_library.value_or("");
    while (!path.empty() && path.back() == ' ') path.pop_back();
    if (path.find_first_not_of(' ') == std::string::npos) return forms;
    // Already on the path (a host started by another module's switch).
    if (path == forms || path.ends_with(" " + forms)) return std::nullopt;
    return path + " " + forms;
}

void add_module_forms_to_library_path() {
    if (const std::optional<std::string> path =
            library_path_with_module_forms(os::get_environment("ZEKLIB"), os::get_environment("MUVOEXE"))) {
        os::set_environment("ZEKLIB", *path);
    }
}

}  // namespace krvhost
