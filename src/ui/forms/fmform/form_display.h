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
// The form's update request (event 42).
void FZUPST(int32_t form);
// Unmaps (flag 0) or maps again (flag 1) the windows of the shown forms
// other than the main form.
void VUICON(int32_t flag);
// Collects the form and every form shown from it, deepest last, as the
// integer words of the list element.
void VFLICH(int32_t form, int32_t list);
// Hides the forms of the list (mode -1: without restoring their values);
// true when any was hidden.
bool FZHDFF(int32_t list, int32_t mode);
// Runs the callback in form string `string` of every form of the list with
// the action "SELECT".
void FZFACT(int32_t list, int32_t string);

}  // namespace krv
