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
// Without an expression compiler only the save stack and the element
// identification are reset before a command.
#include "language/expressions/save_stack.h"
#include "module/idact/identification_list.h"

namespace krv {

void MLAINI() {
    ATPINI();
    IDAINI();
}

}  // namespace krv

// ---- Save stack -------------------------------------------------------------------
// The compile actions' stack of tagged words. Until the expression compiler
// keeps its own, a fixed stack of 200 entries whose overflow abandons the
// command rather than growing or ending the program.
#include <array>

#include "database/project/command_abort.h"
#include "language/expressions/save_stack.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

struct SaveStackEntry {
    int32_t value = 0;
    int32_t tag = 0;
};

struct SaveStack {
    std::array<SaveStackEntry, kSaveStackEntries> entries{};
    int32_t count = 0;
};

SaveStack& save_stack() {
    static SaveStack record;
    return record;
}

}  // namespace

void ATPUSH(int32_t value, int32_t tag) {
    SaveStack& stack = save_stack();
    if (stack.count >= kSaveStackEntries) {
        MOLMES(kCommandTooDeeplyNested);
        LABORT();
        return;
    }
    stack.entries[static_cast<std::size_t>(stack.count++)] = {value, tag};
}

void ATPOP(int32_t& value, int32_t tag, int32_t& status) {
    SaveStack& stack = save_stack();
    if (stack.count == 0) {
        status = kSaveStackEmpty;
        return;
    }
    const SaveStackEntry& top = stack.entries[static_cast<std::size_t>(stack.count - 1)];
    if (top.tag != tag) {
        status = kSaveStackWrongTag;
        return;
    }
    value = top.value;
    --stack.count;
    status = 0;
}

void ATPINI() { save_stack().count = 0; }

}  // namespace krv

// ---- Finished expressions and positions -----------------------------------------
// Nothing compiles expressions or positions yet, so none is ever finished.
#include "language/expressions/compiled_results.h"

namespace krv {

void EXGTST(std::span<int32_t> /*code*/, int32_t& /*type*/, int32_t& status) { status = 490; }

void DOGTST(std::span<int32_t> /*code*/, int32_t& /*kind*/, int32_t& status) { status = 364; }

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

// ---- Start-up of the expression library -------------------------------------
// Nothing of the library keeps state that needs setting at start-up yet, and
// the built-in value types are not offered to macros until they are built.
#include "language/expressions/expression_start.h"

namespace krv {

void EXINI() {}

void CXINI() {}

}  // namespace krv
