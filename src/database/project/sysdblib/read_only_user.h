#pragma once
// The read-only flag of the session: the user works read-only. SYSINE sets
// it at a start without a session, SYSINI from the slot.
// Implemented in read_only_user.cpp.
namespace krv {

// Whether the current user works read-only.
bool UQRONL();
// Sets the flag and answers the previous value.
bool UXRONL(bool on);
// Sets the flag.
void USRONL(bool on);

}  // namespace krv
