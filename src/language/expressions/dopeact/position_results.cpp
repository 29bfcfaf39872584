// The finished position stream handed to the actions that take it, and its
// value in an element's frame, in world coordinates or relative to the
// element the current one hangs on.
#include <algorithm>
#include <array>

#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/position_actions.h"
#include "language/values/position_operands.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using ResultTrace = RoutineTrace<kDatabaseAccessFlag>;

constexpr int32_t kWorldType = name_code("WORL");
constexpr int32_t kOwnerAttribute = name_code("OWNER");
// Fixes the packing of name_code at compile time, so that a change to it stops the build here
// instead of asking CGETEL for a wrong type.
static_assert(kWorldType == 781187);

using Stream = std::array<int32_t, kPositionStreamWords>;

}  // namespace

void DOGTST(std::span<int32_t> code, int32_t& kind, int32_t& status) {
    const ResultTrace trace("dopeact/DOGTST");
    const PositionCompileRecord& p = position_compile();
    status = p.finished;
    if (status != 0) return;
    const int32_t start = p.next;
    // The stream begins at p.next, counted from 1, and its first word is its length. A start
    // outside the buffer gives length 0, which the next test turns into kPositionBufferFull. A
    // start of 5 with a length of 3 takes words 5 to 7.
    const int32_t length = start >= 1 && start <= kPositionStreamWords ? p.buffer[static_cast<std::size_t>(start)] : 0;
    // A finished stream holds its length, its kind word and one item word.
    if (length < 3 || start + length - 1 > kPositionStreamWords || static_cast<std::size_t>(length) > code.size()) {
        status = kPositionBufferFull;
        return;
    }
    std::copy_n(p.buffer.begin() + start, length, code.begin());
    // code[2] is there because shorter streams were refused above. A two-item direction is
    // reported as a plain direction, other kinds as they stand.
    kind = code[2] == kTwoItemDirection ? kDirectionResult : code[2];
}

void DOGTEV(std::span<const int32_t, 2> element, int32_t type, int32_t& kind, std::span<float, 3> values,
            std::span<int32_t, 3> axis_flags, int32_t& status) {
    const ResultTrace trace("dopeact/DOGTEV");
    Stream stream{};
    DOGTST(stream, kind, status);
    // On a failure stream[0] is still 0 and the caller's values are untouched.
    if (status != 0) return;
    DOEVST(std::span<const int32_t>(stream).first(static_cast<std::size_t>(stream[0])), element, type, kind, values,
           axis_flags, status);
}

void DOPWOR(std::span<float, 3> values, int32_t& kind, int32_t& status) {
    const ResultTrace trace("dopeact/DOPWOR");
    std::array<int32_t, 2> world{};
    CGETEL(kWorldType, status, world);
    if (status != 0) return;
    // DOGTEV needs room for the axis flags; they are not handed on.
    std::array<int32_t, 3> flags{};
    DOGTEV(world, kWorldType, kind, values, flags, status);
}

void DOPREL(std::span<float, 3> values, int32_t& status) {
    const ResultTrace trace("dopeact/DOPREL");
    std::array<int32_t, 2> frame{};
    int32_t type = 0;
    CGETF(kOwnerAttribute, frame, type);
    // Without an owner the frame is the reference and hard type of the database settings. An error
    // left by these reads is cleared, so status speaks only for the stream and its evaluation.
    if (frame[0] == 0 && frame[1] == 0) {
        DGETF(kDbSettingReference, frame);
        DGETI(kDbSettingHardType, type);
        db_clear_error();
    }
    Stream stream{};
    int32_t kind = 0;
    DOGTST(stream, kind, status);
    if (status != 0) return;
    DOEREL(std::span<const int32_t>(stream).first(static_cast<std::size_t>(stream[0])), frame, type, values, status);
}

}  // namespace krv
