#pragma once
// The function interface's removals. Nothing that an owner still uses is
// removed: a referenced item or transform gives message 2031.
#include <cstdint>

// The item and every member that no other owner holds.
void gm_RemoveTree(int32_t item);
// One object of any kind; an item's members stay, without this owner.
void gm_RemoveObject(int32_t object);
// Every object unused now (items without owners or members, transforms no
// instance uses, iterators); what they leave unused stays until the next call.
void gm_RemoveUnusedObjects();
// Every object; ids issued later continue after the last one ever issued.
void gm_RemoveAllObjects();
