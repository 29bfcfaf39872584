// The query plug: the ten-word stream that reads one attribute of the current
// element, so that a query can evaluate any attribute through the
// interpreter.
#include <cstdlib>

#include "database/dictionary/attlib.h"
#include "language/expressions/operand_list.h"
#include "language/expressions/operand_types.h"
#include "language/expressions/opcodes.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

void EXPLUG(int32_t attribute, int32_t qualifier, int32_t first, int32_t last, std::span<int32_t, kQueryPlugWords> stream,
            int32_t& result_type, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("expmuvo/EXPLUG");
    int32_t kind = 0;
    ATAINT(attribute, name_code("TYPE"), kind, status);
    if (status != 0) return;
    kind = std::abs(kind);
    int32_t values = 1;
    int32_t size_status = 0;
    ATAINT(attribute, name_code("SIZE"), values, size_status);
    if (size_status != 0) values = 1;
    last = last < first ? values : std::min(last, values);
    if (first == last) values = 1;
    const std::array<int32_t, kQueryPlugWords> words{kQueryPlugWords, kExpressionStreamKind, op::kAttribute, kind,
                                                     attribute, first, last, qualifier, op::kCurrentElement,
                                                     op::kDefaultFrame};
    std::copy(words.begin(), words.end(), stream.begin());
    EXMAP(attribute > kLastPlainNameCode, kind, values, result_type, status);
}

}  // namespace krv
