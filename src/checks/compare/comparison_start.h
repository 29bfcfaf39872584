#pragma once
// The schematic-comparison facility as the module start-up sees it: its
// flag, its start and its banner texts.
// Implemented in cminit/, mglib/ (MGEXIT), cblib/ (CBFIN) and cvlib/
// (CMPVBS).
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Sets and reads the schematic-comparison flag.
void CMSENA(bool enabled);
void CMQENA(bool& enabled);
// Starts the facility with the module: status 0, or 1 when the comparison
// area cannot be made (and nothing is started).
void CMPINI(int32_t& status);
// Ends the comparison as the MDB is left, and deletes its buffers.
void MGEXIT();
void CBFIN();
// The facility's text for the keyword ("VERSION", "YEAR"), blank-padded.
void CMPTXT(std::string_view keyword, std::span<char> text);
// Defines the line and text bundles of the comparison views' pictures for
// the main window's widget (nothing for 0).
void CMPVBS(int32_t widget);

}  // namespace krv
