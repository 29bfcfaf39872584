#include <array>

// ---- Position and direction operands ----------------------------------------------
// No position, direction or orientation operand is compiled yet: nothing is
// evaluated and no text is given back (the general error).
#include "language/values/position_operands.h"

namespace krv {

void DOEVST(std::span<const int32_t> /*operand*/, std::span<const int32_t, 2> /*frame*/, int32_t /*frame_type*/,
            int32_t& /*kind*/, std::span<float, 3> /*result*/, std::span<int32_t, 3> /*axis_flags*/,
            int32_t& status) {
    status = 152;
}

void DORTXT(std::span<const int32_t> /*operand*/, int32_t /*mode*/, std::span<char> /*text*/, int32_t& /*length*/,
            int32_t& status) {
    status = 152;
}

void DOATST(int32_t& /*list*/) {}

}  // namespace krv

// ---- P-line operands -----------------------------------------------------------------
// P-lines are not evaluated yet: their data is not available.
#include "language/values/pline_operands.h"

namespace krv {

void PLEVST(std::span<const int32_t> /*operand*/, std::span<int32_t, kPlineRequestWords> /*request*/,
            int32_t& status) {
    status = 132;
}

}  // namespace krv

// ---- P-point and p-line operands of expressions ----------------------------------
// Their data is not available yet: each pushes a zero position with the
// status a p-line request answers.
#include "language/expressions/evaluation_stacks.h"
#include "language/values/ppoint_operands.h"

namespace krv {
namespace {

void push_unavailable_point() {
    constexpr int32_t kNoPointData = 132;
    const std::array<float, 3> zero{};
    const std::array<int32_t, 3> flags{};
    EXPUPE(zero, flags, kNoPointData);
}

}  // namespace

void EXPPOI(std::span<const int32_t> /*operand*/, int32_t /*context*/, std::span<const int32_t, 2> /*frame*/,
            int32_t /*frame_type*/, int32_t& /*list*/) {
    push_unavailable_point();
}

void EXPLNE(std::span<const int32_t> /*operand*/, std::span<const int32_t, 2> /*frame*/, int32_t /*frame_type*/,
            int32_t& /*list*/) {
    push_unavailable_point();
}

}  // namespace krv

// ---- Start-up of the position and direction library ---------------------------
// The position and direction library keeps no state that needs setting at
// start-up yet.
#include "language/values/value_libraries.h"

namespace krv {

void DOPINI() {}

}  // namespace krv
