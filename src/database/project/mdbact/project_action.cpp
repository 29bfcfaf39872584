// PROJECT and USER: the project opened by its code, the user logged in with
// the name and password of the command line or of the terminal's answer.
#include <algorithm>
#include <array>
#include <string>

#include "database/project/adminlib/administration_routines.h"
#include "database/project/bridges/project_bridges.h"
#include "database/project/bridges/system_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/mdbact/project_commands.h"
#include "database/project/mdbact/word_token.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/macro_database.h"
#include "database/project/sysdblib/session_queries.h"
#include "module/current_element.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/process/error_exit.h"
#include "system/text/passwords.h"
#include "system/text/text_helpers.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr int32_t kOutputModule = 61;
constexpr int32_t kNoInteractiveLogin = 114;
constexpr int32_t kFreeUserModule = 1;

// The word token as text, at most the record's length.
void open_project() {
    RINLOC();
    ProjectCommandRecord& record = project_command_state();
    record.text = word_token(kProjectTextLength);
    int32_t flag = 0;
    PRJOPN(record.text, flag);
    if (flag != 0) return LABORT();
    IDCINI();
    IDGOCE();
}

// After a login: the macros waiting for the user's teams, and the current
// element.
void logged_in() {
    RDMAC();
    IDGOCE();
}

// The password is the name token without its leading "/", as typed. The
// copies made here are wiped once the login bridge has had the password.
void log_in() {
    std::array<int32_t, kNameCharacters> name{};
    const auto length = static_cast<std::size_t>(std::clamp(TKNAMA(name), 0, kNameCharacters));
    std::string password;
    password.reserve(length);
    for (std::size_t i = 1; i < length; ++i) password.push_back(static_cast<char>(name[i] & 0xFF));
    wipe_secret(name);
    const bool logged = log_in_user(project_command_state().text, password);
    wipe_secret(password);
    if (!logged) {
        SYSERR();
        return LABORT();
    }
}

void interactive_login() {
    if ((QRYMOD() & kGraphicsMode) != 0) {
        ERROR(kOutputModule, kNoInteractiveLogin, true);
        return LABORT();
    }
    int32_t status = 0;
    SSET(status);
    if (status == kTooManyAttempts) {
        SYFATL("MUVO ERROR - too many attempts");
        return LABORT();  // only in the exit routine's no-exit mode
    }
    if (status != 0) return LABORT();
    logged_in();
}

}  // namespace

bool log_in_user(std::string_view user, std::string_view password) {
    std::string name(user.size(), ' ');
    UPCCPY(user, name);
    const int32_t logged = USERGO(name, static_cast<int32_t>(name.size()), password,
                                  static_cast<int32_t>(password.size()), UQRMOD() == kFreeUserModule ? -1 : 0);
    if (logged == 0) return false;
    logged_in();
    return true;
}

ProjectCommandRecord& project_command_state() {
    static ProjectCommandRecord record;
    return record;
}

void PRJECT(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("mdbact/PRJECT");
    switch (step) {
        case 2: return open_project();
        case 3: project_command_state().text = word_token(kProjectTextLength); return;
        case 4: return log_in();
        case 5: return interactive_login();
        default: return;
    }
}

}  // namespace krv
