#pragma once
// What the module start-up and the host interface ask of clash detection:
// the map change list (MPCNIT), the clash facility, the spatial-map state, the clearance and
// the read/write mode of the clash-list display.
// MAPSTA and MUSVMP are implemented in mapupdate/, DCXINI in krvclx/,
// UQCLRN in clx_action/ and the display record in krvclx/.
#include <cstdint>

#include "checks/clash/maplist/change_list.h"

namespace krv {

// The clash facility: its work areas and settings.
void DCXINI();
// Reports the spatial maps of all model databases; usable is true (-1) when
// every one may be used. Mode 0 is silent, 1 and 2 tell each map that cannot
// be used as it stands (2 each usable one too), 3 tells the first that
// cannot be used.
void MAPSTA(int32_t mode, int32_t& usable);
// The save handler's step: every writable model database whose map agrees
// with the current sessions keeps the sessions it agrees with.
void MUSVMP();
// The clash clearance.
float UQCLRN();

// The clash-list display shows its list for reading (true) or writing.
struct ClashDisplayRecord {
    bool read_mode = false;
};
ClashDisplayRecord& clash_display_record();

}  // namespace krv
