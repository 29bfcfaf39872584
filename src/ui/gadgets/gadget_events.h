#pragma once
// What the forms dispatcher hands to the gadget kinds and the views: each
// kind's user-event routine (element, event code), which answers 0 or the
// token of a macro-language error, and the view handlers. Buttons and text
// fields declare theirs with their kinds (fmbutton/, fmtext/), the others
// here.
#include <cstdint>

namespace krv {

// ---- The kinds' user-event routines.
int32_t FUSMNU(int32_t element, int32_t code);
int32_t FUSALP(int32_t element, int32_t code);
int32_t FUSTOG(int32_t element, int32_t code);
// Lists and selectors (ui/gadgets/fmlist/); an option's item.
int32_t FUSLIS(int32_t element, int32_t code);
int32_t FUSRGB(int32_t element, int32_t code);
int32_t FUSOPT(int32_t element, int32_t code, int32_t item);

// ---- Popups and view events (the 2D view's in fm2dcanv/view_2d.h, the
// view-event plug's FVHNDL in view_words.h).
// Shows the element's popup menu at the cursor.
void FSHPOP(int32_t element);
// 3D views (ui/gadgets/fm3dcanv/): the popup item, the slider and the
// canvas (true when it consumed the event).
void V3PPEV(int32_t view, int32_t item, int32_t code);
void V3SLEV(int32_t view, int32_t slider, int32_t code);
bool V3CVEV(int32_t view, int32_t code);
// Resizes, re-parents and updates of views.
void FRS3VW(int32_t view);
void FRS2VW(int32_t view);
void FRP3VW(int32_t view, int32_t code);
void FRP2VW(int32_t form, int32_t view);
void FUP3VW(int32_t view);

}  // namespace krv
