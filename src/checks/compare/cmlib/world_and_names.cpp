// The world and element names as the graph drivers read them.
#include <algorithm>
#include <array>

#include "checks/compare/cmlib/comparison_helpers.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr int32_t kDatabaseError = 6;
// Element names are at most this long.
constexpr int32_t kNameCharacters = 256;

}  // namespace

void CMWRLD(int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cmlib/CMWRLD");
    status = 0;
    const std::array<int32_t, 3> name{2, '/', '*'};
    std::array<int32_t, 2> world{};
    DENCOD(world, name, 2);
    if (KERGET() != 0) {
        status = kDatabaseError;
        return;
    }
    DGOTO(world);
    if (db_last_error() != 0) status = kDatabaseError;
}

bool CMDNAM(std::span<char> name, int32_t& length) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cmlib/CMDNAM");
    length = 0;
    std::ranges::fill(name, ' ');
    std::array<int32_t, 2> reference{};
    DGETF(kOwnAttribute, reference);
    if (db_last_error() != 0) return false;
    std::array<int32_t, kNameCharacters + 1> counted{};
    DDECOD(reference, counted, kNameCharacters);
    if (KERGET() != 0) {
        if (KERGET() == kCountedTextNoName) KERSET(0);
        return false;
    }
    // The count is the kernel's: it never reaches past the counted array nor
    // past the caller's field.
    const int32_t n = std::clamp(counted[0], 0, std::min(kNameCharacters, static_cast<int32_t>(name.size())));
    for (int32_t i = 0; i < n; ++i) name[static_cast<std::size_t>(i)] = static_cast<char>(counted[static_cast<std::size_t>(i) + 1]);
    length = n;
    return true;
}

}  // namespace krv
