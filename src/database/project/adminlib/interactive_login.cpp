// The login asked for at the terminal. The answer is read without echo and
// its password is wiped once the login bridge has had it; in batch mode no
// one is there to try again, so one failed answer (or none at all) ends it.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "database/project/adminlib/administration_routines.h"
#include "database/project/bridges/system_bridges.h"
#include "database/project/sysdblib/session_values.h"
#include "runtime/console/console.h"
#include "runtime/trace/routine_trace.h"
#include "system/process/terminal_input.h"
#include "system/text/passwords.h"

namespace krv {
namespace {

constexpr int32_t kTerminalTries = 3;
constexpr int32_t kBatchTries = 1;
constexpr std::size_t kAnswerLength = 40;
constexpr std::string_view kPrompt = "Enter username and password as USER/PASSWORD: ";
constexpr std::string_view kBadAnswer = "Bad username/password";

// One answer, at most kAnswerLength characters.
std::string read_answer() {
    std::array<int32_t, kAnswerLength + 2> counted{};
    TSINPS(kPrompt, 0, counted, static_cast<int32_t>(counted.size()));
    const auto count = static_cast<std::size_t>(std::clamp(counted[0], 0, static_cast<int32_t>(kAnswerLength)));
    std::string answer;
    answer.reserve(count);
    for (std::size_t i = 1; i <= count; ++i) answer.push_back(static_cast<char>(counted[i] & 0xFF));
    wipe_secret(counted);
    return answer;
}

enum class Try { logged_in, bad_answer, refused };

// Logs in with the answer. An answer without both parts, an unknown name and
// a wrong password are bad answers; a login refused for any other reason (no
// free slot, the project locked, a file that cannot be used) is refused.
Try try_login(std::string_view answer) {
    std::string user;
    std::string password;
    if (!split_login_answer(answer, user, password)) return Try::bad_answer;
    const int32_t logged = USERGO(user, static_cast<int32_t>(user.size()), password,
                                  static_cast<int32_t>(password.size()), 0);
    wipe_secret(password);
    if (logged != 0) return Try::logged_in;
    return system_bridge_refused_name() ? Try::bad_answer : Try::refused;
}

char upper_letter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool split_login_answer(std::string_view answer, std::string& user, std::string& password) {
    user.clear();
    password.clear();
    const std::size_t slash = answer.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == answer.size()) return false;
    user.assign(answer.substr(0, slash));
    std::transform(user.begin(), user.end(), user.begin(), upper_letter);
    password.assign(answer.substr(slash + 1));
    return true;
}

void SSET(int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("adminlib/SSET");
    const int32_t tries = UQBATC() ? kBatchTries : kTerminalTries;
    for (int32_t n = 0; n < tries; ++n) {
        std::string answer = read_answer();
        const Try outcome = try_login(answer);
        wipe_secret(answer);
        if (outcome == Try::logged_in) {
            status = 0;
            return;
        }
        if (outcome == Try::refused) {
            // Other answers cannot mend it: its own reason, and no more tries.
            SYSERR();
            status = kLoginRefused;
            return;
        }
        CONOUT(kBadAnswer);
    }
    status = kTooManyAttempts;
}

}  // namespace krv
