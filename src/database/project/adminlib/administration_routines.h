#pragma once
// Routines of the project commands that the administration commands share:
// the interactive login, whether a module may be entered, the status and
// session listings, and where composed text goes.
// Implemented in interactive_login.cpp, module_entry.cpp, status_listing.cpp,
// session_listing.cpp, output_destination.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "system/text/name_codes.h"

namespace krv {

// Asks for the user name and password at the terminal (the answer is not
// echoed; in batch mode it is the next line of the standard input) and logs
// in: status 0, kTooManyAttempts after the last bad answer (3 tries at a
// terminal, 1 in batch mode), or kLoginRefused, with its reason shown, when
// the login failed for another reason than the name or the password. The
// password is neither kept nor shown.
inline constexpr int32_t kTooManyAttempts = 2;
inline constexpr int32_t kLoginRefused = 3;
void SSET(int32_t& status);
// An answer to the login prompt split at its first "/" into the user name
// (letters a to z made upper case) and the password; false, with both
// empty, when either part is empty.
bool split_login_answer(std::string_view answer, std::string& user, std::string& password);

// Whether the module of that number may be entered: 0 yes, kNoSuchModule,
// or kModuleNeedsMdb while no MDB is chosen.
inline constexpr int32_t kNoSuchModule = 1;
inline constexpr int32_t kModuleNeedsMdb = 2;
void SMOMDB(int32_t module, int32_t& status);
// The members of a module element that give its access to a database type,
// and the attribute that holds the access (-1: only inside an MDB).
inline constexpr int32_t kModuleAccessEntry = name_code("MODACC");
inline constexpr int32_t kModuleAccessValue = name_code("MACCV");

// The status listing on the current channel; status 1 when the session has
// no slot.
void QSTAT(int32_t& status);

// The sessions of the current element's database, from the last one back:
// selector n > 0 down to session n, n < 0 the last |n|, 0 the last only.
void QSESS(int32_t selector);

// Where the lines of composed text go: a text-file slot (mode 1, by its
// token) or a variable (mode 2, its name one character a word).
inline constexpr int32_t kToTextFile = 1;
inline constexpr int32_t kToVariable = 2;
struct OutputDestinationRecord {
    int32_t mode = 0;
    int32_t token = 0;
    std::vector<int32_t> name;
};
OutputDestinationRecord& output_destination();
void TXDEST(int32_t mode, int32_t token, std::span<const int32_t> name);

}  // namespace krv
