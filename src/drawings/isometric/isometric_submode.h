#pragma once
// What the isometric sub-mode sets up when the module enters it, and its
// exit command.
// Implemented in pending.cpp.
#include <cstdint>

#include "drawings/isometric/options/iso_options.h"

namespace krv {

// The isometric option lists, the isometric definitions, the font file
// name, and the transfer and work file names (DATINI, the option defaults,
// is declared with the option record).
void iso_option_lists_start();
void TALVEF();
void FNTNAM();
void FNMINI();
// Hands the connection module's work-file token to the isometric sub-module.
void IDBINI();

// The exit command of the sub-mode (graph ISOEXI): the module's own command
// language again.
void ISOEXI(int32_t& step);

}  // namespace krv
