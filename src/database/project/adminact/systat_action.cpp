// SYSTAT: the status listing of the project's sessions, all of them or those
// whose user, login, host, module or MDB begins with the text given.
#include <algorithm>
#include <array>
#include <string>

#include "database/project/adminact/administration_commands.h"
#include "database/project/adminact/administration_state.h"
#include "database/project/adminlib/administration_listings.h"
#include "database/project/backbone/name_token.h"
#include "database/project/mdbact/word_token.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/project_id.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

void header() {
    std::array<int32_t, 3> project{};
    UQPROJ(project);
    std::string code;
    for (const int32_t letter : project) code.push_back(static_cast<char>(letter & 0xFF));
    MRSNCH(1, code, static_cast<int32_t>(code.size()));
    std::array<char, 256> text{};
    const int32_t length = MRMESS(43, 150, text);
    TTYEOL();
    TTYTRL(std::string_view(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 256))));
    TTYEOL();
}

void set_selector(AdministrationRecord& state, std::string text) {
    if (text.size() > kSelectorCharacters) text.resize(kSelectorCharacters);
    state.selector = std::move(text);
}

}  // namespace

void SYSTAT(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("adminact/SYSTAT");
    AdministrationRecord& state = administration_state();
    switch (step) {
        case 2: case 3: case 4: case 5: case 6: state.selector_code = step - 1; return;
        case 7: return set_selector(state, word_token(kWordLetters));
        case 8: return set_selector(state, std::to_string(TKVALI()));
        case 9: return set_selector(state, NameToken().text());
        case 10:
            return QSYSTA(state.selector, static_cast<int32_t>(state.selector.size()),
                          static_cast<SessionSelector>(state.selector_code));
        default:
            state.selector_code = 0;
            state.selector.clear();
            return header();
    }
}

}  // namespace krv
