// The compile buffer and the type stack: appends that never pass position
// 1,000, pushes that never write past the thirtieth entry, and pops that
// never go below the first, whatever order the actions come in.
#include <algorithm>

#include "language/expressions/compile_state.h"
#include "database/project/command_abort.h"
#include "language/expressions/element_operands.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using BufferTrace = RoutineTrace<kDatabaseAccessFlag, 2>;

}  // namespace

// Keeps the state of the running compilation in one static record that every routine here works
// on. Words are appended at next and types at top; both name the first free place and start at 1
// when EXAINI has run, which is needed before each new compilation. Overflow is not thrown but
// recorded as a status, which callers test through compile_failed.
CompileStateRecord& compile_state() {
    static CompileStateRecord record;
    return record;
}

void unknown_compile_step() {
    constexpr int32_t kStepNotKnown = 160;
    MOLMES(kStepNotKnown);
    LABORT();
}

bool compile_failed() { return compile_state().status != 0; }

void compile_error(int32_t status) {
    CompileStateRecord& c = compile_state();
    // Only the first error is kept, so that its consequences do not hide it; EXAINI clears it.
    if (c.status == 0) c.status = status;
}

void EXBOS1(int32_t word) {
    const BufferTrace trace("expract/EXBOS1");
    CompileStateRecord& c = compile_state();
    c.finished = kNothingFinished;
    if (c.next >= kCodeStreamWords) {
        compile_error(kBufferFull);
        return;
    }
    c.buffer[static_cast<std::size_t>(c.next++)] = word;
}

void EXBOST(std::span<const int32_t> words, int32_t n) {
    const BufferTrace trace("expract/EXBOST");
    CompileStateRecord& c = compile_state();
    c.finished = kNothingFinished;
    // All the words go in or none. With next at 998, three words fill 998 to 1000, while four are
    // refused.
    if (n < 0 || static_cast<std::size_t>(n) > words.size() || c.next + n - 1 > kCodeStreamWords) {
        compile_error(kBufferFull);
        return;
    }
    std::copy_n(words.begin(), n, c.buffer.begin() + c.next);
    c.next += n;
}

void EXAINI() {
    const BufferTrace trace("expract/EXAINI");
    CompileStateRecord& c = compile_state();
    // The old words stay in the buffer; moving next back is what discards them.
    c.next = 1;
    c.status = 0;
    c.finished = kNothingFinished;
    c.top = 1;
    EXPNSV(1, 0);
}

void push_operand_type(int32_t type) {
    CompileStateRecord& c = compile_state();
    if (c.top > kTypeStackEntries) {
        compile_error(kTypeStackFull);
        return;
    }
    c.types[static_cast<std::size_t>(c.top++)] = type;
    // Filling the last entry is already an error: a push at top 30 is stored, top becomes 31 and
    // the status is set.
    if (c.top > kTypeStackEntries) compile_error(kTypeStackFull);
}

int32_t operand_type(int32_t n) {
    const CompileStateRecord& c = compile_state();
    // Counts down from the newest: with top at 4, n = 0 reads entry 3 and n = 2 entry 1. Anything
    // deeper answers 0.
    const int32_t entry = c.top - 1 - n;
    if (entry < 1 || entry > kTypeStackEntries) return 0;
    return c.types[static_cast<std::size_t>(entry)];
}

void drop_operands(int32_t k) {
    CompileStateRecord& c = compile_state();
    c.top = std::max(1, c.top - k);
}

// The result overwrites the entry left on top, so k is one less than the operands used. For two
// operands k is 1: top goes from 4 to 3 and entry 2 takes the result.
void pop_operands(int32_t k, int32_t result) {
    drop_operands(k);
    set_top_type(result);
}

void set_top_type(int32_t type) {
    CompileStateRecord& c = compile_state();
    const int32_t entry = c.top - 1;
    // On an empty stack the entry would be 0, and the type is dropped silently.
    if (entry >= 1 && entry <= kTypeStackEntries) c.types[static_cast<std::size_t>(entry)] = type;
}

}  // namespace krv
