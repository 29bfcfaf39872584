// An operating-system command typed at the command line, run through the
// shell in the local code page; the module waits for it.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "database/project/backbone/core_actions.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/console/console.h"
#include "runtime/console/system_commands.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/charset/local_text.h"

namespace krv {

void SYSCO(int32_t& /*step*/) {
    const RoutineTrace<kActionsFlag> trace("backbone/SYSCO");
    std::array<int32_t, kNumberCharacters> text{};
    const int32_t length = std::min(TKNUMA(text), kNumberCharacters);
    // A command line holds several bytes per character in a multibyte code page.
    std::array<char, 4 * kNumberCharacters> local{};
    const int32_t bytes = local_text_of(std::span<const int32_t>(text).first(static_cast<std::size_t>(length)), local);
    CONECH();
    SYCMND(std::string_view(local.data(), static_cast<std::size_t>(bytes)));
}

}  // namespace krv
