// ---- Cut-back rules ------------------------------------------------------------------------
// No cut-back rule is made yet, so there is none to delete.
#include "drawings/isometric/options/cut_back_rules.h"

namespace krv {

void delete_cut_back_rules() {}

}  // namespace krv

// ---- Highlight and cut-back rule queries -----------------------------------------------
// No rule is made yet, so each report is the off word.
#include "drawings/isometric/options/rule_queries.h"
#include "drawings/isometric/symbols/query_message.h"

namespace krv {

void QHIGHA(int32_t /*mode*/) { QMSISG(8, true); }
void QCUTBK(int32_t /*mode*/) { QMSISG(8, true); }

}  // namespace krv

// ---- Output components ------------------------------------------------------------------
// No output component or dynamic detail is defined yet, so their reports say so.
#include "drawings/isometric/options/output_components.h"

namespace krv {

void QOUTCO(int32_t /*mode*/) { QMSISG(8, true); }
void QDDALL(int32_t /*mode*/) { QMSISG(8, true); }

}  // namespace krv

// ---- Component kinds and directions ------------------------------------------------------
namespace krv {

IsoOutputComponents& iso_output_components() {
    static IsoOutputComponents components;
    return components;
}

void COMPON(int32_t& step) {
    if (step >= 1 && step < 28) iso_output_components().componentKind = step;
}

void DIRECN(int32_t& step) {
    if (step >= 1 && step <= 4) iso_output_components().directionOption = step;
}

}  // namespace krv
