#pragma once
// The spool engine's entries for the routine layer: arguments by reference,
// references as two words, logicals tested on bit 0, an implied tube passed
// as the type TUBI with its component's reference; each answers a status (0
// on success, else the engine's code). Every entry but the option entries
// empties the element-object cache before and after.
// Implemented in spool_entries.cpp.
#include <cstdint>

class SpoolOptions;

extern "C" {

void spoolResetChecks();
void spoolExtremity(const int32_t* element, const int32_t& type, int32_t* extremity, int32_t& tube_flag,
                    int32_t& status);
void spoolAddToDrawing(const int32_t* drawing, const int32_t* element, const int32_t& type, int32_t& status);
void spoolRemoveItem(const int32_t* element, const int32_t& type, int32_t& status);
void spoolRemovePiece(const int32_t* element, int32_t& status);
void spoolDrawingCreate(const int32_t* drawing, const int32_t& allow_others, int32_t& status);
void spoolDrawingUpdate(const int32_t* element, const int32_t& type, const int32_t& welds, const int32_t& joints,
                        int32_t& status);
void spoolDrawingCheck(const int32_t* drawing, int32_t& status);
void spoolDrawingCheckWelds(const int32_t* drawing, const int32_t& welds, const int32_t& joints, int32_t& status);
void spoolDrawingClear(const int32_t* element, int32_t& status);
void spoolSetOption(const int32_t& option, const int32_t& value);
SpoolOptions* spoolOptions();
void spoolGetOption(const int32_t& option, int32_t& value);
// 0 connected and every piece as it would be regenerated, 1 connected only,
// 2 matching only, 3 neither.
void spoolGroupState(const int32_t* element, int32_t& state);
// The elements of a memory-area element listed as triples of words; 4 when
// its word count is no multiple of 3.
void spoolGroupStateList(const int32_t& list, int32_t& state);
}
