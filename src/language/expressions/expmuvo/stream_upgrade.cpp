// Attribute codes renamed inside a stored stream when user-defined
// attributes are redefined. The walk steps over the operands it knows how
// long they are and stops at the first it does not (a p-point, a word, a
// relative position, or a block that does not fit).
#include <algorithm>

#include "language/expressions/code_stream.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/operand_list.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Steps over a block at position; false when it does not fit.
bool skip_block(std::span<const int32_t> code, int32_t& position) {
    std::span<const int32_t> block;
    if (!stream_block(code, position, block)) return false;
    position += static_cast<int32_t>(block.size());
    return true;
}

// An element part (1602 and its block, or 1601) or a frame part (1702 and
// its block, or any single word).
bool skip_part(std::span<const int32_t> code, int32_t& position, int32_t with_block, bool any_single) {
    int32_t word = 0;
    if (!stream_word(code, position, word)) return false;
    ++position;
    if (word == with_block) return skip_block(code, position);
    return any_single || word == op::kCurrentElement;
}

}  // namespace

void EXUPGR(std::span<int32_t> stream, std::span<const int32_t> old_codes, std::span<const int32_t> new_codes,
            int32_t pairs, bool& changed, bool& stopped) {
    const RoutineTrace<kDatabaseAccessFlag> trace("expmuvo/EXUPGR");
    changed = false;
    stopped = false;
    const std::span<const int32_t> code = readable_stream(stream);
    if (code.empty()) {
        stopped = true;
        return;
    }
    const std::size_t count =
        std::min({static_cast<std::size_t>(std::max(pairs, 0)), old_codes.size(), new_codes.size()});
    int32_t position = 3;
    while (static_cast<std::size_t>(position) <= code.size()) {
        int32_t opcode = 0;
        stream_word(code, position, opcode);
        ++position;
        bool fits = true;
        int32_t n = 0;
        switch (opcode) {
            case op::kValue:
            case op::kIdentifier:
            case op::kPosition:
            case op::kDirection:
            case op::kOrientation: fits = skip_block(code, position); break;
            case op::kText:
                fits = stream_word(code, position, n) && n >= 0 && n <= kCodeStreamWords;
                position += n + 1;
                break;
            case op::kLogical: position += 1; break;
            case op::kVariable:
                fits = stream_word(code, position + 2, n) && n >= 0 && n <= kCodeStreamWords;
                position += n + 3;
                break;
            case op::kAttribute: {
                std::span<const int32_t> words;
                fits = stream_words(code, position, 5, words);
                if (!fits) break;
                const int32_t original = words[1];
                for (std::size_t i = 0; i < count; ++i) {
                    if (old_codes[i] != original) continue;
                    // When several pairs name the code, the last one wins.
                    stream[static_cast<std::size_t>(position)] = new_codes[i];
                    changed = true;
                }
                position += 5;
                fits = skip_part(code, position, op::kIdentifiedElement, false) &&
                       skip_part(code, position, op::kIdentifiedFrame, true);
                break;
            }
            case op::kPi: break;
            default:
                fits = opcode_family(opcode) != 1;
                break;
        }
        if (!fits) {
            stopped = true;
            return;
        }
    }
}

}  // namespace krv
