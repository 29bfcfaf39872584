// Stand-ins for the expression language until it is built: there is no
// interpreter yet, so every evaluation and every text request is refused with
// the general error and leaves the caller's outputs as they were.
#include "language/expressions/expression_evaluation.h"

namespace krv {

namespace {
constexpr int32_t kNotEvaluated = 152;
}

void EXEVRE(std::span<const int32_t> /*code*/, bool /*tube*/, float& /*value*/,
            int32_t& /*dimension*/, int32_t& status) {
    status = kNotEvaluated;
}

void EXEVLG(std::span<const int32_t> /*code*/, bool /*tube*/, int32_t& /*logical*/,
            int32_t& status) {
    status = kNotEvaluated;
}

void EXRTXT(std::span<const int32_t> /*code*/, std::span<char> /*text*/, int32_t& /*used*/,
            int32_t& status) {
    status = kNotEvaluated;
}

}  // namespace krv

// ---- Command start ----------------------------------------------------------------
// Without an expression compiler there is nothing to reset before a command.
namespace krv {

void MLAINI() {}

}  // namespace krv

// ---- Start-up of the expression library -------------------------------------
// Nothing of the library keeps state that needs setting at start-up yet, and
// the built-in value types are not offered to macros until they are built.
#include "language/expressions/expression_start.h"

namespace krv {

void EXINI() {}

void CXINI() {}

}  // namespace krv
