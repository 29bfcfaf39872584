// What the input processor still holds of a line once it has been handled:
// overwritten when that line carried a password, so that no copy of it stays
// in the line buffer, the token array, the scanner's value buffers or the
// queue. Unread text is left alone.
#include <algorithm>

#include "module/sp/input_processor.h"
#include "module/sp/input_records.h"
#include "module/sp/scanner_values.h"

namespace krv {
namespace {

template <int32_t Capacity>
void forget(ValueText<Capacity>& value) {
    value.text.fill(0);
    value.length = 0;
}

}  // namespace

void ci_forget_handled_line() {
    CiLineBuffer& line = ci_line_buffer();
    for (std::size_t i = 0; i < line.chars.size(); ++i) {
        const auto at = static_cast<int32_t>(i);
        if (at < line.read_position || at > line.length) line.chars[i] = 0;
    }
    CiTokenArray& tokens = ci_token_array();
    std::fill(tokens.words.begin(), tokens.words.end(), 0);
    tokens.used = 0;
    tokens.current = 0;
    CiQueue& queue = ci_queue();
    for (std::size_t i = 0; i < queue.words.size(); ++i) {
        const auto at = static_cast<int32_t>(i);
        if (at < queue.begin || at >= queue.end) queue.words[i] = 0;
    }
    ScannerValues& values = scanner_values();
    forget(values.word);
    forget(values.name);
    forget(values.number);
    forget(values.point);
    forget(values.underscore);
    forget(values.variable);
}

}  // namespace krv
