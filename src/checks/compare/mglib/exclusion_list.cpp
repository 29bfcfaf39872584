// The attribute names excluded from the comparison: one string each, in
// order of addition, names equal ignoring letter case kept once.
#include <algorithm>
#include <array>

#include "checks/compare/mglib/comparison_settings.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/text_helpers.h"

namespace krv {
namespace {

std::string_view excluded_name(std::string_view field, int32_t length) {
    return field.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(field.size()))));
}

// The first string of the list equal to the name, 0 when none.
int32_t find_excluded(int32_t list, std::string_view name) {
    std::array<char, kMapTextWords * 4> text{};
    for (int32_t s = 1; s <= HQLNSA(list); ++s) {
        if (HQNCS1(list, s) != static_cast<int32_t>(name.size())) continue;
        int32_t n = 0;
        HGETS1(list, s, text, n);
        if (TXTEQU(std::string_view(text.data(), static_cast<std::size_t>(n)), name) == 1) return s;
    }
    return 0;
}

}  // namespace

void MGPUTS(std::string_view name, int32_t name_length, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGPUTS");
    int32_t list = 0;
    MGEXCL(list, status);
    const std::string_view text = excluded_name(name, name_length);
    if (find_excluded(list, text) == 0) HADDS1(list, 0, text, static_cast<int32_t>(text.size()));
}

void MGCUTS(std::string_view name, int32_t name_length, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGCUTS");
    int32_t list = 0;
    MGEXCL(list, status);
    if (const int32_t at = find_excluded(list, excluded_name(name, name_length)); at != 0) HEXTSA(list, at, -1);
}

}  // namespace krv
