// The type-ahead queue: text that other parts push to be read before the
// rest of the current line.
#include <algorithm>

#include "module/sp/input_processor.h"
#include "module/sp/input_records.h"

namespace krv {

void CIQUEU(std::string_view text, int32_t flags) {
    CiQueue& queue = ci_queue();
    const bool newline = (flags & 1) != 0;
    const auto size = static_cast<int64_t>(text.size()) + (newline ? 1 : 0);
    if (size > queue.begin) {
        queue.overflow = true;
        queue.begin = queue.end;
        return;
    }
    // The new text goes below what is queued, escapes closed up to marked
    // characters, then moves up against the queued text.
    const int32_t offset = ci_limits().mark_offset;
    auto out = queue.words.begin() + (queue.begin - size);
    const auto first = out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == kEscapeCode && i + 1 < text.size()) {
            *out++ = static_cast<unsigned char>(text[++i]) + offset;
        } else {
            *out++ = c;
        }
    }
    if (newline) *out++ = kNewlineCode;
    const auto used = out - first;
    const auto top = queue.words.begin() + queue.begin;
    std::copy_backward(first, out, top);
    queue.begin -= static_cast<int32_t>(used);
}

}  // namespace krv
