#include "database/project/plzdblib/location_folders.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "database/kernel/interface/attribute_calls.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "platform/os/environment.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kLocType = name_code("LOC");
constexpr int32_t kLocId = name_code("LOCID");
constexpr int32_t kLocFolder = name_code("LOCFLD");
constexpr int32_t kHubLoc = name_code("HUBRF");

// A failed read and an empty value both come back as an empty string, with the kernel error taken
// so that it does not reach the next read.
std::string location_text(int32_t attribute) {
    std::array<char, 120> text{};
    int32_t characters = 0;
    DGETS(attribute, text, characters);
    if (take_kernel_error() != 0 || characters <= 0) return {};
    std::string_view read(text.data(), static_cast<std::size_t>(characters));
    while (!read.empty() && read.back() == ' ') read.remove_suffix(1);
    return std::string(read);
}

// The folder that holds the project's database area (<CODE>000).
std::filesystem::path location_project_folder() {
    // The code comes as one character a word: A, B, C give the variable "ABC000", and a value of
    // "/proj/abc000" gives "/proj".
    std::array<int32_t, 3> code{};
    UQPROJ(code);
    std::string variable;
    for (const int32_t c : code) variable += static_cast<char>(c);
    const auto area = os::get_environment(variable + "000");
    if (!area || area->empty()) return {};
    return std::filesystem::path(*area).parent_path();
}

}  // namespace

std::vector<LocationFolder> location_folders() {
    std::vector<LocationFolder> folders;
    if (!ISPLZN()) return folders;
    const std::filesystem::path here = location_project_folder();
    if (here.empty()) return folders;
    const KeptPosition kept;
    if (!reach_named(kMultiLocationDbno, "/*GL")) return folders;
    const ElementWords hub = read_reference(kHubLoc);
    walk_members([&] {
        // Returning true keeps the walk going, so members of other types are passed over.
        if (current_type() != kLocType) return true;
        LocationFolder location;
        location.id = location_text(kLocId);
        const std::string relative = location_text(kLocFolder);
        // The ".." steps are resolved in the text alone, without touching the disk: "/proj" with
        // "../other" becomes "/other". An absolute LOCFLD replaces the base folder altogether.
        if (!relative.empty()) location.folder = (here / relative).lexically_normal().string();
        std::array<int32_t, 2> self{};
        DGETF(name_code("REF"), self);
        take_kernel_error();
        location.hub = self == hub;
        folders.push_back(std::move(location));
        return true;
    });
    return folders;
}

}  // namespace krv
