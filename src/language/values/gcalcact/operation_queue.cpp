// The operation queue a question is recorded into, and its copy for the
// evaluation.
#include <algorithm>

#include "language/values/gcalcact/calculator_record.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace calc {

CalculatorRecord& calculator_record() {
    static CalculatorRecord record;
    return record;
}

}  // namespace calc

void INIQUE() {
    calc::CalculatorRecord& record = calc::calculator_record();
    record.next_free = 1;
    record.queue[0] = 0;
}

void ADDINT(int32_t word, int32_t& status) {
    calc::CalculatorRecord& record = calc::calculator_record();
    status = 0;
    // Room is checked before the word goes in: a full queue takes nothing.
    if (record.queue[0] == calc::kVoidQueue || record.next_free < 1 || record.next_free > kCalculatorQueueWords) {
        status = 1;
        return;
    }
    record.queue[static_cast<std::size_t>(record.next_free - 1)] = word;
    ++record.next_free;
    if (record.next_free > kCalculatorQueueWords) status = 1;
}

void ADIARR(std::span<const int32_t> words, int32_t& status) {
    status = 0;
    for (const int32_t word : words) {
        ADDINT(word, status);
        if (status != 0) return;
    }
}

void GCGTST(CalcQueueCopy& copy, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("gcalcact/GCGTST");
    const calc::CalculatorRecord& record = calc::calculator_record();
    status = 0;
    copy.fill(0);
    if (record.next_free < 2 || record.next_free > kCalculatorQueueWords) {
        status = 1;
        return;
    }
    copy[0] = record.next_free;
    std::copy_n(record.queue.begin(), record.next_free - 1, copy.begin() + 1);
}

}  // namespace krv
