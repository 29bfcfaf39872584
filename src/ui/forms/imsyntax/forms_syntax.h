#pragma once
// The action routines of the forms definition commands, called by the
// module's dispatcher with the step the command graph reached: the form
// and application window, form attributes, names and positions, the gadget
// sub-commands and the gadget commands. Failures are raised as errors;
// those that abandon the command say so where they are raised.
// Implemented in name_commands.cpp, form_setup.cpp, form_commands.cpp,
// variable_command.cpp, information_command.cpp, gadget_subcommands.cpp and
// one file for each gadget command, menu_commands.cpp, form_management.cpp, form_editing.cpp,
// gadget_editing.cpp, input_mode_command.cpp, refresh_commands.cpp,
// list_commands.cpp, selector_command.cpp, view_commands.cpp and
// list_contents_commands.cpp.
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

// ---- Menus of a form: the bar and its entries, a menu, a menu's field.
void FBAR(int32_t& step);
void MENU(int32_t& step);
void FMENU(int32_t& step);

// ---- Lists, selectors and views of a form.
void FLIST(int32_t& step);
void FOPTIO(int32_t& step);
void FSELC(int32_t& step);
void FVIEW(int32_t& step);
void FALPH(int32_t& step);
void FPLOT(int32_t& step);
void VCURS(int32_t& step);

// ---- Managing and editing forms that exist: SHOW, HIDE, KILL, ALERT, EDIT
// and its lines, INMODE, REFRESH and SETMAIN.
void FORMAN(int32_t& step);
void EDIT(int32_t& step);
void FEDFRM(int32_t& step);
void FEDGDT(int32_t& step);
void FEDBTN(int32_t& step);
void FINCRE(int32_t& step);
void RFRSH(int32_t& step);
void FSWAPM(int32_t& step);

// ---- Filling lists, selectors, text panes and user data from a query's
// answer: LIST, SELECTOR, TEXTPANE and USERDATA.
void VLIST(int32_t& step);
void VUSER(int32_t& step);

// ---- RECREATE DELETE, SAVE and RESTORE: the whole interface and the global
// variables in one binary file (recreate_command.cpp).
void RECRE(int32_t& step);

}  // namespace krv
