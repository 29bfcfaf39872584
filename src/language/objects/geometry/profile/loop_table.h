#pragma once
// The loop elements a profile is read from and written to: their vertex
// members, how an arc is written into them, whether a read outline is
// closed, and whether their vertices are plane or space co-ordinates.
// Implemented in loop_table.cpp.
#include "database/objects/db_element.h"

namespace krv {

enum class LoopArcForm { FilletVertex, TangentPoint, CurvePoint, Chord };

struct LoopKind {
    const DB_Noun* loop = nullptr;
    // Null for a loop that can be read but not written.
    const DB_Noun* vertex = nullptr;
    LoopArcForm arc = LoopArcForm::Chord;
    bool closed = false;
    // The vertices are three-dimensional in the loop's frame, the plane
    // fitted to them.
    bool space = false;
};

// false when the element's type is no loop.
bool validLoop(const DB_Element& element, LoopKind& kind);

}  // namespace krv
