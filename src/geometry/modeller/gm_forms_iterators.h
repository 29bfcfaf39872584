#pragma once
// Reference-style forms of the tree iterator functions.
#include <cstdint>
#include <span>

namespace krv {

int32_t GMCITR(int32_t item);
// The level is always written: the member's depth, or 0 when none was reached.
bool GMINXT(int32_t iterator, int32_t& level);
int32_t GMIITM(int32_t iterator);
void GMIRTN(int32_t iterator, std::span<float, 12> transform);
int32_t GMIPOS(int32_t iterator);
void GMINOD(int32_t iterator);
void GMIRST(int32_t iterator);

}  // namespace krv
