// The position compile buffer and its appends.
#include <algorithm>

#include "language/expressions/position_actions.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using BufferTrace = RoutineTrace<kDatabaseAccessFlag>;

}  // namespace

// Keeps the single compile record and the ways words enter it: at the end, as a block, or inserted
// before others. Words count from 1 and next is the first free one. A word that does not fit is
// dropped, and the full status never replaces an earlier one.
PositionCompileRecord& position_compile() {
    static PositionCompileRecord record;
    return record;
}

void DOPTE1(int32_t word) {
    PositionCompileRecord& p = position_compile();
    p.finished = kPositionUnfinished;
    if (p.next > kPositionStreamWords) {
        if (p.status == 0) p.status = kPositionBufferFull;
        return;
    }
    p.buffer[static_cast<std::size_t>(p.next)] = word;
    ++p.next;
}

void DOPTEN(std::span<const int32_t> words, int32_t n) {
    PositionCompileRecord& p = position_compile();
    const int32_t count = std::clamp(n, 0, static_cast<int32_t>(words.size()));
    // A block goes in whole or not at all.
    if (p.next + count - 1 > kPositionStreamWords) {
        if (p.status == 0) p.status = kPositionBufferFull;
        return;
    }
    std::copy_n(words.begin(), count, p.buffer.begin() + p.next);
    p.next += count;
}

void DOPTB1(int32_t position, int32_t word) {
    PositionCompileRecord& p = position_compile();
    // A position equal to next is allowed and acts as an append.
    if (p.next > kPositionStreamWords || position < 1 || position > p.next) {
        if (p.status == 0) p.status = kPositionBufferFull;
        return;
    }
    // Copied from the back because the ranges overlap: inserting x at 2 into a, b, c gives a, x,
    // b, c.
    std::copy_backward(p.buffer.begin() + position, p.buffer.begin() + p.next, p.buffer.begin() + p.next + 1);
    p.buffer[static_cast<std::size_t>(position)] = word;
    ++p.next;
}

// Old words stay in the buffer; resetting next lets them be overwritten.
void DPAINI() {
    const BufferTrace trace("dopeact/DPAINI");
    PositionCompileRecord& p = position_compile();
    p.next = 1;
    p.axes = {false, false, false};
    p.finished = kPositionUnfinished;
    p.status = 0;
}

}  // namespace krv
