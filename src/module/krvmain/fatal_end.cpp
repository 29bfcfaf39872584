// The question both fatal handlers end with: save the work and leave the
// module, or end the process at once, with or without a traceback. The work
// is offered for saving only when the MDB holds unsaved changes, so a crash
// in a library does not silently lose the session.
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "database/project/bridges/database_bridges.h"
#include "module/fatal_handler.h"
#include "module/module_end.h"
#include "platform/os/process.h"
#include "runtime/messages/message_routines.h"
#include "system/process/error_exit.h"
#include "system/process/terminal_input.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr int32_t kFatalModule = 61;
constexpr int32_t kSaveQuestion = 191;
constexpr int32_t kLeaveQuestion = 199;
// The module table's entry that receives the user after a fatal error.
constexpr int32_t kAfterFatalModule = 5;
constexpr std::size_t kReplyLength = 3;
constexpr std::size_t kPromptLength = 256;

enum class Reply { save, traceback, finish, other };

Reply reply_of(std::string_view typed) {
    if (!typed.empty() && std::toupper(static_cast<unsigned char>(typed[0])) == 'Y') return Reply::save;
    if (!typed.empty() && std::toupper(static_cast<unsigned char>(typed[0])) == 'A') return Reply::traceback;
    // Only the upper-case word ends at once: "fin" is any other reply.
    if (typed == "FIN") return Reply::finish;
    return Reply::other;
}

[[noreturn]] void end_process(std::string_view exit_text) {
    SYFATL(exit_text);
    // The fatal exit returns in no-exit mode, but the failing routine cannot go on.
    os::end_process_now(3);
}

}  // namespace

void fatal_save_question(std::string_view exit_text) {
    const bool unsaved = MDQMOD() != 0;
    std::array<char, kPromptLength> prompt{};
    const int32_t length = MRMESS(kFatalModule, unsaved ? kSaveQuestion : kLeaveQuestion, prompt);
    std::array<char, kReplyLength> typed{};
    SYERPR(std::string_view(prompt.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kPromptLength))),
           typed);
    switch (reply_of(trim_right(std::string_view(typed.data(), typed.size())))) {
        case Reply::save:
            MVTERM(0, unsaved ? 1 : 0, 1, kAfterFatalModule);
            break;
        case Reply::traceback:
            MCFABT();
            break;
        case Reply::finish:
            break;
        case Reply::other:
            if (unsaved) MVTERM(0, 0, 1, kAfterFatalModule);
            break;
    }
    // Reached when no module took the user over.
    end_process(exit_text);
}

}  // namespace krv
