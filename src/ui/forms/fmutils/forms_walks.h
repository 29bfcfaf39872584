#pragma once
// Walks over the gadgets of a form, the defined forms, the forms on screen
// and the members of all of them. Each keeps its place in the caller's
// variables, so that walks can run inside one another.
// Implemented in gadget_walks.cpp and form_walks.cpp.
#include <cstdint>

namespace krv {

// The next gadget of the form after current (0 starts); answers its kind, and
// 0 with current 0 at the end. kind 0: every gadget, above 0: that kind, -1:
// the views (kinds 2, 3 and 16). The buttons of an old-style radio group are
// visited only when toggles (8) are asked for.
int32_t FZNXGD(int32_t form, int32_t kind, int32_t& current);

// The defined forms, from the last of the sorted list to the first; a flag
// of false or an index of 0 starts the walk.
void FZNXFM(int32_t& index, bool& flag, int32_t& form);
// The forms on screen, from the highest slot to the lowest, empty slots passed by.
void FZNXSF(int32_t& index, bool& flag, int32_t& form);
// The members of the kind (0: kinds 2 to 56) of every defined form, or of
// every form on screen; member 0 and flag false at the end.
void FZNXVW(int32_t kind, bool& flag, int32_t& member, int32_t& index, int32_t& form);
void FZNXDV(int32_t kind, bool& flag, int32_t& member, int32_t& index, int32_t& form);
// True when a form on screen has a view of kind 2, else of kind 3, else of 16.
bool FQUDGV();
// Appends to the list's words every gadget of the form whose container (word
// 12) is the form itself, except frames, menu bars and old-style radio groups.
void FZQDBG(int32_t form, int32_t list);

}  // namespace krv
