// Stand-ins for the value operations until they are built. The expression
// library has no types or methods to register yet.
#include <array>

#include "language/values/expression_library.h"

namespace krv {

void NXINIT() {}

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

// ---- Expression results ------------------------------------------------------------------
// The expression actions are not built, so no line leaves a value: the fetch
// fails with an error that says so, and no error is a "no value" one.
#include "language/macro/command_engine.h"
#include "language/values/expression_results.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"

namespace krv {

bool NXRES(std::string_view /*type_name*/, int32_t& token) {
    QU_Buffer name;
    name.Append("NXRES");
    mr_routine_message()->Text(1, name);
    token = ZEKCEO(61, 899, true);
    return false;
}

bool NXUNDF(int32_t /*error*/) { return false; }

}  // namespace krv
