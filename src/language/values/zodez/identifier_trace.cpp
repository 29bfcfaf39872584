// The item trace of the evaluator: each item as it is read, with the word
// pointer, while the layer's trace flag is above 1.
#include <array>
#include <string_view>

#include "language/values/zodez/identifier_block.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

namespace item = identifier_item;

}  // namespace

bool tracing_items() { return trace_flag<kDatabaseAccessFlag>() > 1; }

void trace_item(int32_t pointer, int32_t kind, std::span<const int32_t> operands) {
    MTRINT("pointer position: ", pointer, true);
    const auto counted = [&operands] { return operands.first(operands.size() - 1); };
    switch (kind) {
        case item::kReference: {
            const std::array<int32_t, 2> reference{operands[0], operands[1]};
            MTRREF("  reference   value: ", reference, true);
            return;
        }
        case item::kName: MTRCAR("  NAME   value: ", counted(), true); return;
        case item::kAttribute:
            MTRHSH("  attribute   value: ", operands[operands.size() - 2], false);
            MTRINT("  index: ", operands[operands.size() - 1], true);
            return;
        case item::kType: MTRHSH("  type   value: ", operands[0], true); return;
        case item::kCount: MTRINT("  count   value: ", operands[0], true); return;
        case item::kLine:
        case item::kLineSecond: MTRCAR("  line   value: ", counted(), true); return;
        case item::kPlineFirst:
        case item::kPlineSecond: MTRINT("  p-line   length: ", static_cast<int32_t>(counted().size()), true); return;
        default: break;
    }
    const std::string_view word = identifier_word(kind);
    if (word.empty()) {
        MTRINT("  item: ", kind, true);
    } else {
        MTRTXT("  item: ", word, true);
    }
}

}  // namespace krv
