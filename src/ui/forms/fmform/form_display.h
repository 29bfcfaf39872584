#pragma once
// Showing, hiding and killing forms, and the shown-forms table.
// Until form display is built these are stand-ins in ui/forms/pending.cpp.
#include <cstdint>

namespace krv {

// Checks a show request and records it: 0 go ahead, -1 the form is on
// screen already.
int32_t FCHFDS(int32_t form, int32_t mode, int32_t parent, int32_t gadget);
// Completes the recorded request: 0 shown, else the INIT callback's error.
int32_t FZSHOW();
// Hides the form (restore: its gadgets get back their values of the show);
// FCNFRM also runs the CANCEL callbacks.
void FHDFRM(int32_t form, bool restore);
void FCNFRM(int32_t form, bool restore);
// Kills every defined form: windows destroyed, objects released.
void FZKILL(bool all);
// The lowest free slot of the shown-forms table given to the form; the
// form's slot (0: the one it has) freed.
int32_t VUFREE(int32_t form);
void VUFDEL(int32_t form, int32_t slot);

}  // namespace krv
