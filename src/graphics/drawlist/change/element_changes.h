#pragma once
// Recording of changed elements while a command runs, from the creation,
// attribute, include, delete and rename plugs and the database-manager
// plug-in. Graphics mode only; the current element is the same afterwards.
// Implemented in element_changes.cpp and structural_references.cpp.
#include <cstdint>
#include <span>

namespace krv {

// A new element: onto the draw list, or recorded for rebuilding in its drawn
// owner.
void EVALNW(std::span<const int32_t, 2> element, int32_t type);
// An attribute of the element changed (the any-attribute code: anything).
void EVALAT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute);
// The attribute's change kind, 0 when it has none; sets the p-line flag.
int32_t IDCHNG(int32_t attribute);
// Records the elements that refer to the changed element structurally.
void ADSTCH(std::span<const int32_t, 2> element);
// Follows up to 10 references of the attribute of the current element and
// records the drawn owner of each one whose back-reference names the
// element; true when one was recorded.
bool EVALRF(std::span<const int32_t, 2> element, int32_t attribute, int32_t count, int32_t back_attribute);
// The element's name changed: its marker and the current-element flag.
void DEEVNA(std::span<const int32_t, 2> element, int32_t type);

}  // namespace krv
