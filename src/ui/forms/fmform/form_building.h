#pragma once
// Building a form's windows and its gadgets' widgets, refreshing widgets
// from their elements, saving and restoring gadget values around a show,
// the queue of gadgets waiting for a refresh, and greying forms while
// commands run.
// Implemented in form_building.cpp, gadget_refresh.cpp, saved_values.cpp,
// pending_updates.cpp and form_greying.cpp.
#include <cstdint>

namespace krv {

// Builds the form's window and widgets, or moves and refreshes them when
// they exist, and shows it.
void VFBUIL(int32_t form);
// Every gadget of the form: its widget created (build) or refreshed.
void VFCRGD(int32_t form, bool build);
// The gadget's widget refreshed from its element, by kind.
void VFGUPD(int32_t form, int32_t gadget);
// Mode 1 saves every gadget's value, mode 2 restores it.
inline constexpr int32_t kSaveValues = 1;
inline constexpr int32_t kRestoreValues = 2;
void VFINRS(int32_t form, int32_t mode);

// Queues the gadget's refresh (once; not for a form without a window).
void VFGMOD(int32_t gadget);
bool FQGMOD(int32_t gadget);
// Refreshes the queued gadgets: of every form, of one form, one gadget. A
// pass takes the queue as it stands when it starts: gadgets queued by a
// refresh wait for the next pass.
void VFUPDA();
void VFUPDF(int32_t form);
void VFUPDG(int32_t form, int32_t gadget);
// Every view and the forms; the views only; the forms only.
void FUPALL();
void FUPGRA();
void FUPFAM();
// The toolkit's redraw switched off for a batch of refreshes (was_on says
// whether it was on), and back on after it.
void FZUPHD(bool& was_on);
void FZUPRS(bool was_on);

// Greys (active false) or ungreys one form's gadgets: with set_words their
// active words too, else only the widgets, a gadget greyed on its own
// staying grey. Every form on screen; a repeated request does nothing.
void FGREYF(int32_t form, bool active, bool set_words);
void FGREYG(bool active);

}  // namespace krv
