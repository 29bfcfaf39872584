#pragma once
// The printer that turns a code stream back into expression text keeps the
// texts of its pending operands on a stack of its own: a pool of 1,000
// characters and at most 30 entries, each with its priority (70 operands and
// closed forms, 10 OR, 20 AND, 30 NOT, 40 comparisons and set tests, 50 + and
// -, 60 * and /). It stops on the evaluation error word (evaluation_stacks.h):
// a push that does not fit (pool or entries) and a pop from the empty stack
// set it to 425 and change nothing.
// Implemented in exprlib/ (EXRTPD in expmuvo/).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "language/expressions/evaluation_stacks.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

inline constexpr int32_t kPrinterPoolCharacters = 1000;
inline constexpr int32_t kPrinterEntries = 30;
// The longest working text; a longer one is cut.
inline constexpr std::size_t kPrinterTextCharacters = 1000;

namespace text_priority {
inline constexpr int32_t kOperand = 70;
inline constexpr int32_t kOr = 10;
inline constexpr int32_t kAnd = 20;
inline constexpr int32_t kNot = 30;
inline constexpr int32_t kComparison = 40;
inline constexpr int32_t kSum = 50;
inline constexpr int32_t kProduct = 60;
}  // namespace text_priority

struct PrinterEntry {
    int32_t start = 0;  // in the pool, from 0
    int32_t length = 0;
    int32_t priority = 0;
};
struct PrinterStackRecord {
    std::array<char, kPrinterPoolCharacters> pool{};
    std::array<PrinterEntry, kPrinterEntries> entries{};
    int32_t count = 0;  // entries held
    int32_t used = 0;   // pool characters held
    // Tests only: every operator's text put together the general way, so
    // that the two ways can be compared.
    bool general_splices = false;
};
PrinterStackRecord& printer_stack();

// Whether the printing has stopped (the evaluation error word is set), and
// stopping it: the first status stays.
bool printing_stopped();
void stop_printing(int32_t status);

// Empties the printer's text stack.
void EXINIT();
// Pushes a text with its priority.
void EXPUTX(std::string_view text, int32_t priority);
// Pushes the text a caller wrote itself at the pool's free end (from
// `used`, length characters), as EXPUTX would push a copy of it. Inline:
// the printer pushes every operand's and operator's text this way.
inline void push_written_text(int32_t length, int32_t priority) {
    const RoutineTrace<kDatabaseAccessFlag, 2> trace("exprlib/EXPUTX");
    PrinterStackRecord& p = printer_stack();
    if (p.count >= kPrinterEntries || length < 0 || length > kPrinterPoolCharacters - p.used) {
        return stop_printing(kDamagedEvaluation);
    }
    p.entries[static_cast<std::size_t>(p.count)] = {p.used, length, priority};
    p.used += length;
    ++p.count;
}
// Pops the top text and its priority (empty and 0 when there is none).
void EXPOTX(std::string& text, int32_t& length, int32_t& priority);
// Encloses the text in "( " and " )".
void EXBRA(std::string& text);

// The element operand whose opcode was read before position: its text
// pushed as one operand, position moved past its words; a failure sets the
// evaluation error word (425 an operand that is not one, 153 or 154 an
// attribute without a name, the statuses of the identifier, position and
// p-point texts).
void EXRTPD(std::span<const int32_t> code, int32_t& position, int32_t opcode);

}  // namespace krv
