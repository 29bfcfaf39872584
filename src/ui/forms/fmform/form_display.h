#pragma once
// Showing, hiding and killing forms, the shown-forms table and the blocking
// state. A show is a check that decides the form's parent and places it
// (FCHFDS) and a completion that runs the INIT callback and puts the form on
// screen (FZSHOW). A hide takes the form and every form shown from it off
// the screen, deepest first. While a blocking form is up only blocking forms
// may be shown.
// Implemented in form_showing.cpp, form_hiding.cpp, form_killing.cpp and
// shown_forms.cpp.
#include <cstdint>

namespace krv {

// Show modes.
namespace show_mode {
inline constexpr int32_t kAtGadget = 1;
inline constexpr int32_t kChild = 0;
inline constexpr int32_t kPlain = -1;
inline constexpr int32_t kWait = -2;
}  // namespace show_mode

// Checks a show request and records it (definition state 451): 0 go ahead;
// -1 on screen under the same parent already (raised, nothing recorded);
// 1 to 5 refused (message (61, 494 + k)).
int32_t FCHFDS(int32_t form, int32_t mode, int32_t parent, int32_t gadget);
// Completes the recorded request: 0 shown, else the INIT callback's error
// token (the form stays off screen).
int32_t FZSHOW();
// Completes the recorded request of a form without an INIT callback (one
// character counts as none): true when shown. A form with one raises
// (61, 582) and its request is dropped.
bool FDSFRM();
// Check and completion in one: 0 shown or on screen already, else an error
// token; a form with any INIT callback is refused with (61, 582).
int32_t FDSCOR(int32_t form);

// May the form be hidden on request: 0 yes, 1 it is the main form, 2 a
// blocking form is up and this one is not blocking.
int32_t FCHFHD(int32_t form);
// Hides the form and the forms shown from it (restore: their gadgets get
// back their values of the show); FCNFRM then runs their CANCEL callbacks;
// FHDCOR restores and runs the CANCEL callbacks when cancel, else keeps the
// values and runs the OK callbacks.
void FHDFRM(int32_t form, bool restore);
void FCNFRM(int32_t form, bool restore);
void FHDCOR(int32_t form, bool cancel);
// The steps of a hide: the form and its descendants breadth first into a new
// scratch list; the listed forms hidden, last first (true when a wait-mode
// show ended); one form's window off the screen; the callbacks in the string
// of the listed forms run, last first, until one fails (its error token);
// the form's output windows given back.
void VFLICH(int32_t form, int32_t& list);
bool FZHDFF(int32_t list, bool restore);
void VUHIDE(int32_t form);
int32_t FZFACT(int32_t list, int32_t string);
void FZFRIO(int32_t form);

// Kills a form: views, output windows, selectors, tracking, window (kept
// when keep_window and the form is no docking dialog), list entry, objects,
// element. FZKILL kills every form in the forms list.
void VUKILL(int32_t form, bool keep_window);
void FZKILL(bool all);

// Every gadget refreshed from its value and the focus gadget focused.
void FZFRST(int32_t form);
// Raises the window (not a document form or docking dialog); de-iconifies
// it (not a docking dialog).
void VUPOP(int32_t form);
void VUDICO(int32_t form);
// The window was mapped or unmapped by the user: the slot follows.
void FZUPST(int32_t form);

// The shown-forms table: the lowest free slot given to the form (a new one
// at the end when none is free); a slot freed (0: the form's own); the form
// in a slot; every shown form but the main form mapped (1) or unmapped (0).
int32_t VUFREE(int32_t form);
void VUFDEL(int32_t form, int32_t slot);
int32_t VUFRID(int32_t slot);
void VUICON(int32_t flag);

}  // namespace krv
