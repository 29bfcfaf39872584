#pragma once
// The stand-alone sub-module's routines under the element store's events:
// finishing, the module's finish hook, an abandoned action, the current
// element moved, save work and the project entered.
// Implemented in pending.cpp until the sub-module's event plugs are built.
#include <cstdint>
#include <span>

namespace krv {

void VISSFF(int32_t finishing);
void VISSFI(int32_t finishing, int32_t& status);
void VISSLA();
void VISSMV(std::span<const int32_t, 2> element, int32_t type);
void VISSCM();
void VISSPR();

}  // namespace krv
