// The NAME, UNNAME and RENAME ALL commands.
#include <algorithm>
#include <array>
#include <cstdint>

#include "database/changes/dbmodact/command_undo.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/project/command_abort.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kLongestName = 120;
constexpr int32_t kNamingModule = 41;
constexpr int32_t kNameTooLong = 95;

// A name as RENALL takes it: its length, then one character a word.
using CountedName = std::array<int32_t, kLongestName + 1>;

// The element-name token, cut to the longest name with a warning.
CountedName name_token() {
    std::array<int32_t, 1024> token{};
    int32_t length = std::clamp(TKNAMA(token), 0, static_cast<int32_t>(token.size()));
    if (length > kLongestName) {
        MRSINT(1, kLongestName);
        ERROR(kNamingModule, kNameTooLong, true);
        length = kLongestName;
    }
    CountedName name{};
    name[0] = length;
    std::copy_n(token.begin(), length, name.begin() + 1);
    return name;
}

CountedName& first_name() {
    static CountedName name{};
    return name;
}

}  // namespace

void SETNA(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/SETNA");
    if (step == 1 || step == 3 || step == 4) open_command_undo(step == 1 ? "RENAME" : step == 3 ? "NAME" : "UNNAME");
    switch (step) {
        case 1: first_name() = name_token(); return;
        case 2: {
            const CountedName second = name_token();
            return RENALL(first_name(), second);
        }
        case 3: {
            const CountedName name = name_token();
            bool ok = false;
            BPUTNA(std::span<const int32_t>(name).subspan(1), name[0], current_reference(), current_element_type(), ok);
            if (!ok) LABORT();
            return;
        }
        case 4: return UNNAME();
        default: return;
    }
}

}  // namespace krv
