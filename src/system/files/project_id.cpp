/*
 * Keeps one project id for the whole program in a function-local static that the setter and the
 * queries share; a word above 96 is stored less 32, so 97 becomes 65.
 */
#include "system/files/project_id.h"

namespace krv {

ProjectIdRecord& project_id() {
    static ProjectIdRecord record;
    return record;
}

void USPROJ(std::span<const int32_t, 3> project) {
    auto& letters = project_id().letters;
    for (std::size_t i = 0; i < letters.size(); ++i) letters[i] = project[i] > 96 ? project[i] - 32 : project[i];
}

void UQPROJ(std::span<int32_t, 3> project) {
    const auto& letters = project_id().letters;
    for (std::size_t i = 0; i < letters.size(); ++i) project[i] = letters[i];
}

void UXSETP(int32_t& flag) { flag = UQSETP() ? -1 : 0; }

bool UQSETP() { return project_id().letters[0] != 0; }

}  // namespace krv
