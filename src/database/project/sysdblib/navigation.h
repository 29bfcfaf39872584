#pragma once
// Going to the places of the administration databases that the session
// works with: its user, its slot, its module element and the named worlds.
// Each leaves the element current; when it cannot be reached the kernel's
// error stays set for the caller.
// Implemented in navigation.cpp and slot_check.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

inline constexpr int32_t kCommsDbno = 8190;

void GOUSER();
// The session's slot, then the check that it is still this session's: a slot
// that an administrator has emptied ends the program ("User has been
// expunged").
void GOCOMM();
void GORUNF();
// "/*S" of the system database.
void GOSTAT();
// The status element of the project ("/*GS" of the multi-location database
// in a multi-location project, else "/*S"), and the attribute that holds its
// user limit there.
void GOGSTA(int32_t& attribute);
// "/*C" of the comms database; the purpose only names the caller's reason.
void GOIRCW(std::string_view purpose);
// The team world and the stamp world of the project.
void GOTMWL();
void GOSTWL();

}  // namespace krv
