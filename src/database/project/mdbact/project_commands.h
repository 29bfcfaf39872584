#pragma once
// The actions of the project commands: opening the project, logging in,
// choosing, opening and closing the MDB, saving and getting work, the session
// comment, the status listing and the module switch. The dispatcher calls
// each with the step of its graph; the steps of one command hand what they
// read to each other through the records below.
// Implemented in project_action.cpp (with log_in_user), mdb_action.cpp, work_action.cpp,
// session_comment_action.cpp, status_action.cpp, module_switch_action.cpp.
#include <cstdint>
#include <string>
#include <string_view>

#include "database/project/sysdblib/session_values.h"

namespace krv {

// Bit 0 of the module mode word (QRYMOD): set in graphics mode.
inline constexpr int32_t kGraphicsMode = 1;

void PRJECT(int32_t& step);
void SMDB(int32_t& step);
void WRIDB(int32_t& step);
void SESSON(int32_t& step);
void SLIB(int32_t& step);
void SMODUL(int32_t& step);

// Calls the plug of key '"' with the save flag (a logical) when one is stored.
inline constexpr int32_t kFinishPreparePlug = '"';
using FinishPreparePlugRoutine = void (*)(int32_t save);
void SCFINP(int32_t save);

// PRJECT's text: the project code of step 2, then the user name of step 3
// (upper case, at most kProjectTextLength characters).
inline constexpr std::size_t kProjectTextLength = 121;
struct ProjectCommandRecord {
    std::string text;
};
ProjectCommandRecord& project_command_state();

// What USER name/password does, for a password that does not pass through the
// command line (the host's password file): the user name is upper-cased
// (letters a to z), the login bridge checks the password and takes a slot,
// and on success the waiting macros are listed and the current element is
// gone to. False leaves the login's message in the system bridge message,
// not yet shown. The password is not kept.
bool log_in_user(std::string_view user, std::string_view password);

// SMDB's choice: the MDB, the stamp to open it at (null for the latest) and
// whether to force reading only.
struct MdbCommandRecord {
    ElementWords mdb{};
    ElementWords stamp{};
    bool read_only = false;
};
MdbCommandRecord& mdb_command_state();

// WRIDB's target: 0 the whole MDB, else one database's number.
struct WorkCommandRecord {
    int32_t target = 0;
};
WorkCommandRecord& work_command_state();

// SMODUL's options.
struct ModuleSwitchRecord {
    bool save = true;
    bool end = false;
    bool negate = false;
    int32_t module = 0;  // 0 none given
};
ModuleSwitchRecord& module_switch_state();

}  // namespace krv
