#pragma once
// What the isometric sub-mode sets up when the module enters it, and its
// exit command.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

// The isometric option lists, the option defaults, the isometric
// definitions, the font file name, and the transfer and work file names.
void iso_option_lists_start();
void DATINI();
void TALVEF();
void FNTNAM();
void FNMINI();
// Hands the connection module's work-file token to the isometric sub-module.
void IDBINI();

// The exit command of the sub-mode (graph ISOEXI): the module's own command
// language again.
void ISOEXI(int32_t& step);

}  // namespace krv
