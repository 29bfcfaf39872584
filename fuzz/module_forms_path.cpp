// The ZEKLIB krvhost starts the module with, from any user library and
// installation folder texts: the first byte says which of the two are set and
// whether the installation is a folder that holds a forms library. The user's
// folders keep their place in front, the module's library comes once, last.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

#include "fuzz/fuzz_input.h"
#include "host/module_forms.h"

using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

// A folder with a forms library, made once for the run and gone after it.
class InstalledFolder {
public:
    InstalledFolder()
        : path_(std::filesystem::temp_directory_path() / ("krv-module-forms-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_ / "forms");
        std::ofstream(path_ / "forms" / "zek.index") << "/\n";
    }
    ~InstalledFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string text() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

std::string installed_folder() {
    static const InstalledFolder folder;
    return folder.text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const uint8_t choice = input.byte();
    std::optional<std::string> user;
    if ((choice & 1) != 0) user = std::string(input.text_until('\0'));
    std::optional<std::string> installation;
    if ((choice & 2) != 0) installation = (choice & 4) != 0 ? installed_folder() : std::string(input.rest());
    const std::optional<std::string> path = krvhost::library_path_with_module_forms(user, installation);
    if (!path) return 0;
    require(installation.has_value(), "a library comes from an installation");
    require(path->ends_with("/forms"), "the module's library ends the path");
    require(path->back() != ' ', "no blank ends the path");
    std::string front = user.value_or("");
    while (!front.empty() && front.back() == ' ') front.pop_back();
    if (front.find_first_not_of(' ') != std::string::npos) {
        require(path->starts_with(front + " "), "the user's folders come first, as they were");
        const std::string added = path->substr(front.size() + 1);
        require(front != added && !front.ends_with(" " + added), "the library is not added twice");
    }
    return 0;
}
