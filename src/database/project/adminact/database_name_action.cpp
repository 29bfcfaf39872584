// DBNAM: the database name that CHDB looks up, from the team word and the
// database's name token.
#include <array>
#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/project/adminact/administration_commands.h"
#include "database/project/adminact/administration_state.h"
#include "database/project/adminact/name_lookups.h"
#include "database/project/backbone/name_token.h"
#include "database/project/command_abort.h"
#include "database/project/mdbact/word_token.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/slot_walk.h"
#include "module/sp/scanner_values.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr std::size_t kPrefixRoom = 50;

// The team's name prefix ("/*TEAM"); empty when it cannot be read.
std::string team_prefix(const ElementWords& team) {
    const KeptPosition kept;
    if (!reach(team)) return {};
    std::array<char, kPrefixRoom> text{};
    int32_t characters = 0;
    DGETS(name_code("PREFIX"), text, characters);
    if (take_kernel_error() != 0) return {};
    std::string prefix(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, kPrefixRoom)));
    while (!prefix.empty() && prefix.back() == ' ') prefix.pop_back();
    return prefix;
}

}  // namespace

void DBNAM(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("adminact/DBNAM");
    AdministrationRecord& state = administration_state();
    switch (step) {
        case 2:
            if (state.current_team.flag == 0) return refuse_command(1, 9);
            set_assembled_name(state, team_prefix(state.current_team.element));
            return;
        case 3: {
            // A name token that is a whole stored database name ("/*TEAM/ISO")
            // needs no team before it: it starts the name afresh.
            const std::string name = NameToken().text();
            if (name.rfind("/*", 0) == 0) return set_assembled_name(state, name);
            return set_assembled_name(state, assembled_name(state) + name);
        }
        case 4: return set_assembled_name(state, "*" + word_token(kWordLetters));
        default: {
            ElementWords team{};
            if (!CHTEAM(team)) return LABORT();
            set_assembled_name(state, team_prefix(team));
            return;
        }
    }
}

}  // namespace krv
