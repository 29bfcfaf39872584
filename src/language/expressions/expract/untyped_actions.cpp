// The actions that append opcodes without looking at the type stack: a
// number or pi, and the functions, operators and stack operations of code
// built for the interpreter's own checks.
#include <array>

#include "language/expressions/compile_actions.h"
#include "language/expressions/compile_state.h"
#include "language/macro/valact/value_actions.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using ActionTrace = RoutineTrace<kDatabaseAccessFlag>;

// Appends opcodes chosen by step number alone, neither reading nor changing the type stack, so
// whoever needs a type must push it separately, as EXPRG step 5 does after append_value_record.
// The position of an opcode in its table is its step number, so a new entry belongs at the end.
// Each exported action does nothing while the compile status holds an error.
constexpr std::array kUnaryOpcodes{op::kSin, op::kCos, op::kTan, op::kSqrt, op::kNegate, op::kAsin, op::kAcos,
                                   op::kAtan, op::kLog,  op::kAlog, op::kAbs, op::kInt,  op::kNint};
constexpr std::array kBinaryOpcodes{op::kPlus, op::kMinus, op::kTimes, op::kDivide,
                                    op::kPow,  op::kAtant, op::kMax,   op::kMin};
constexpr std::array kStackOpcodes{op::kRotate, op::kSwap};

template <std::size_t N>
void append_listed(const std::array<int32_t, N>& opcodes, int32_t step) {
    // Steps count from 1 and the table from 0: step 5 of EXUOP reads entry 4, the negation, and
    // step 5 of EXBOP reads the power. Step 0 or one past the table is an unknown step.
    if (step < 1 || static_cast<std::size_t>(step) > N) return unknown_compile_step();
    EXBOS1(opcodes[static_cast<std::size_t>(step - 1)]);
}

}  // namespace

// The value-with-units record of the number just read.
void append_value_record() {
    std::array<int32_t, kUnitRecordWords> record{};
    int32_t status = 0;
    VLGTST(record, status);
    // Tested before the opcode goes out, so a failed fetch appends nothing.
    if (status != 0) return compile_error(status);
    EXBOS1(op::kValue);
    // The record's first word is its own length, limited to the size of the array.
    EXBOST(record, std::clamp(record[0], 0, kUnitRecordWords));
}

void EXRPN(int32_t& step) {
    const ActionTrace trace("expract/EXRPN");
    if (compile_state().status != 0) return;
    switch (step) {
        case 1: return append_value_record();
        case 2: return EXBOS1(op::kPi);
        case 3: return EXBOS1(op::kDuplicate);
        default: return unknown_compile_step();
    }
}

void EXUOP(int32_t& step) {
    const ActionTrace trace("expract/EXUOP");
    if (compile_state().status != 0) return;
    append_listed(kUnaryOpcodes, step);
}

void EXBOP(int32_t& step) {
    const ActionTrace trace("expract/EXBOP");
    if (compile_state().status != 0) return;
    append_listed(kBinaryOpcodes, step);
}

void EXOOP(int32_t& step) {
    const ActionTrace trace("expract/EXOOP");
    if (compile_state().status != 0) return;
    append_listed(kStackOpcodes, step);
}

}  // namespace krv
