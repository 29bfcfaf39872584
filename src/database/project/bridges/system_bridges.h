#pragma once
// The routine layer's road to the user login, the system object and the
// communication slots. Arguments come the routine layer's way: texts as a
// field with an explicit length, element references as two words, logical
// results -1 (true) or 0 (false). Failures of members that keep them land in
// the system bridge message, for SYSERR and SYSMSN to hand on.
// Implemented in system_bridge_message.cpp (SYSERR, SYSMSN),
// user_bridges.cpp (USERGO, USERNO), communication_bridges.cpp (XPGUSR,
// XPGCOM, ISDAEM), and beside the system object's other bridges (SYSMOD,
// SYSUSR, SYSWRD, EXTCHL, EXTDSC, EXTFRE).
#include <cstdint>
#include <span>
#include <string_view>

class MR_Message;

namespace krv {

// The message of the last failure of a member of this family.
MR_Message& system_bridge_message();

// Writes the system bridge message to the error output.
void SYSERR();
// Module and number of the system bridge message; answers the number.
int32_t SYSMSN(int32_t& module, int32_t& number);

// Logs the user in (password check, then a session slot); false with the
// login's message in the system bridge message. The password is handed on
// and not kept.
int32_t USERGO(std::string_view name, int32_t name_length, std::string_view password, int32_t password_length,
               int32_t require_free);
// True when the last USERGO failed on the name or the password, which other
// answers may mend; false when it failed on the project, a slot or a file.
bool system_bridge_refused_name();
// Sets the session's slot number directly.
void USERNO(int32_t slot);

// The references of the module element, the user element and the Wardel
// module element of this session.
void SYSMOD(std::span<int32_t, 2> reference);
void SYSUSR(std::span<int32_t, 2> reference);
void SYSWRD(std::span<int32_t, 2> reference);

// Empties the slot and marks it expunged with the reason.
void XPGUSR(std::span<const int32_t, 2> slot, std::string_view reason, int32_t length, int32_t force);
// Empties the slot.
void XPGCOM(std::span<const int32_t, 2> slot);
// 1 when the slot is the multi-location daemon's, else 0.
int32_t ISDAEM(std::span<const int32_t, 2> slot);

// The database elements of the direct extracts (EXTCHL) or of all extracts
// at any depth, children before grandchildren (EXTDSC), written into the
// memory-area list from its start; count; flag 0, or 201 with count 0 when
// the element is not a database element.
void EXTCHL(std::span<const int32_t, 2> database, int32_t& area, int32_t& count, int32_t& flag);
void EXTDSC(std::span<const int32_t, 2> database, int32_t& area, int32_t& count, int32_t& flag);
// Frees the extract tree that EXTCHL and EXTDSC build on first use.
void EXTFRE();

}  // namespace krv
