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
// No rule marks a component and no bend is cut back.
void HIGELE(std::span<const int32_t, 2> /*element*/, int32_t /*type*/) {}
void CBKREC() {}

}  // namespace krv

// ---- Tag definitions ---------------------------------------------------------------------
// No tag is defined yet: every group's tag is off.
#include "drawings/isometric/options/tag_definitions.h"

namespace krv {

IsoTagDefinition tag_definition(int32_t /*group*/) { return {}; }

}  // namespace krv
