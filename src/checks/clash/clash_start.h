#pragma once
// What the module start-up and the host interface ask of clash detection:
// the map lists, the clash facility, the spatial-map state, the clearance and
// the read/write mode of the clash-list display.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

// The map-list areas.
void MPCNIT();
// The clash facility: its work areas and settings.
void DCXINI();
// Reports or checks the spatial-map state; mode 3 is the start-up check.
void MAPSTA(int32_t mode, int32_t& status);
// The clash clearance.
float UQCLRN();

// The clash-list display shows its list for reading (true) or writing.
struct ClashDisplayRecord {
    bool read_mode = false;
};
ClashDisplayRecord& clash_display_record();

}  // namespace krv
