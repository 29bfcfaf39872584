// ---- Isometric start-up ------------------------------------------------------------
// Isometric symbols are not built: there are no definitions to keep.
#include "drawings/isometric/isometric_start.h"

namespace krv {

void iso_symbol_definitions_start() {}

}  // namespace krv

// ---- Specification questions ---------------------------------------------------------
// The isometric specification answers are not built: no question is answered.
#include "drawings/isometric/question_answers.h"

namespace krv {

void QUESTH(const std::array<int32_t, 2>& /*element*/, int32_t /*question*/, int32_t& answer) { answer = 0; }

}  // namespace krv
