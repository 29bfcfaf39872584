#pragma once
// The session slots of the comms database: taking a slot at login, finding
// and expunging the slots of sessions that died, listing and describing the
// slots, and setting the session's values up at start, project open and
// module switch.
// Implemented in slot_choice.cpp (COMGET, COMMOK), dead_sessions.cpp (GTSELF,
// EXDEAD), dead_users_file.cpp (GTDEAD), slot_listing.cpp (GTUINF, WHOISC,
// DCOUNT), session_start.cpp (COMCLR, SYSINI, SYSINE, STRUNF, PRJINI, USRNUM,
// USRMOD), slot_takeover.cpp (take_over_slot), slot_check.cpp (forget_lost_slot) and startup_files.cpp (RFLINI,
// RFLDFL).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/project/sysdblib/session_values.h"

namespace krv {

// COMGET and COMMOK statuses.
inline constexpr int32_t kSlotNoWrite = 1;
inline constexpr int32_t kSlotTooManyUsers = 4;
inline constexpr int32_t kSlotProjectLocked = 5;

// Takes a slot for the user after the password check: expunges the slots of
// dead sessions, then chooses and fills one. Status 1 when the comms database
// cannot be written.
void COMGET(std::span<const int32_t, 2> user, int32_t& slot, int32_t& status);
// Chooses and fills the slot; a logical. Status 4 too many users, 5 project
// locked.
int32_t COMMOK(std::span<const int32_t, 2> user, int32_t& slot, int32_t& status);
// Forgets the slot: comms and user references null, slot number 0.
void COMCLR();
// After a switch: the session's slot (still active, of the same user) takes
// this process's unique text, so that the slot is this process's from now
// on. False when the slot is not the session's any more.
bool take_over_slot();
// Forgets the session's slot without giving it back, for a session whose
// slot an administrator expunged: the slot may be another session's by the
// time the session ends.
void forget_lost_slot();

// A session that died, as the dead-users file or the slot itself names it.
struct DeadSession {
    std::string identifier;  // the slot's unique text, whole
    ElementWords reference{};
    int32_t slot = 0;
};
inline constexpr std::size_t kDeadUsersFromFile = 45;
inline constexpr std::size_t kDeadSessionCapacity = 50;

// Reads "%xxxMAC%/dead_users" (at most 45 entries) and deletes it. A logical:
// false, with no entries, when the file could not be deleted.
int32_t GTDEAD(std::vector<DeadSession>& entries);
// One line of the dead-users file. False when the line ends the reading (no
// colon at or after character 17); otherwise entry_read tells whether the
// line gave an entry.
bool read_dead_user_line(std::string_view line, DeadSession& entry, bool& entry_read);
// Appends this host's and login's active slots whose process is gone, up to
// 50 entries in all.
void GTSELF(std::vector<DeadSession>& entries);
// Marks the listed slots, saves the comms database, then expunges the marked
// ones.
void EXDEAD(const std::vector<DeadSession>& entries);

// Counts the slots by state.
void GTUINF(int32_t& active, int32_t& unused, int32_t& error);

// WHOISC forms.
inline constexpr int32_t kWhoFull = 0;
inline constexpr int32_t kWhoName = 1;
inline constexpr int32_t kWhoIdentifier = 2;
inline constexpr std::size_t kUserDescriptionLength = 230;
// Describes the user of a slot into text (cut to its size, blank-padded);
// length is that of the whole description; dead is set for a slot whose
// session is gone ("Dead user").
void WHOISC(int32_t slot, int32_t form, std::span<char> text, int32_t& length, bool& dead);
// The number of the slot's current databases with a mode that can still be
// reached.
void DCOUNT(int32_t& count);

// Session values from the slot at the stored slot number, or for a start
// without one.
void SYSINI();
void SYSINE();
// Finds the module element of the current module; ends the program when
// there is none.
void STRUNF();
// The module element of the module number in the status world's module list;
// the null reference, with the kernel's error code, when there is none. The
// kernel's position is left where the search ended.
ElementWords module_from_status_world(int32_t module_number, int32_t& error);
// Opens the project of the file layer's project code for the stored slot.
void PRJINI();
// Stores the slot number and hands it, with the login name, to the kernel.
void USRNUM(int32_t slot);
void USRMOD(int32_t module);

// The message file and the attribute data file of the current module (or of
// "/WARDEL*" where the module names none), and the defaults.
void RFLINI();
void RFLDFL();

}  // namespace krv
