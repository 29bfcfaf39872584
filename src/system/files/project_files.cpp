#include "system/files/project_files.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/environment.h"
#include "platform/os/files.h"
#include "system/files/directory_listing.h"
#include "system/files/project_id.h"
#include "system/files/search_paths.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr std::size_t kAreaDigits = 3;

// The folders of the project's areas: the values of the variables named by
// the project's letters and three digits.
std::vector<std::string> area_folders(std::string_view letters) {
    std::vector<std::string> folders;
    for (const std::string& entry : os::environment_entries()) {
        const std::size_t equals = entry.find('=');
        if (equals != letters.size() + kAreaDigits || !entry.starts_with(letters)) continue;
        bool digits = true;
        for (std::size_t i = letters.size(); i < equals; ++i) {
            digits = digits && std::isdigit(static_cast<unsigned char>(entry[i])) != 0;
        }
        if (digits && equals + 1 < entry.size()) folders.push_back(entry.substr(equals + 1));
    }
    return folders;
}

// The names an open of the name may reach: each directory of its search
// path, and the plain expansion.
std::vector<std::string> reached_names(std::string_view name) {
    std::vector<std::string> names;
    std::array<char, kExpansionBufferLength> buffer{};
    int32_t start = 0;
    int32_t end = 0;
    const auto text = [&](int32_t first) {
        return std::string(trim_right(std::string_view(buffer.data() + first - 1,
                                                       static_cast<std::size_t>(std::max(end - first + 1, 0)))));
    };
    if (FHITER(true, name, buffer, start, end)) {
        int32_t first = 0;
        while (FHNPTH(buffer, first)) names.push_back(text(first));
    }
    buffer.fill(' ');
    FHITER(false, name, buffer, start, end);
    names.push_back(text(start));
    return names;
}

}  // namespace

bool names_a_project_database_file(std::string_view name) {
    if (!UQSETP()) return false;
    std::array<int32_t, 3> project{};
    UQPROJ(project);
    std::string letters;
    std::string lower;
    for (int32_t word : project) {
        letters += static_cast<char>(word & 0xFF);
        lower += static_cast<char>(std::tolower(word & 0xFF));
    }
    std::vector<std::string> reached;
    for (std::string& one : reached_names(name)) {
        if (os::exists(one)) reached.push_back(std::move(one));
    }
    if (reached.empty()) return false;
    // A link or another folder's name may reach the file: every file of the
    // areas is compared with what the name reaches.
    for (const std::string& folder : area_folders(letters)) {
        std::vector<DirectoryEntry> entries;
        list_directory_entries(folder, entries);
        for (const DirectoryEntry& entry : entries) {
            if (entry.directory || !entry.name.starts_with(lower)) continue;
            const std::string file = folder + "/" + entry.name;
            for (const std::string& one : reached) {
                if (os::same_file(one, file)) return true;
            }
        }
    }
    return false;
}

}  // namespace krv
