#pragma once
// Lists of changed elements kept in memory-area elements: triples of the
// element's reference words and a change kind from word 1 on, one triple
// per element, the larger kind kept. The module's change list collects,
// while a command runs, every element whose graphics may have changed.
// Implemented in change_list.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "system/memory/reference_table.h"

namespace krv {

// Change kinds: no graphical effect, full change (of the adjacent member for
// the kind-1 attribute), full change of the element, moved, rebuild.
inline constexpr int32_t kChangeNone = 0;
inline constexpr int32_t kChangeAdjacent = 1;
inline constexpr int32_t kChangeFull = 2;
inline constexpr int32_t kChangeMoved = 3;
inline constexpr int32_t kChangeRebuild = 4;
// Words of one triple.
inline constexpr int32_t kChangeTripleWords = 3;

// The change list, the p-line flag and the current group's colouring (the
// current-element-changed flag is the draw-list record's database-changed
// flag).
struct ChangeListRecord {
    int32_t change_list = 0;     // memory-area element, made by the module start-up
    bool pline_changed = false;  // a p-line attribute changed: the p-line cache is emptied
    // The colouring of the current element's group, kept between updates.
    std::array<int32_t, 2> group{};
    std::array<int32_t, 2> highlighted{};
    int32_t highlighted_type = 0;
    bool group_lowlit = false;
    // While a long change list is walked: the draw list's entries by
    // element (both reference words in one key) with their colours, so that
    // each triple does not search the whole list.
    ReferenceTable drawn;
    bool drawn_taken = false;
    // Where each element's triple starts, valid while the list has the
    // length it had when indexed.
    ReferenceTable positions;
    int32_t indexed_words = -1;
};
ChangeListRecord& change_list_record();

// The change list's memory-area handle.
void QCHGLS(int32_t& handle);
// Records the element with the kind in the change list.
void EVALCD(std::span<const int32_t, 2> element, int32_t kind);

// Records the element with the kind in the list: a new triple at the end,
// or the kind of its triple raised. True when the list changed; a null
// element changes nothing.
bool EVALST(int32_t list, std::span<const int32_t, 2> element, int32_t kind);

}  // namespace krv
