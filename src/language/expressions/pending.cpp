// Stand-ins of the expression language for the parts not built yet: the
// printer of code streams, the position compile actions, the p-point texts
// and the built-in value types of the macro language.

// ---- Code streams as text ------------------------------------------------------
// There is no printer yet: every text request is refused with the general
// error and leaves the caller's outputs as they were; its text stack is
// always empty.
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/printer_stack.h"

namespace krv {

void EXRTXT(std::span<const int32_t> /*code*/, std::span<char> /*text*/, int32_t& /*used*/, int32_t& status) {
    status = 152;
}

void EXINIT() {}

}  // namespace krv

// ---- P-point and p-line texts ---------------------------------------------------
// No p-point operand is compiled yet, so there is no text to give back.
#include "language/expressions/ppoint_text.h"

namespace krv {

void PPRTXT(std::span<const int32_t> /*operand*/, std::span<char> /*text*/, int32_t& /*length*/,
            int32_t& status) {
    status = 152;
}

}  // namespace krv

// ---- Built-in value types of the macro language -------------------------------
// The built-in value types are not offered to macros until they are built.
#include "language/expressions/expression_start.h"

namespace krv {

void CXINI() {}

}  // namespace krv
