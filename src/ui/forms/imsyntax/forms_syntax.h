#pragma once
// The action routines of the forms definition commands, called by the
// module's dispatcher with the step the command graph reached: the form
// and application window, form attributes, names and positions, the gadget
// sub-commands and the gadget commands. Failures are raised as errors;
// those that abandon the command say so where they are raised.
// Implemented in name_commands.cpp, form_setup.cpp, form_commands.cpp,
// variable_command.cpp, information_command.cpp, gadget_subcommands.cpp and
// one file for each gadget command.
#include <cstdint>

namespace krv {

// ---- Forms and names.
void FSETUP(int32_t& step);
void WSETUP(int32_t& step);
void FORM(int32_t& step);
void FTRACK(int32_t& step);
void FVAR(int32_t& step);
void FMINFO(int32_t& step);
void FMIXNM(int32_t& step);
void FUNAME(int32_t& step);
void XYPOS(int32_t& step);

// ---- Gadget sub-commands.
void FGTAG(int32_t& step);
void FGCTRL(int32_t& step);
void FGANDO(int32_t& step);
void FGCOL(int32_t& step);
void FGTIP(int32_t& step);
void FGCBK(int32_t& step);
void FCBTY(int32_t& step);
void FGPOS(int32_t& step);
void FGPRL(int32_t& step);
void FGLABL(int32_t& step);
void VSHAP(int32_t& step);

// ---- Gadget commands.
void FFRAME(int32_t& step);
void FBUTN(int32_t& step);
void FTEXT(int32_t& step);
void FTOGL(int32_t& step);
void FPARA(int32_t& step);
void FRDIO(int32_t& step);
void FNRDIO(int32_t& step);
void FTXED(int32_t& step);

}  // namespace krv
