/*
 * Answers questions about the session from the one record behind session_values(). Only the user's
 * name needs the database: it is read from the user element while the caller's position is kept.
 * The slot number, the module number and the test for a user come straight from memory.
 */
#include "database/project/sysdblib/session_queries.h"

#include <algorithm>
#include <array>

#include "database/kernel/interface/attribute_calls.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/session_values.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

constexpr std::size_t kUserNameLength = 50;
constexpr std::size_t kStoredNameRoom = 120;

}  // namespace

void UQUSER(std::span<char> text, int32_t& length) {
    const Trace trace("sysdblib/UQUSER");
    std::fill(text.begin(), text.end(), ' ');
    length = 0;
    const KeptPosition kept;
    if (!reach(session_values().user)) return;
    std::array<char, kStoredNameRoom> name{};
    int32_t characters = 0;
    DGTNTS(name_code("NAME"), name, characters);
    if (take_kernel_error() != 0) return;
    // A negative count is raised to 0 before the minimum is taken, as the cast would turn it into
    // a huge size. A 60-character name in an 80-character field gives 50.
    const auto n = std::min({static_cast<std::size_t>(std::max(characters, 0)), kUserNameLength, text.size()});
    std::copy_n(name.begin(), n, text.begin());
    length = static_cast<int32_t>(n);
}

int32_t UQRNUM() { return session_values().slot; }

int32_t UQRMOD() { return session_values().module_number; }

bool UQSETU() { return !is_null_reference(session_values().user); }

}  // namespace krv
