#pragma once
// The stand-alone sub-module's routines under the element store's events:
// finishing, the module's finish hook, an abandoned action, the current
// element moved, save work and the project entered.
// The finishing routines take the not-saved flag: the queued model updates
// are written as a macro only when the work is saved.
// Implemented in event_plugs.cpp.
#include <cstdint>
#include <span>

namespace krv {

void VISSFF(int32_t finishing);
void VISSFI(int32_t finishing, int32_t& status);
void VISSLA();
void VISSMV(std::span<const int32_t, 2> element, int32_t type);
void VISSCM();
void VISSPR();
// The message file closed and the transfer work file deleted, as the
// sub-mode's work ends.
void close_run_files();

}  // namespace krv
