// The printer's text stack: one pool for the texts of all its entries.
#include <algorithm>

#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/printer_stack.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using PrinterTrace = RoutineTrace<kDatabaseAccessFlag, 2>;

}  // namespace

bool printing_stopped() { return evaluation_stacks().error != 0; }

void stop_printing(int32_t status) {
    EvaluationStacksRecord& s = evaluation_stacks();
    if (s.error == 0) s.error = status;
}

PrinterStackRecord& printer_stack() {
    static PrinterStackRecord record;
    return record;
}

void EXINIT() {
    PrinterStackRecord& p = printer_stack();
    p.count = 0;
    p.used = 0;
}

void EXPUTX(std::string_view text, int32_t priority) {
    const PrinterTrace trace("exprlib/EXPUTX");
    PrinterStackRecord& p = printer_stack();
    // A stream the compile actions did not write can leave more operands
    // pending than the stack holds: it is refused, never written past.
    if (p.count >= kPrinterEntries || text.size() > static_cast<std::size_t>(kPrinterPoolCharacters - p.used)) {
        return stop_printing(kDamagedEvaluation);
    }
    std::copy(text.begin(), text.end(), p.pool.begin() + p.used);
    p.entries[static_cast<std::size_t>(p.count)] = {p.used, static_cast<int32_t>(text.size()), priority};
    p.used += static_cast<int32_t>(text.size());
    ++p.count;
}

void EXPOTX(std::string& text, int32_t& length, int32_t& priority) {
    const PrinterTrace trace("exprlib/EXPOTX");
    PrinterStackRecord& p = printer_stack();
    text.clear();
    length = 0;
    priority = 0;
    if (p.count == 0) return stop_printing(kDamagedEvaluation);
    const PrinterEntry& e = p.entries[static_cast<std::size_t>(--p.count)];
    text.assign(p.pool.data() + e.start, static_cast<std::size_t>(e.length));
    length = e.length;
    priority = e.priority;
    p.used = e.start;
}

void EXBRA(std::string& text) {
    text.insert(0, "( ");
    text.append(" )");
}

}  // namespace krv
