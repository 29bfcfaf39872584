#pragma once
// What is connected around one item: the items at its arrive and leave
// points and at its other points. The walks ask this of every item they
// meet, often of one item many times, so it is kept with the component's
// cached object (both the component's and its implied tube's) until a
// database or the object cache changes.
// Implemented in spool_neighbour_memo.cpp.
#include <vector>

#include "drawings/spool/engine/spool_item.h"

struct SpoolNeighbourSides {
    // Empty where the point is unset or open.
    SpoolItem arrive;
    SpoolItem leave;
    // Once each, in point order, open ones included.
    std::vector<SpoolItem> others;
};

// The item's sides from the memo, or read afresh into fresh when none may
// be kept (a trace is on).
const SpoolNeighbourSides& spoolNeighbourSides(const SpoolItem& item, SpoolNeighbourSides& fresh);
