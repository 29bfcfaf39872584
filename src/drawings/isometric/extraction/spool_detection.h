#pragma once
// What the branch walk asks of spool detection: whether a component, or the
// tube after it, is left out of the spool being drawn; the connection text of
// a spool end; the spool joints at component ends; whether a branch end leads
// into the spool-drawing list.
// Implemented in pending.cpp until spool detection is built.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

void DETSPL(bool tube, bool& new_chain, std::span<const float, 3> position, std::span<const float, 3> direction,
            std::array<int32_t, 2>& connected, std::array<int32_t, 2>& own, bool& skip);
bool CONSPL(bool start_end, const std::array<int32_t, 2>& connected, const std::array<int32_t, 2>& own);
void IWJREC(bool tube, int32_t ppoint_attribute);
void IJWREC(const std::array<int32_t, 2>& element, int32_t element_type, int32_t end_number);
bool LCKNXT(const std::array<int32_t, 2>& branch, const std::array<int32_t, 2>& connected);

}  // namespace krv
