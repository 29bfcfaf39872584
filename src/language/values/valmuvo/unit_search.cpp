// Named units: the definitions below the units element, found by their
// abbreviation as a number's unit names it.
#include <algorithm>
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "language/values/unit_settings.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Abbreviations compare on their first nine characters.
constexpr std::size_t kAbbreviationCharacters = 9;

// Whether the current element's abbreviation is the name (its characters).
bool abbreviation_is(std::span<const int32_t> name) {
    std::array<int32_t, 120> text{};
    int32_t length = static_cast<int32_t>(text.size());
    DGETA(kUnitAbbreviation, text, length);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    std::size_t used = std::min(static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 120)), text.size());
    while (used > 0 && text[used - 1] == ' ') --used;
    used = std::min(used, kAbbreviationCharacters);
    const std::span<const int32_t> wanted = name.first(std::min(name.size(), kAbbreviationCharacters));
    return used == wanted.size() && std::equal(wanted.begin(), wanted.end(), text.begin());
}

float real_of(int32_t attribute) {
    float value = 0.0f;
    DGETR(attribute, value);
    if (db_last_error() != 0) {
        db_clear_error();
        return 0.0f;
    }
    return value;
}

// Looks at the current element's members of the definition type, and at
// their members, for the name.
bool definition_found(std::span<const int32_t> name, int32_t depth, float& factor, float& offset) {
    for (bool more = move_down(kDbDirectionFromStart, 1); more; more = move_down(kDbDirectionForward, 1)) {
        const bool definition = current_element_type() == kUnitDefinitionType;
        if (definition && abbreviation_is(name)) {
            factor = real_of(kUnitFactor);
            offset = real_of(kUnitOffset);
            return_up();
            return true;
        }
        if (definition && depth == 0 && definition_found(name, depth + 1, factor, offset)) {
            return_up();
            return true;
        }
        return_up();
    }
    return false;
}

}  // namespace

void UNISRC(std::span<const int32_t> name, float& factor, float& offset, bool& found) {
    const RoutineTrace<kDatabaseAccessFlag> trace("valmuvo/UNISRC");
    found = false;
    factor = 0.0f;
    offset = 0.0f;
    if (name.empty() || name[0] < 0) return;
    const std::size_t count = std::min(static_cast<std::size_t>(name[0]), name.size() - 1);
    {
        const DB_StackGuard guard;
        found = GOUNIT() && definition_found(name.subspan(1, count), 0, factor, offset);
    }
    db_clear_error();
}

}  // namespace krv
