#pragma once
// The draw list's start-up as the module start-up runs it: its lists, its
// representation settings, its colours, its database plug-ins and the
// callbacks it hands the geometry back end and the modelling library.
// The settings' start and DEWANT are implemented in build/, the lists and
// segments in add/ and css/, the rest in pending.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Drawing levels, representation options, drawing tolerances.
void LEVINI();
void DRPINI();
void TOLINI();
// The add list, change list, marker list, clip box and aid lists.
void ADDINI();
void CHAINI();
void MRKINI();
void CLPINI();
void AIDINI();
// Colour selection rules (in colsel/); the display set on or off.
void COLINI();
void set_automatic_colouring(bool on);
// Graphics mode only: the segment structure (the device's start is in
// krv_devic/module_colours.h).
void CSSINI();
// The database plug-ins: graphics manager (graphics mode) and write manager.
void krv_create_graphics_mngr();
void krv_create_write_mngr();

// The element-scan geometry callback (the form of GeometryCallback): the
// level range, the obstruction value, three unused logicals, the centre-line
// and body flags, the segment name, the element type, the primitive's
// purpose, and the identifier word out (42 own segment, 43 and 44 the
// companion segment).
bool DEWANT(std::span<int32_t, 2> levels, int32_t& clash_class, int32_t& logical1, int32_t& logical2,
            int32_t& logical3, int32_t& logical4, int32_t& logical5, std::span<int32_t, 2> reference,
            int32_t& type, int32_t& kind, int32_t& label);
// The modelling library's message routine (the form of GM_HostMessageRoutine).
void EROVX4(int32_t& severity, std::string_view module, int32_t module_length, int32_t& code,
            std::string_view text, int32_t text_length);

}  // namespace krv
