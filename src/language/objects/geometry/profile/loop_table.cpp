/*
 * Finds the table row for an element's type, which tells the profile reader and writer how that
 * loop keeps its vertices and arcs.
 */
#include "language/objects/geometry/profile/loop_table.h"

#include <array>

#include "database/dictionary/element_types.h"
#include "language/objects/geometry/profile/zek_profile.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {

// kind is written on a match alone. A caller that carries on after false keeps its own values,
// which for a fresh LoopKind mean an open loop with plane vertices and no vertex type.
bool validLoop(const DB_Element& element, LoopKind& kind) {
    MTR_Entry trace(kMacroEngineFlag, "ZEKProfile/validLoop(const DB_Element&,in&)");
    // Boundaries and drawings hold intersection points (IPOI) between their
    // tangent points: the dictionary has no POIN below them.
    const std::array<LoopKind, 9> table{{
        {NOUN_PLOO, NOUN_PAVE, LoopArcForm::FilletVertex, true, false},
        {NOUN_LOOP, NOUN_VERT, LoopArcForm::FilletVertex, true, false},
        {NOUN_POGO, NOUN_POIN, LoopArcForm::Chord, true, true},
        {NOUN_BOUN, NOUN_IPOI, LoopArcForm::TangentPoint, false, true},
        {NOUN_DRAW, NOUN_IPOI, LoopArcForm::TangentPoint, false, true},
        {NOUN_SPRO, nullptr, LoopArcForm::FilletVertex, true, false},
        {NOUN_SLOO, nullptr, LoopArcForm::FilletVertex, true, false},
        {NOUN_SPINE, NOUN_POINSP, LoopArcForm::CurvePoint, false, true},
        {NOUN_PALJ, NOUN_PAVE, LoopArcForm::FilletVertex, false, true},
    }};
    const DB_Noun* type = element->type();
    if (type == nullptr) return false;
    for (const LoopKind& row : table) {
        // Types are matched by pointer, so a row holds for exactly the noun it names.
        if (row.loop == type) {
            kind = row;
            return true;
        }
    }
    return false;
}

}  // namespace krv
