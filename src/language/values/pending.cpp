// Stand-ins for the value operations until they are built. The expression
// library has no types or methods to register yet, and the units element is
// not read: the units stay as the catalogue's unit settings hold them.
#include "language/values/expression_library.h"
#include "language/values/unit_settings.h"

namespace krv {

void NXINIT() {}

void USUNIT(const std::array<int32_t, 2>& /*reference*/) {}

void UNISET() {}

void INIUNI() {}

}  // namespace krv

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

// ---- Start-up of the position and direction library ---------------------------
// The position and direction library keeps no state that needs setting at
// start-up yet.
#include "language/values/value_libraries.h"

namespace krv {

void DOPINI() {}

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
