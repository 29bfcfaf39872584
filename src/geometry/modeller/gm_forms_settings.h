#pragma once
// Reference-style forms of the setters: library defaults and one item's
// label, transparency, label maps and tolerances.
#include <cstdint>

namespace krv {

void GMSLAB(int32_t label);
void OVXLAB(int32_t item, int32_t label);
void OVXTRP(int32_t item, int32_t transparency);
void OVXLBM(int32_t item, int32_t index, int32_t multiplier, int32_t offset);
void GMSTOL(float tolerance);
void OVXTOL(int32_t item, float tolerance);
void OVXTTL(int32_t item, float tolerance);
void GMSNMT(float tolerance);
void OVXNMT(int32_t item, float tolerance);
void GMSRST(float tolerance);
void GMSTNT(float tolerance);
void OVXTNT(int32_t item, float tolerance);
void GMSCLM(int32_t mode);

}  // namespace krv
